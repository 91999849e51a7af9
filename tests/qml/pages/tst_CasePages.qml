import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/pages"
import "qrc:/settings"
import "../components/Find.js" as Find
import ".."

// The three section-force pages side by side, as the program makes them:
// each calculates loads typed into its boxes, forgets the result on an
// input change, reopens a computed file computed with the same result,
// prints, and keeps its boxes and its message to itself while another
// page opens a file.
Item {
    id: root

    width: 1900
    height: 1300

    readonly property int homeLocation: 8

    QtObject {
        id: toolBar

        function refresh() {
        }
    }

    UserTestCase {
        name: "CasePages"
        when: windowShown

        function page(file) {
            var component = Qt.createComponent("qrc:/pages/" + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var created = createTemporaryObject(component, root, { width: root.width, height: root.height })
            verify(created, "the page made")
            // The view is drawn on a canvas, which the report needs drawn once.
            waitForRendering(created)
            return created
        }

        function file(name) {
            return StandardPaths.fileUrl(homeLocation, name)
        }

        function init() {
            ConsoleLog.clear()
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function shown(line) {
            return Number.fromLocaleString(Qt.locale(), Find.spinBox(line).contentItem.text)
        }

        function local(value) {
            return Number(value).toLocaleString(Qt.locale(), "f", 2)
        }

        // The page's dialogs are no items: they sit in its content data.
        function adjustmentsMessage(item) {
            for (var i = 0; i < item.contentData.length; ++i) {
                if (item.contentData[i].objectName === "adjustmentsMessage")
                    return item.contentData[i]
            }
            return null
        }

        // Design loads that each page can carry, the box of each, and what
        // its calculation shows besides the sketch.
        function cases() {
            return [
                { tag: "Schnittkrafteingabe", file: "Krag", type: "krag",
                  setUp: function(p) {},
                  loads: [
                      { box: function(p) { return p.loadBlock.loadBox("design", "force", 0) }, quantity: "force", index: 0, value: 25.2 },
                      { box: function(p) { return p.loadBlock.loadBox("design", "moment", 0) }, quantity: "moment", index: 0, value: 18.9 }
                  ],
                  result: function(p) { return [p.results.model.count, p.results.connectorChoice.currentIndex] } },
                { tag: "Schnittkrafteingabe 3D", file: "Konsole", type: "konsole",
                  setUp: function(p) {},
                  loads: [
                      { box: function(p) { return p.loadBlock.loadBox("design", "moment", 2) }, quantity: "moment", index: 2,
                        value: 10 }
                  ],
                  result: function(p) { return [p.results.model.count, p.results.which] } },
                { tag: "Attika", file: "Attika", type: "attika",
                  setUp: function(p) { p.attikaData.connectorType = "H_UR" },
                  loads: [
                      { box: function(p) { return p.loadBlock.loadBox("design", "moment", 0) }, quantity: "moment", index: 0, value: 3 }
                  ],
                  result: function(p) { return [p.results.axisDist] } }
            ]
        }

        // The page in design loads, the row's loads typed into their boxes.
        function loaded(data) {
            var p = page(data.file)
            data.setUp(p)
            reveal(p.loadBlock.designLoadsCheck)
            mouseClick(Find.checkBox(p.loadBlock.designLoadsCheck))
            verify(p.caseData.useDesignLoads, "design loads chosen")
            for (var i = 0; i < data.loads.length; ++i) {
                var load = data.loads[i]
                typeInto(load.box(p), local(load.value))
                compare(p.caseData.load("design", load.quantity, load.index), load.value)
            }
            return p
        }

        // What a new page shows before the user typed anything: the
        // dimensions it starts with, the insulation of 80 mm with the
        // connector in front of it, without fire protection, and the rib
        // height of 110 mm that the line-load and parapet pages start with.
        function test_aNewPageShowsTheValuesItStartsWith_data() {
            return [
                { tag: "Schnittkrafteingabe", file: "Krag", ribHeight: 110,
                  boxes: function(p) { return [[p.geometryBlock.widthChoice, 1000], [p.geometryBlock.lengthChoice, 1000],
                                               [p.geometryBlock.thickPlateChoice, 160]] } },
                { tag: "Schnittkrafteingabe 3D", file: "Konsole",
                  boxes: function(p) { return [[p.geometryBlock.widthChoice, 300], [p.geometryBlock.heightChoice, 1200]] } },
                { tag: "Attika", file: "Attika", ribHeight: 110,
                  boxes: function(p) { return [[p.connectionBlock.thickChoice, 200], [p.connectionBlock.attikaChoice, 160]] } }
            ]
        }

        function test_aNewPageShowsTheValuesItStartsWith(data) {
            var p = page(data.file)
            data.boxes(p).forEach(function(box) {
                compare(shown(box[0]), box[1], box[0].name)
            })
            compare(Find.comboBox(p.generalBlock.insulationThicknessChoice).currentText, "80")
            compare(p.connectorSettings.thickness, 80)
            verify(p.connectorSettings.outside, "the connector outside")
            verify(!p.connectorSettings.fireProtection, "no fire protection")
            verify(!p.connectorSettings.simplySupported, "not simply supported")
            if (data.ribHeight !== undefined)
                compare(p.connectorSettings.profileDist, data.ribHeight)
        }

        // The concrete cover follows from the inputs, (h - rib height) / 2
        // + 5 mm of the profile's edge, h the section it lies in: a new
        // page tells it before any calculation, and a changed thickness
        // changes it (on the line-load page the rib height follows the slab:
        // 130 mm in 190 mm); no result is told before there is one.
        function test_theCoverIsToldFromTheInputsBeforeACalculation_data() {
            return [
                { tag: "Schnittkrafteingabe", file: "Krag", cover: 30, typed: 190, ribHeight: 130, changed: 35,
                  box: function(p) { return p.geometryBlock.thickPlateChoice },
                  unknown: function(p) {
                      var distance = TextModules.maximalDistanceRV.split("%1")[0]
                      return [p.results.anchorForceInfo.value, p.results.elevationInfo.value,
                              remarks(p).indexOf(distance) >= 0 ? "the connectors' distance" : ""] } },
                { tag: "Schnittkrafteingabe 3D", file: "Konsole", cover: 100, typed: 400, ribHeight: 110, changed: 150,
                  box: function(p) { return p.geometryBlock.widthChoice },
                  unknown: function(p) { return [p.results.anchorForceInfo.value === "-" ? "" : "a force"] } },
                { tag: "Attika", file: "Attika", cover: 30, typed: 200, ribHeight: 110, changed: 50,
                  box: function(p) { return p.connectionBlock.attikaChoice },
                  unknown: function(p) { return [p.results.axisDistInfo.value, p.results.anchorForceInfo.value,
                                                 p.results.reinforcementInfo.value] } }
            ]
        }

        function remarks(p) {
            var texts = []
            for (var i = 0; i < p.results.remarks.count; ++i)
                texts.push(p.results.remarks.itemAt(i).text)
            return texts.join("\n")
        }

        function test_theCoverIsToldFromTheInputsBeforeACalculation(data) {
            var p = page(data.file)
            var cover = function(millimetres) { return Symbols.concreteCover + "=" + millimetres + "\u00a0" + Units.length.name }
            verify(remarks(p).indexOf(cover(data.cover)) >= 0, remarks(p))
            data.unknown(p).forEach(function(value) { compare(value, "") })
            typeInto(data.box(p), String(data.typed))
            compare(p.connectorSettings.profileDist, data.ribHeight)
            verify(remarks(p).indexOf(cover(data.changed)) >= 0, remarks(p))
            verify(!p.computed, "the page not calculated")
        }

        function test_aCalculationComputesAndAnInputChangeClearsIt_data() {
            return cases()
        }

        function test_aCalculationComputesAndAnInputChangeClearsIt(data) {
            var p = loaded(data)
            compare(p.project.type, data.type)
            compare(p.project.typeName, data.tag)
            verify(!p.computed, "the page not calculated")
            p.calculate()
            verify(p.computed, "the page is calculated")
            verify(p.caseData.computed, "the case is calculated")
            verify(p.sketchBlock.connector !== null, "the sketch shows a connector")
            var load = data.loads[0]
            typeInto(load.box(p), local(load.value * 2))
            compare(p.caseData.load("design", load.quantity, load.index), load.value * 2)
            verify(!p.computed, "the edited page not calculated")
            verify(!p.caseData.computed, "the edited case not calculated")
            verify(p.unsaved, "the edited page counts as unsaved")
        }

        function test_aComputedFileReopensComputedWithItsResult_data() {
            return cases()
        }

        function test_aComputedFileReopensComputedWithItsResult(data) {
            var saved = loaded(data)
            saved.calculate()
            verify(saved.computed, "the saved page is calculated")
            var url = file("tst_CasePages" + saved.fileExtension)
            saved.acceptSave(url)
            verify(!saved.unsaved, "the saved page counts as saved")
            var reopened = page(data.file)
            reopened.acceptLoad(url)
            verify(reopened.computed, "the reopened page is calculated")
            verify(!reopened.unsaved, "the reopened page counts as saved")
            compare(data.result(reopened), data.result(saved))
            compare(reopened.sketchBlock.sketch, saved.sketchBlock.sketch)
            for (var i = 0; i < data.loads.length; ++i) {
                var load = data.loads[i]
                compare(shown(load.box(reopened)), load.value)
                compare(reopened.caseData.load("design", load.quantity, load.index), load.value)
            }
            verify(!adjustmentsMessage(reopened).visible, "no message on reopening")
            TestFiles.remove(url)
        }

        function test_aComputedPagePrints_data() {
            return cases()
        }

        function test_aComputedPagePrints(data) {
            var p = loaded(data)
            p.calculate()
            verify(p.computed, "the page is calculated")
            var pdf = file("tst_CasePages_" + data.file + ".pdf")
            verify(p.writePDFReport(pdf) >= 1, "the report printed")
            verify(TestFiles.pdfPages(pdf) >= 1, "the report has a page")
            verify(TestFiles.pdfText(pdf).indexOf(p.project.typeName) >= 0, "the report names the case")
            TestFiles.remove(pdf)
        }

        // Each page opens a file whose first design load lies beyond its
        // box, beside the next page in the list.
        function test_aLoadLeavesAnotherPageUntouched_data() {
            var list = cases()
            return list.map(function(row, i) {
                return { tag: row.tag, loading: row, other: list[(i + 1) % list.length] }
            })
        }

        function test_aLoadLeavesAnotherPageUntouched(data) {
            var other = loaded(data.other)
            other.calculate()
            verify(other.computed, "the other page is calculated")
            other.unsaved = false
            var otherBoxes = data.other.loads.map(function(load) { return load.box(other) })
            var before = otherBoxes.map(shown)

            var p = page(data.loading.file)
            data.loading.setUp(p)
            var load = data.loading.loads[0]
            p.caseData.useDesignLoads = true
            p.caseData.setLoad("design", load.quantity, load.index, 1e9)
            var url = file("tst_CasePages_beyond" + p.fileExtension)
            verify(p.writeTextFile(url), "the page wrote its file")
            p.acceptLoad(url)
            var message = adjustmentsMessage(p)
            tryVerify(function() { return message.visible }, 5000, "the message of the load's adjustments shows")
            compare(shown(load.box(p)), load.box(p).maximum)
            verify(message.informativeText.indexOf(LoadAdjustments.label(load.box(p))) >= 0, message.informativeText)

            compare(otherBoxes.map(shown), before)
            verify(other.computed, "the other page is calculated")
            verify(!other.unsaved, "the other page counts as saved")
            verify(!adjustmentsMessage(other).visible, "no message on loading")
            message.close()
            TestFiles.remove(url)
        }

        // While a page reads its file, an input of another page that takes a
        // value beyond its box is that page's own affair: the reading page's
        // message does not name it.
        function test_theOpeningMessageNamesOnlyTheOpeningPagesFields_data() {
            return test_aLoadLeavesAnotherPageUntouched_data()
        }

        function test_theOpeningMessageNamesOnlyTheOpeningPagesFields(data) {
            var other = page(data.other.file)
            data.other.setUp(other)
            var otherLoad = data.other.loads[0]
            var otherBox = otherLoad.box(other)

            var p = page(data.loading.file)
            data.loading.setUp(p)
            var load = data.loading.loads[0]
            p.caseData.useDesignLoads = true
            p.caseData.setLoad("design", load.quantity, load.index, 1e9)
            var url = file("tst_CasePages_during" + p.fileExtension)
            verify(p.writeTextFile(url), "the page wrote its file")
            var poke = function() { otherBox.value = 2e9 }
            p.loadBlock.loadInitialized.connect(poke)
            p.acceptLoad(url)
            p.loadBlock.loadInitialized.disconnect(poke)
            var message = adjustmentsMessage(p)
            tryVerify(function() { return message.visible }, 5000, "the message of the load's adjustments shows")
            verify(message.informativeText.indexOf(LoadAdjustments.label(load.box(p))) >= 0, message.informativeText)
            verify(message.informativeText.indexOf(LoadAdjustments.label(otherBox)) < 0, message.informativeText)
            verify(!adjustmentsMessage(other).visible, "no message on loading")
            message.close()
            TestFiles.remove(url)
        }
    }
}
