import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import QtQuick.Dialogs 1.3
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/pages"
import "qrc:/components/design"
import "../components/Find.js" as Find
import ".."

// The four balcony pages side by side: what each sets up, calculates, refuses,
// loads and prints, and how each looks once calculated.
Item {
    id: root

    width: 3500
    height: 2600

    readonly property int homeLocation: 8

    QtObject {
        id: toolBar

        function refresh() {
        }
    }

    Component {
        id: intervalsComponent
        ConnectorIntervals {}
    }

    Component {
        id: containerComponent
        ConnectorResultsContainer {
            numBoundaries: 1
        }
    }

    UserTestCase {
        id: testCase

        name: "BalconyPages"
        when: windowShown

        // A page as the program makes it; no script of it fails meanwhile (a
        // block loaded with a property it does not have among them).
        function page(file) {
            var component = Qt.createComponent("qrc:/pages/" + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            ConsoleLog.clear()
            var created = createTemporaryObject(component, root, { width: root.width, height: root.height })
            verify(created, "the page made")
            compare(ConsoleLog.lines.filter(function(line) { return /^qrc:.*: \w*Error: /.test(line) }), [])
            // The report's pictures are drawn on canvases, which need a frame first.
            waitForRendering(created)
            return created
        }

        function file(name) {
            return StandardPaths.fileUrl(homeLocation, name)
        }

        // A test that took the internal version's limits gives them back,
        // whether it passed or not.
        function cleanup() {
            AppSettings.internalVersion = false
        }

        // The last test's page goes while the engine lives on: its deletion
        // waits for the event loop, and taken down with the window instead,
        // a view of it could start a delegate that the engine's end finds
        // half-made.
        function cleanupTestCase() {
            wait(0)
        }

        // The message's own window leaves the page's window without a focus
        // item on the offscreen platform, where no window manager hands the
        // focus back; the window takes it again.
        function regainFocus() {
            var window = root.Window.window
            window.requestActivate()
            tryVerify(function() {
                window.contentItem.forceActiveFocus()
                return window.activeFocusItem !== null
            }, 5000, "an item of the window holds the keyboard focus")
        }

        function shown(line) {
            return Number.fromLocaleString(Qt.locale(), Find.spinBox(line).contentItem.text)
        }

        function clickable(parent, text) {
            return Find.item(parent, function(c) { return c.text === text && c.clicked !== undefined })
        }

        function clickCheckBox(line) {
            mouseClick(Find.item(line, function(c) { return c.inbetween !== undefined }))
        }

        // Opens the arrangement editor of a boundary with its button.
        function editorOf(item, button) {
            mouseClick(clickable(item.situation.buttons, button))
            var editor = item.situation.editor
            tryVerify(function() { return editor.opened }, 5000, "the situation's interval editor opened")
            return editor
        }

        function editorRow(editor, interval) {
            var row = null
            tryVerify(function() {
                row = named(editor.intervalList.contentItem, "interval" + interval)
                return row !== null
            }, 5000, "the editor's row of interval " + interval + " made")
            return row
        }

        function finishEditor(editor) {
            mouseClick(clickable(editor.contentItem, "Fertig"))
            tryVerify(function() { return !editor.visible }, 5000, "the interval editor closed")
        }

        // Opens the arrangement editor of a boundary with its button, sets the
        // support of one interval and closes the editor with "Fertig".
        function arrangeByHand(item, button, interval, support) {
            var editor = editorOf(item, button)
            var row = editorRow(editor, interval)
            var box = Find.item(row, function(c) { return c.objectName === "support" })
            var entry = -1
            for (var i = 0; i < box.model.count; ++i) {
                if (box.model.get(i).type === support)
                    entry = i
            }
            choose(box, entry)
            finishEditor(editor)
        }

        // Opens the distribution popup of an interval of the open editor and
        // chooses the connectors' width there.
        function distributionOn(editor, interval, width) {
            if (interval < 0)
                mouseClick(clickable(editor.contentItem, "Verteilen"))
            else
                mouseClick(named(editorRow(editor, interval), "distribute"))
            var popup = editor.distribution
            tryVerify(function() { return popup.opened }, 5000, "the distribution dialog opened")
            var box = Find.comboBox(named(popup.contentItem, "width"))
            var entry = -1
            for (var i = 0; i < box.model.count; ++i) {
                if (box.model.get(i).size === width)
                    entry = i
            }
            choose(box, entry)
            return popup
        }

        // Applies the popup's distribution and closes popup and editor.
        function applyDistribution(editor, popup) {
            mouseClick(clickable(popup.contentItem, "Anwenden"))
            mouseClick(clickable(popup.contentItem, "Fertig"))
            tryVerify(function() { return !popup.visible }, 5000, "the distribution dialog closed")
            finishEditor(editor)
        }

        // A loggia of the given size; Rand 1/3 holds a corner gap of 80 mm, a
        // free interval and a connector of 1000 mm.
        function loggia(length, width) {
            var item = page("Loggia")
            typeInto(item.geometryBlock.lengthChoice, length)
            typeInto(item.geometryBlock.widthChoice, width)
            return item
        }

        function lengths(entry) {
            var list = []
            for (var i = 0; i < entry.count; ++i)
                list.push(entry.lengthOf(i))
            return list
        }

        // The values one after the other, count times over.
        function repeated(values, count) {
            var list = []
            for (var i = 0; i < count; ++i)
                list = list.concat(values)
            return list
        }

        function shortGaps(entry) {
            var gaps = []
            for (var i = 0; i < entry.count; ++i) {
                if (entry.typeOf(i) === "FREE" && entry.lengthOf(i) < entry.minGap)
                    gaps.push(entry.lengthOf(i))
            }
            return gaps
        }

        // The page's dialogs are no items: they sit in its content data.
        function pageDialog(item, name) {
            for (var i = 0; i < item.contentData.length; ++i) {
                if (item.contentData[i].objectName === name)
                    return item.contentData[i]
            }
            return null
        }

        function types(entry) {
            var list = []
            for (var i = 0; i < entry.count; ++i)
                list.push(entry.typeOf(i))
            return list
        }

        function entryValues(entry) {
            return [entry.boundaryLength, entry.side, entry.altCorner, entry.cornerGap, entry.half, entry.floatingRV,
                    entry.other, entry.needCornerGap]
        }

        function test_pagesSetUpAndCalculateTheirDefaults_data() {
            return [
                { tag: "Rechteckbalkon", file: "Rectangular", type: "cantilever", n: 1, loaded: [false, true, true, true],
                  active: [true, false, false, false], entries: { 0: [2000, 0, 0, 0, 1, 0, -1, false] } },
                { tag: "Loggia", file: "Loggia", type: "loggia", n: 4, loaded: [false, false, true, false],
                  active: [true, true, false, true], entries: {
                      0: [2000, 0, 0, 2, 1, 0, -1, true],
                      1: [1000, -1, -1, -1, 1, 1, -1, true],
                      3: [1000, -1, -1, -1, 1, 1, 1, true] } },
                { tag: "Inneneckbalkon", file: "InnerCorner", type: "innerCorner", n: 2, loaded: [false, false, true, true],
                  active: [true, true, false, false], entries: {
                      0: [1000, 1, 0, 1, 1, 0, -1, true],
                      1: [1000, -1, -1, -1, -1, 0, -1, true] } },
                { tag: "Außeneckbalkon", file: "OuterCorner", type: "outerCorner", n: 2,
                  loaded: [false, false, true, true, true, true],
                  active: [true, true, false, false, false, false], entries: {
                      0: [2000, -1, 0, 1, -1, 0, -1, false],
                      1: [2000, 1, -1, -1, 1, 0, -1, false] } }
            ]
        }

        function test_pagesSetUpAndCalculateTheirDefaults(data) {
            var item = page(data.file)
            compare(item.project.type, data.type)
            compare(item.project.typeName, data.tag)
            compare(item.name, data.tag)
            compare(item.ciContainer.numBoundaries, data.n)
            compare(item.crContainer.numBoundaries, data.n)
            compare(item.crContainerRVF.numBoundaries, data.n)
            compare(item.supportReactions.numBoundaries, data.n)
            compare(item.loads.loadedBoundary, data.loaded)
            compare(item.connectorIntervalList.map(function(e) { return e.active }), data.active)
            compare(item.connectorResultList.map(function(e) { return e.active }), data.active)
            compare(item.topView.drawing.supportedBoundary, data.active, "the plan holds those boundaries")
            for (var index in data.entries)
                compare(entryValues(item.connectorIntervalList[index]), data.entries[index], "entry " + index)
            item.calculate()
            verify(item.computed, "the page is calculated")
            verify(item.connectorList.rows.count > 0, "the connector list filled")
        }

        function test_everyBoundaryHasOneWholeRecord_data() {
            return [
                { tag: "Rechteckbalkon", file: "Rectangular", boundaries: 4 },
                { tag: "Loggia", file: "Loggia", boundaries: 4 },
                { tag: "Inneneckbalkon", file: "InnerCorner", boundaries: 4 },
                { tag: "Außeneckbalkon", file: "OuterCorner", boundaries: 6 }
            ]
        }

        // One record per boundary of the slab, each with its number and every
        // flag; the numbers name the boundaries 1 to n, each once.
        function test_everyBoundaryHasOneWholeRecord(data) {
            var item = page(data.file)
            compare(item.geometricBoundaries, data.boundaries)
            compare(item.boundaries.length, data.boundaries)
            var flags = ["loaded", "cornerColumn", "columns", "reactions"]
            var numbers = item.boundaries.map(function(record, b) {
                flags.forEach(function(flag) {
                    compare(typeof record[flag], "boolean", "boundary " + b + " " + flag)
                })
                compare(typeof record.number, "number", "boundary " + b + " number")
                return record.number
            })
            numbers.sort(function(a, b) { return a - b })
            compare(numbers, Array.from({ length: data.boundaries }, function(_, i) { return i + 1 }))
        }

        function test_hingedCantileverWithoutColumnIsRefused() {
            var item = page("Rectangular")
            var box = Find.comboBox(item.connectionBlock.supportChoice)
            mouseClick(box)
            tryVerify(function() { return box.popup.opened }, 5000, "the support's list opened")
            mouseClick(box.popup.contentItem.itemAtIndex(1))
            tryVerify(function() { return !box.popup.visible }, 5000, "the support's list closed")
            compare(box.currentText, "gelenkig")
            verify(!item.connectorIntervalList[0].clamped(), "boundary 0's intervals not clamped")
            item.calculate()
            verify(!item.computed, "the page not calculated")
            compare(item.errorMessage.message, "Der Balkon ist nicht ausreichend gelagert")
        }

        // The analytics client hears of the refusal under its own label.
        function test_refusedCantileverIsReportedAsInsufficientlySupported() {
            var item = page("Rectangular")
            choose(Find.comboBox(item.connectionBlock.supportChoice), 1)
            verify(!item.connectorIntervalList[0].clamped(), "boundary 0's intervals not clamped")
            Matomo.postMessage()
            var sent = ManifestServer.requestCount()
            Matomo.trackingURL = ManifestServer.serve("{}")
            Matomo.enabled = true
            item.calculate()
            Matomo.postMessage()
            tryVerify(function() { return ManifestServer.requestCount() > sent }, 5000,
                      "the analytics message reached the server")
            Matomo.enabled = false
            compare(ManifestServer.requestQueries(sent, "e_a"), ["Rechteckbalkon"])
            compare(ManifestServer.requestQueries(sent, "e_n"), ["insufficiently supported"])
        }

        function test_loggiaSideEditReachesBothSides() {
            var item = page("Loggia")
            var first = item.connectorIntervalList[1]
            var copy = item.connectorIntervalList[3]
            first.initialise([400, 600], ["V", "MV"], [false, false], [150, 150])
            item.situation.dataChanged()
            compare(copy.count, 2)
            compare(copy.typeOf(0), "V")
            verify(!item.computed, "the page not calculated")
        }

        // An input opened on a drawing marks its twin in the settings column.
        function test_drawingInputsMarkTheirSettings_data() {
            return [
                { tag: "side view thickness", view: "sideView", input: "thickInInput", block: "connectionBlock",
                  choice: "thickInChoice" },
                { tag: "side view live load", view: "sideView", input: "liveLoadInput", block: "loadBlock",
                  choice: "liveLoadChoice" },
                { tag: "plan length", view: "topView", input: "lengthInput", block: "geometryBlock",
                  choice: "lengthChoice" },
                { tag: "plan load", view: "topView", input: "boundaryLoadInput1", block: "loadBlock",
                  choice: "boundaryLoadChoice1" }
            ]
        }

        function test_drawingInputsMarkTheirSettings(data) {
            var item = page("Rectangular")
            var input = item[data.view][data.input]
            var choice = item[data.block][data.choice]
            verify(!choice.otherFocus, "the drawing's value not highlighted")
            waitUntilPlaced(input)
            mouseClick(input)
            tryVerify(function() { return input.poppedUp }, 5000, "the value's field popped up on the drawing")
            verify(choice.otherFocus, "the drawing's value highlighted")
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !input.poppedUp }, 5000, "the value's field on the drawing closed")
            verify(!choice.otherFocus, "the drawing's value no longer highlighted")
        }

        function test_layoutPanesAfterAFailedDesign_data() {
            return [
                { tag: "Rechteckbalkon", file: "Rectangular", shown: false },
                { tag: "Loggia", file: "Loggia", shown: false },
                { tag: "Inneneckbalkon", file: "InnerCorner", shown: false },
                { tag: "Außeneckbalkon", file: "OuterCorner", shown: true }
            ]
        }

        function test_layoutPanesAfterAFailedDesign(data) {
            var item = page(data.file)
            item.calculationFailed = true
            compare(Find.item(item, function(c) { return c.objectName === "sketchesPane" }).visible, data.shown)
            compare(Find.item(item, function(c) { return c.objectName === "layoutPane" }).visible, data.shown)
        }

        function test_failedLoadChangesNothing() {
            var item = page("Rectangular")
            item.geometry.length1 = 2500
            var broken = file("tst_BalconyPages_broken.balcony")
            verify(item.writeTextFile(broken), "the page wrote its file")
            verify(TestFiles.truncate(broken, 40), "the file cut short")
            var other = page("Rectangular")
            verify(!other.readTextFile(broken, true), "the cut file does not load")
            compare(other.geometry.length1, 2000)
            verify(!other.computed, "the other page not calculated")
        }

        function test_computedFileWithoutResultsOpensNotComputed() {
            var item = page("Rectangular")
            item.computed = true
            var url = file("tst_BalconyPages_empty.balcony")
            var empty = createTemporaryObject(containerComponent, root)
            var emptyRVF = createTemporaryObject(containerComponent, root, { isRVF: true })
            verify(item.textFileIO.saveRectangular(url, item.project, item.calculationParameters, item.geometry,
                                                   item.material, item.loads, item.connectorSettings, item.ciContainer,
                                                   item.supportReactions, empty, emptyRVF),
                   "the file with empty results written")
            var other = page("Rectangular")
            other.calculate()
            verify(other.computed, "the other page is calculated")
            verify(other.readTextFile(url, true), "the file read")
            verify(!other.computed, "the file without results opens not calculated")
            compare(other.connectorList.rows.count, 0)
        }

        // The project's own message, not the one of the page's defaults.
        function test_failedSaveSaysSo() {
            var item = page("Rectangular")
            var url = file("missing-folder/x.balcony")
            verify(!item.writeTextFile(url), "the save into a missing folder fails")
            compare(item.errorMessage.message, "")
            item.acceptSave(url)
            compare(item.errorMessage.message, "Das Projekt konnte nicht in der Datei %1 gespeichert werden. Der Ordner existiert nicht."
                    .arg(StandardPaths.localFile(url)))
        }

        // Opens the column dialog of the first boundary along axis with its
        // button in the geometry block.
        function columnDialog(item, axis) {
            var dialog = item.boundaryColumns
            for (var n = 1; n <= 3; ++n) {
                mouseClick(Find.item(item.geometryBlock, function(c) { return c.number === n && c.visible }))
                tryVerify(function() { return dialog.opened }, 5000, "the column dialog opened by button " + n)
                // The list shows the boundary's rows once it is laid out.
                waitForRendering(dialog.contentItem)
                if (dialog.coordinateName === axis)
                    return dialog
                closeColumns(dialog)
            }
            fail("no column button opens a boundary along " + axis)
        }

        function columnField(dialog) {
            var list = Find.item(dialog.contentItem, function(c) { return c.itemAtIndex !== undefined })
            tryVerify(function() { return list.itemAtIndex(0) !== null }, 5000, "the column dialog's first row made")
            return Find.textInput(list.itemAtIndex(0))
        }

        function closeColumns(dialog) {
            mouseClick(clickable(dialog.contentItem, "Beenden"))
            tryVerify(function() { return !dialog.visible }, 5000, "the column dialog closed")
        }

        // Each column button of the geometry block opens the column dialog
        // of the boundary it is labelled with, on either shape of slab.
        function test_columnButtonsOpenTheirBoundary_data() {
            return [
                { tag: "Rechteckbalkon", file: "Rectangular" },
                { tag: "Außeneckbalkon", file: "OuterCorner" }
            ]
        }

        function test_columnButtonsOpenTheirBoundary(data) {
            var item = page(data.file)
            var dialog = item.boundaryColumns
            var numbers = item.boundaries.filter(function(b) { return b.columns }).map(function(b) { return b.number })
            verify(numbers.length > 0, "the page offers columns on a boundary")
            numbers.forEach(function(number) {
                var button = Find.item(item.geometryBlock, function(c) { return c.number === number && c.visible })
                verify(button !== null, "the column button of boundary " + number + " is shown")
                mouseClick(button)
                tryVerify(function() { return dialog.opened }, 5000, "the column dialog opens for boundary " + number)
                compare(item.boundaries[dialog.boundaryNum].number, number, "the dialog's boundary")
                closeColumns(dialog)
            })
        }

        // A run length shown rounded to a micrometre is no entry: a row
        // entered and left without typing, by Return or by a click on
        // "Beenden", reads nothing back. Columns typed at a third of 3000 mm
        // edges stand at a third of the 4000 mm front and of a 1000 mm side
        // once the slab is resized; they stay exactly there, without a note,
        // and the calculated page stays calculated and saved.
        function test_columnRowsLeftUntouchedKeepTheirColumns() {
            var item = page("Rectangular")
            typeInto(item.geometryBlock.lengthChoice, "3000")
            typeInto(item.geometryBlock.widthChoice, "3000")
            ;["x", "y"].forEach(function(axis) {
                var dialog = columnDialog(item, axis)
                var field = columnField(dialog)
                mouseClick(field)
                for (var i = 0; i < 4; ++i)
                    keyClick("1000".charAt(i))
                keyClick(Qt.Key_Return)
                closeColumns(dialog)
            })
            typeInto(item.geometryBlock.lengthChoice, "4000")
            typeInto(item.geometryBlock.widthChoice, "1000")
            var columns = JSON.stringify(item.geometry.boundaryColumns)
            item.calculate()
            verify(item.computed, "the page is calculated")
            var rows = item.connectorList.rows.count
            item.acceptSave(file("tst_BalconyPages_columns.balcony"))
            verify(!item.unsaved, "the page counts as saved")
            ;[{ axis: "x", shown: "1333.333" }, { axis: "y", shown: "333.333" }].forEach(function(edge) {
                var dialog = columnDialog(item, edge.axis)
                var field = columnField(dialog)
                mouseClick(field)
                compare(field.text, edge.shown)
                keyClick(Qt.Key_Return)
                verify(!field.activeFocus, "the field left the focus")
                verify(!dialog.notice.visible, dialog.notice.text)
                mouseClick(field)
                compare(field.text, edge.shown)
                closeColumns(dialog)
                compare(dialog.notice.text, "", "no note was shown")
                compare(JSON.stringify(item.geometry.boundaryColumns), columns)
            })
            verify(item.computed, "the page is calculated")
            compare(item.connectorList.rows.count, rows)
            verify(!item.unsaved, "the page counts as saved")
        }

        // Columns typed 150 mm apart, the narrowest support's width that the
        // column dialog keeps between them, along the longest boundary a page
        // lays out (the front of the internal version's 24 m slab with its
        // 2.5 m overhangs, 29 m) make 194, the first the corner's: the page
        // saves them, and its file opens again with each of them.
        function test_aBoundaryFilledAtTheNarrowestSpacingReopens() {
            AppSettings.internalVersion = true
            var item = page("Rectangular")
            typeInto(item.geometryBlock.lengthChoice, "24000")
            ;[item.geometryBlock.extLeftChoice, item.geometryBlock.extRightChoice].forEach(function(line) {
                clickCheckBox(line)
                typeInto(line, "2500")
            })
            var dialog = columnDialog(item, "x")
            compare(dialog.length, 29000)
            var list = Find.item(dialog.contentItem, function(c) { return c.itemAtIndex !== undefined })
            var count = 194
            for (var k = 0; k < count; ++k) {
                list.positionViewAtIndex(k, ListView.Contain)
                tryVerify(function() { return list.itemAtIndex(k) !== null }, 5000, "row " + k + " of the list made")
                var row = list.itemAtIndex(k)
                var field = Find.textInput(row)
                mouseClick(field)
                var text = String(150 * k)
                for (var i = 0; i < text.length; ++i)
                    keyClick(text.charAt(i))
                keyClick(Qt.Key_Return)
                verify(!dialog.notice.visible, dialog.notice.text)
                if (k + 1 < count)
                    mouseClick(Find.item(row, function(c) { return c.clicked !== undefined && c.text === dialog.insertText }))
            }
            compare(dialog.positions().length, count)
            closeColumns(dialog)
            compare(item.geometry.numColumns(), count)
            var url = file("tst_BalconyPages_filled.balcony")
            item.acceptSave(url)
            verify(!item.unsaved, "the page counts as saved")
            var reopened = page("Rectangular")
            reopened.acceptLoad(url)
            verify(!reopened.errorMessage.visible, reopened.errorMessage.message)
            compare(reopened.geometry.numColumns(), count)
            compare(JSON.stringify(reopened.geometry.boundaryColumns), JSON.stringify(item.geometry.boundaryColumns))
        }

        function test_printingWithoutAddressUsesTheProjectName_data() {
            return [
                { tag: "empty", name: "", written: "zeb-protokoll.pdf" },
                { tag: "parent folders", name: "../../x", written: "_.._x.pdf" },
                { tag: "hidden", name: ".hidden", written: "hidden.pdf" }
            ]
        }

        function test_printingWithoutAddressUsesTheProjectName(data) {
            var item = page("Rectangular")
            item.project.name = data.name
            item.calculate()
            waitForRendering(item)
            var expected = file(data.written)
            verify(TestFiles.remove(expected), "the expected PDF removed")
            verify(item.writePDFReport("") >= 1, "the report printed")
            verify(TestFiles.size(expected) > 0, data.written)
        }

        function test_reportPlotsCarryThePageLabels_data() {
            return [
                { tag: "Rechteckbalkon", file: "Rectangular", labels: ["Rand 4"] },
                { tag: "Loggia", file: "Loggia", labels: ["Rand 1", "Rand 3", "Rand 4"] },
                { tag: "Inneneckbalkon", file: "InnerCorner", labels: ["Rand 3", "Rand 4"] },
                { tag: "Außeneckbalkon", file: "OuterCorner", labels: ["Rand 5", "Rand 6"] }
            ]
        }

        function test_reportPlotsCarryThePageLabels(data) {
            var item = page(data.file)
            item.calculate()
            waitForRendering(item)
            verify(item.writePDFReport(file("tst_BalconyPages_" + data.file + ".pdf")) >= 1, "the report printed")
            compare(item.pdfReport.reactionPlots.map(function(plot) { return plot[0] }), data.labels)
        }

        // No connector carries 100 kN/m²: the page offers the interval on
        // request, and the report prints the same words and no article code
        // in the results, the bill of materials and the laying list.
        function test_aFailedIntervalPrintsNoArticleCode() {
            var item = page("Rectangular")
            item.loads.liveLoad = 100
            item.calculate()
            verify(item.computed, "the page is calculated")
            verify(item.calculationFailed, "the calculation failed")
            item.errorMessage.close()
            regainFocus()
            var onRequest = ConnectorName.getUnknown()
            var designations = []
            for (var r = 0; r < item.connectorList.rows.count; ++r) {
                var row = item.connectorList.rows.get(r)
                designations.push(item.connectorList.designation(row.bdry, row.pos))
            }
            verify(designations.some(function(text) { return text.indexOf(onRequest) >= 0 }), designations)
            waitForRendering(item)
            var pdf = file("tst_BalconyPages_failed.pdf")
            var withLayout = AppSettings.report.boundaryLayout
            AppSettings.report.boundaryLayout = true
            var pages = item.writePDFReport(pdf)
            AppSettings.report.boundaryLayout = withLayout
            verify(pages >= 1, "the report has a page")
            var text = TestFiles.pdfText(pdf).replace(/\s+/g, " ")
            var articleCode = /\d{2}-\d+\.\d{2}\.\d{2}\.\d{3}-(R60|REI120)/
            verify(!articleCode.test(text), text)
            // Each list up to its page's footer; narrow cells break the words
            // across lines, and the text reads them cell by cell.
            var sections = ["Ergebnisse", "Stückliste", "Verlegeliste"]
            sections.forEach(function(section) {
                var start = text.indexOf(section)
                verify(start >= 0, section)
                var list = text.substring(start, text.indexOf("Version:", start))
                verify(list.indexOf("OQ") >= 0 && list.indexOf("Anfrage") >= 0, list)
            })
        }

        // The Rechteckbalkon of 3000 × 1500 mm, its three intervals of 1000 mm the middle one
        // hinged, with 20 kN/m and 8 kNm/m on its front edge (Rand 2): no connector carries the
        // outer intervals, Nr. 1 and 3. Calculated with the failed intervals listed or not.
        function failingBalcony(listed) {
            var item = page("Rectangular")
            regainFocus()
            typeInto(item.geometryBlock.lengthChoice, "3000")
            typeInto(item.geometryBlock.widthChoice, "1500")
            arrangeByHand(item, "Rand 4", 1, "V")
            typeInto(item.loadBlock.boundaryLoadChoice2, "20")
            typeInto(item.loadBlock.boundaryMomentChoice2, "8")
            AppSettings.analysis.failedIntervals = listed
            item.calculate()
            verify(item.computed, "the page is calculated")
            verify(item.calculationFailed, "the calculation failed")
            compare(item.errorMessage.message, failedSentence)
            item.errorMessage.close()
            regainFocus()
            return item
        }

        readonly property string failedSentence:
            "In den folgenden Bereichen konnte kein Kragplattenanschluss gefunden werden: 1, 3"

        // The page's file, saved plain, with the given keys set to other values.
        function savedWith(item, name, edits) {
            var url = file(name)
            item.textFileIO.scramble = false
            verify(item.writeTextFile(url), "the page wrote its file")
            var text = TestFiles.read(url)
            for (var key in edits) {
                var line = new RegExp("^(" + key + " +).*$", "m")
                verify(line.test(text), key)
                text = text.replace(line, "$1" + edits[key])
            }
            verify(TestFiles.write(url, text), "the file written")
            return url
        }

        // Opens url as "Laden" does: the load's message as one text. Reopening a file whose
        // calculation failed names the failed intervals, so a message must show; the load opens it
        // once its own changes have settled, after it has returned.
        function reopened(item, url) {
            var message = pageDialog(item, "adjustmentsMessage")
            item.acceptLoad(url)
            tryVerify(function() { return message.visible }, 5000, "the load's message shows")
            var told = message.text + "<br/>" + message.informativeText
            message.close()
            regainFocus()
            return told
        }

        // A file whose calculation left failed intervals, opened again unchanged, opens as it was
        // calculated, whether the failed intervals' connectors are listed or not: the load names the
        // failed intervals as the calculation does, the results do not differ, nothing is unsaved.
        // With a live load edited in the file its results differ, and the load says so.
        function test_aFileWithFailedIntervalsReopensAsCalculated_data() {
            return [
                { tag: "failed intervals listed", listed: true, edits: {}, differs: false },
                { tag: "failed intervals not listed", listed: false, edits: {}, differs: false },
                { tag: "failed intervals listed, a live load edited", listed: true, edits: { liveLoad: "5" },
                  differs: true }
            ]
        }

        function test_aFileWithFailedIntervalsReopensAsCalculated(data) {
            var listedBefore = AppSettings.analysis.failedIntervals
            var item = failingBalcony(data.listed)
            var rows = item.printedResults()
            compare(rows.length > 0, data.listed)
            var url = savedWith(item, "tst_BalconyPages_failed.balcony.qxt", data.edits)
            var told = reopened(item, url)
            AppSettings.analysis.failedIntervals = listedBefore
            var differ = "Die Ergebnisse der Datei weichen von denen ab"
            compare(told.indexOf(differ) >= 0, data.differs, told)
            verify(told.indexOf(failedSentence) >= 0, told)
            verify(item.computed, "the page is calculated")
            verify(item.calculationFailed, "the calculation failed")
            compare(item.unsaved, data.differs)
            compare(item.connectorList.rows.count > 0, data.listed)
            if (!data.differs)
                compare(item.printedResults(), rows)
        }

        // What a file holds reaches the plan as well as the load block.
        function test_loadedEdgeLoadsReachThePlan_data() {
            return [
                { tag: "Rechteckbalkon Rand 2", file: "Rectangular", row: 2 },
                { tag: "Außeneckbalkon Rand 3", file: "OuterCorner", row: 3 }
            ]
        }

        function test_loadedEdgeLoadsReachThePlan(data) {
            var item = page(data.file)
            var box = item.loadBlock["boundaryLoadChoice" + data.row]
            var label = item.topView["boundaryLoadInput" + data.row]
            typeInto(box, "4")
            compare(label.value, 4)
            var url = file("tst_BalconyPages_edgeLoad_" + data.file + ".qxt")
            verify(item.writeTextFile(url), "the page wrote its file")
            typeInto(box, "0")
            compare(label.value, 0)
            verify(item.readTextFile(url, true), "the page read its file")
            compare(shown(box), 4)
            compare(label.value, shown(box))
        }

        // A load box never turns what was typed into something else without a
        // word: a minus keeps the held load, a value beyond the limit becomes
        // the limit, both with a note beside the box; a decimal comma is read.
        // The plan shows what the box holds.
        function test_aLoadBoxAnswersWhatWasTyped_data() {
            return [
                { tag: "a minus", typed: "-5", held: 2, note: "Der Wert bleibt unverändert." },
                { tag: "above the limit", typed: "99999999", held: 100, note: "Übernommen wurde" },
                { tag: "a decimal comma", typed: "45,5", held: 45.5, note: "" }
            ]
        }

        function test_aLoadBoxAnswersWhatWasTyped(data) {
            var item = page("Rectangular")
            var box = item.loadBlock.boundaryLoadChoice2
            var label = item.topView.boundaryLoadInput2
            typeInto(box, "2")
            var notice = Find.spinBox(box).notice
            var shownBefore = notice.timesShown
            typeInto(box, data.typed)
            compare(box.value, data.held)
            compare(shown(box), data.held)
            compare(label.value, data.held)
            if (data.note === "") {
                compare(notice.timesShown, shownBefore, "no notice: " + notice.text)
                return
            }
            tryVerify(function() { return notice.timesShown > shownBefore }, 5000, "the box's notice shown")
            verify(notice.text.indexOf("Zulässig sind Werte von") === 0, notice.text)
            verify(notice.text.indexOf(data.note) > 0, notice.text)
        }

        // Intervals set by hand stay when the user says so; ones that no
        // longer fit make way for the automatic arrangement, with a word.
        function test_handArrangementOnAConnectionChange_data() {
            return [
                { tag: "kept", file: "Rectangular", boundary: 0, interval: 0, answer: "yes", types: ["V", "MV"] },
                { tag: "replaced on request", file: "Rectangular", boundary: 0, interval: 0, answer: "no",
                  types: ["MV", "MV"] },
                { tag: "no longer fitting", file: "Loggia", boundary: 0, interval: 2, answer: "",
                  types: ["MV", "MV"] }
            ]
        }

        function test_handArrangementOnAConnectionChange(data) {
            var item = page(data.file)
            var entry = item.connectorIntervalList[data.boundary]
            arrangeByHand(item, "Rand 4", data.interval, "V")
            compare(entry.typeOf(data.interval), "V")
            compare(item.handArranged, [data.boundary])
            var dialog = pageDialog(item, "arrangementDialog")
            clickCheckBox(item.connectionBlock.exposureChoice)
            tryVerify(function() { return dialog.visible }, 5000, "the dialog about the hand arrangement shows")
            if (data.answer === "") {
                verify(dialog.text.indexOf("passt nicht mehr zum Rand") >= 0, dialog.text)
                verify(dialog.text.indexOf("Rand 4") >= 0, dialog.text)
                dialog.click(StandardButton.Ok)
            } else {
                verify(dialog.text.indexOf("von Hand bearbeitet") >= 0, dialog.text)
                dialog.click(data.answer === "yes" ? StandardButton.Yes : StandardButton.No)
            }
            tryVerify(function() { return !dialog.visible }, 5000, "the dialog about the hand arrangement closed")
            compare(types(entry), data.types)
            compare(item.handArranged, data.answer === "yes" ? [data.boundary] : [])
        }

        // A hand arrangement kept after a change of the slab's size stays as
        // the user made it; every other boundary is arranged anew for its new
        // length, so that the intervals of each fill it and the page designs.
        function test_keptHandArrangementLeavesEveryBoundaryFilled_data() {
            return [
                { tag: "Loggia, Breite", file: "Loggia", button: "Rand 4", boundary: 0, input: "widthChoice",
                  value: "1500" },
                { tag: "Außeneckbalkon, b2", file: "OuterCorner", button: "Rand 5", boundary: 1,
                  input: "width2Choice", value: "2500" }
            ]
        }

        function test_keptHandArrangementLeavesEveryBoundaryFilled(data) {
            var item = page(data.file)
            var edited = item.connectorIntervalList[data.boundary]
            var interval = 0
            while (!edited.hasConnector(interval))
                ++interval
            arrangeByHand(item, data.button, interval, "V")
            var arranged = types(edited)
            compare(item.handArranged, [data.boundary])
            var dialog = pageDialog(item, "arrangementDialog")
            typeInto(item.geometryBlock[data.input], data.value)
            tryVerify(function() { return dialog.visible }, 5000, "the dialog about the hand arrangement shows")
            verify(dialog.text.indexOf("von Hand bearbeitet") >= 0, dialog.text)
            dialog.click(StandardButton.Yes)
            tryVerify(function() { return !dialog.visible }, 5000, "the dialog about the hand arrangement closed")
            compare(types(edited), arranged)
            item.connectorIntervalList.forEach(function(entry) {
                if (entry.active)
                    compare(entry.totalLength(), entry.boundaryLength, "boundary " + entry.boundaryID)
            })
            regainFocus()
            item.calculate()
            verify(item.computed, item.errorMessage.message)
        }

        // The distribution popup offers no number of connectors, and no
        // distance, that leaves a gap under the smallest one: 13 connectors of
        // 300 mm in 3920 mm would stand 1 mm apart, in 3905 mm leave 5 mm,
        // and fill 3900 mm exactly. Where a distance is given, the number
        // that follows leaves no short rest either.
        function test_distributionLeavesNoShortGap_data() {
            return [
                { tag: "13 x 300 in 3920", width: "5000", line: "number", typed: "13", shown: 12,
                  lengths: [80].concat(repeated([300, 29], 10), [300, 30, 300, 1000]) },
                { tag: "13 x 300 in 3905", width: "4985", line: "number", typed: "13", shown: 12,
                  lengths: [80].concat(repeated([300, 27], 10), [300, 35, 300, 1000]) },
                { tag: "13 x 300 in 3900", width: "4980", line: "number", typed: "13", shown: 13,
                  lengths: [80].concat(repeated([300], 13), [1000]) },
                { tag: "distance 0 in 3905", width: "4985", line: "distance", typed: "0", shown: 12,
                  lengths: [80].concat(repeated([300], 12), [305, 1000]) },
                { tag: "distance 0 in 3920", width: "5000", line: "distance", typed: "0", shown: 13,
                  lengths: [80].concat(repeated([300], 13), [20, 1000]) }
            ]
        }

        function test_distributionLeavesNoShortGap(data) {
            var item = loggia("6000", data.width)
            var entry = item.connectorIntervalList[1]
            var editor = editorOf(item, "Rand 1/3")
            var popup = distributionOn(editor, 1, 300)
            var line = named(popup.contentItem, data.line)
            if (data.line === "distance")
                clickCheckBox(line)
            typeInto(line, data.typed)
            compare(shown(named(popup.contentItem, "number")), data.shown)
            verify(!named(popup.contentItem, "shortGap").visible, "no short gap marked")
            applyDistribution(editor, popup)
            compare(lengths(entry), data.lengths)
            compare(shortGaps(entry), [])
        }

        // A file of an earlier version may hold gaps under the smallest one:
        // it opens with them, and the editor shows such a gap as held, marked,
        // and steps from it, no shorter.
        function test_anEarlierFilesShortGapsOpenAsHeld() {
            var item = loggia("6000", "5000")
            var held = [80].concat(repeated([300, 1], 12), [300, 8, 1000])
            var types = ["CORNER"].concat(repeated(["V", "FREE"], 12), ["V", "FREE", "V"])
            item.connectorIntervalList[1].initialise(held, types, held.map(function() { return false }),
                                                     held.map(function() { return 150 }))
            var url = file("tst_BalconyPages_shortGaps.qxt")
            verify(item.writeTextFile(url), "the page wrote its file")
            var opened = page("Loggia")
            verify(opened.readTextFile(url, true), "the page read the file")
            compare(lengths(opened.connectorIntervalList[1]), held)
            var editor = editorOf(opened, "Rand 1/3")
            var row = editorRow(editor, 2)
            var gap = named(row, "gap")
            compare(shown(gap), 1)
            verify(named(row, "shortGap").visible, "the short gap marked")
            var box = Find.spinBox(gap)
            mouseClick(box.down.indicator)
            compare(shown(gap), 1)
            compare(editor.workingCopy.lengthOf(2), 1)
            mouseClick(box.up.indicator)
            compare(shown(gap), 2)
            compare(editor.workingCopy.lengthOf(2), 2)
            verify(named(row, "shortGap").visible, "the short gap still marked")
            typeInto(gap, "10")
            compare(editor.workingCopy.lengthOf(2), 10)
            verify(!named(row, "shortGap").visible, "the gap no longer marked short")
            mouseClick(clickable(editor.contentItem, "Abbruch"))
            tryVerify(function() { return !editor.visible }, 5000, "the interval editor closed")
        }

        // A change of the slab replaces only the hand arrangements that no
        // longer fit their edge and names those; the user decides on the
        // others as when all fit. The loggia's length of 2500.5 mm leaves
        // Rand 1/3 as it was; the outer corner's insulation of 120 mm makes
        // its leg of 450 mm, at its least, 40 mm longer, Rand 5, and leaves Rand 6.
        function test_onlyArrangementsThatNoLongerFitAreReplaced_data() {
            return [
                { tag: "Loggia, Länge, kept", file: "Loggia", answer: StandardButton.Yes,
                  replaced: ["Rand 4", 0], kept: ["Rand 1/3", 1] },
                { tag: "Loggia, Länge, replaced on request", file: "Loggia", answer: StandardButton.No,
                  replaced: ["Rand 4", 0], kept: ["Rand 1/3", 1] },
                { tag: "Außeneckbalkon, Dämmstoffdicke, kept", file: "OuterCorner", answer: StandardButton.Yes,
                  replaced: ["Rand 5", 1], kept: ["Rand 6", 0] }
            ]
        }

        function test_onlyArrangementsThatNoLongerFitAreReplaced(data) {
            var item = page(data.file)
            var loggiaPage = data.file === "Loggia"
            var editor, popup
            if (loggiaPage) {
                typeInto(item.geometryBlock.lengthChoice, "6000")
                typeInto(item.geometryBlock.widthChoice, "5000")
                editor = editorOf(item, "Rand 4")
                popup = distributionOn(editor, -1, 100)
                typeInto(named(popup.contentItem, "number"), "58")
                clickCheckBox(named(popup.contentItem, "indentLeft"))
                typeInto(named(popup.contentItem, "indentLeft"), "20")
                applyDistribution(editor, popup)
                editor = editorOf(item, "Rand 1/3")
                popup = distributionOn(editor, 1, 300)
                typeInto(named(popup.contentItem, "number"), "12")
                applyDistribution(editor, popup)
            } else {
                typeInto(item.geometryBlock.length2Choice, "450")
                editor = editorOf(item, "Rand 5")
                popup = distributionOn(editor, 0, 400)
                typeInto(named(popup.contentItem, "number"), "1")
                applyDistribution(editor, popup)
                arrangeByHand(item, "Rand 6", 0, "V")
            }
            var kept = item.connectorIntervalList[data.kept[1]]
            var keptLengths = lengths(kept)
            var keptTypes = types(kept)
            compare(item.handArranged.slice().sort(), [0, 1])
            var dialog = pageDialog(item, "arrangementDialog")
            if (loggiaPage)
                typeInto(item.geometryBlock.lengthChoice, "2500,5")
            else
                chooseWithKeys(Find.comboBox(item.generalBlock.insulationThicknessChoice), 1)
            tryVerify(function() { return dialog.visible }, 5000, "the dialog about the hand arrangement shows")
            var replacedAt = dialog.text.indexOf("passt nicht mehr zum Rand")
            var keptAt = dialog.text.indexOf("passt weiterhin zum Rand")
            verify(replacedAt > 0 && keptAt > replacedAt, dialog.text)
            compare(dialog.text.substring(0, replacedAt).match(/Rand [\d\/]+/g), [data.replaced[0]])
            compare(dialog.text.substring(replacedAt, keptAt).match(/Rand [\d\/]+/g), [data.kept[0]])
            var replaced = item.connectorIntervalList[data.replaced[1]]
            compare(replaced.totalLength(), replaced.boundaryLength)
            dialog.click(data.answer)
            tryVerify(function() { return !dialog.visible }, 5000, "the dialog about the hand arrangement closed")
            var automatic = createTemporaryObject(intervalsComponent, root)
            automatic.copyFrom(replaced)
            automatic.blockedCorner = replaced.blockedCorner
            automatic.automatic(item.connectorSettings)
            compare(lengths(replaced), lengths(automatic))
            if (data.answer === StandardButton.Yes) {
                compare(lengths(kept), keptLengths)
                compare(types(kept), keptTypes)
                compare(item.handArranged, [data.kept[1]])
            } else {
                automatic.copyFrom(kept)
                automatic.blockedCorner = kept.blockedCorner
                automatic.automatic(item.connectorSettings)
                compare(lengths(kept), lengths(automatic))
                compare(item.handArranged, [])
            }
        }

        // Intervals that do not add up to their edge are refused with the
        // edge's name, as the arrangement's buttons show it; the calculator
        // logs the lengths it was given.
        function test_intervalsThatDoNotFillTheirEdgeAreRefusedByName_data() {
            return [
                { tag: "Rechteckbalkon", file: "Rectangular", boundary: 0, lengths: [1000, 500], label: "Rand 4",
                  edge: 2000 },
                { tag: "Loggia", file: "Loggia", boundary: 1, lengths: [400, 400], label: "Rand 1/3", edge: 1000 },
                { tag: "Außeneckbalkon", file: "OuterCorner", boundary: 1, lengths: [1000, 1200], label: "Rand 5",
                  edge: 2000 }
            ]
        }

        function test_intervalsThatDoNotFillTheirEdgeAreRefusedByName(data) {
            var item = page(data.file)
            item.connectorIntervalList[data.boundary].initialise(data.lengths, ["MV", "MV"], [false, false], [150, 150])
            item.situation.dataChanged()
            ignoreWarning("Calculator: Connector intervals of boundary " + data.boundary + " add up to "
                          + (data.lengths[0] + data.lengths[1]) + " mm, the boundary is " + data.edge + " mm long")
            item.calculate()
            verify(!item.computed, "the page not calculated")
            compare(item.errorMessage.message, "Die Abschnitte am " + data.label + " ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.")
            item.errorMessage.close()
            regainFocus()
        }

        // Every plot shows the reactions with the sign the results table gives
        // their intervals: the loggia's two sides alike.
        function test_loggiaSidesPlotTheSignsOfTheTable() {
            var item = page("Loggia")
            item.calculate()
            verify(item.computed, "the page is calculated")
            waitForRendering(item)
            var plots = { 1: item.reactionsView.exporter.forces.right, 3: item.reactionsView.exporter.forces.bottom }
            for (var b in plots) {
                var graph = plots[b].graph
                var forces = item.connectorResultList[b].forces
                var designed = forces.filter(function(force) { return force !== 0 })
                verify(designed.length > 0, "boundary " + b)
                designed.forEach(function(force) { verify(force < 0, "table of boundary " + b + ": " + force) })
                verify(graph.qMinReal < 0, "plot of boundary " + b + ": " + graph.qMinReal)
                compare(graph.qMaxReal, 0, "plot of boundary " + b)
            }
            compare(plots[1].graph.qMinReal, plots[3].graph.qMinReal)
        }

        // The extremes each shown reaction plot writes beside itself.
        function shownExtremes(item) {
            var texts = []
            var sides = ["bottom", "right", "left"]
            sides.forEach(function(side) {
                var plots = [item.reactionsView.exporter.moments[side], item.reactionsView.exporter.forces[side]]
                plots.forEach(function(plot) {
                    if (plot.visible)
                        texts.push(Find.item(plot, function(c) { return c.objectName === "extremes" }).text)
                })
            })
            return texts
        }

        function noneShown(item) {
            return shownExtremes(item).every(function(text) { return text === "" })
        }

        // The reaction plots show extremes only once a calculation gave them,
        // and none once an edit has left the results behind.
        function test_plotsShowExtremesOnlyOfACalculation_data() {
            return [
                { tag: "Rechteckbalkon", file: "Rectangular", plots: 2 },
                { tag: "Loggia", file: "Loggia", plots: 6 },
                { tag: "Inneneckbalkon", file: "InnerCorner", plots: 4 },
                { tag: "Außeneckbalkon", file: "OuterCorner", plots: 4 }
            ]
        }

        function test_plotsShowExtremesOnlyOfACalculation(data) {
            var item = page(data.file)
            compare(shownExtremes(item).length, data.plots)
            verify(noneShown(item), shownExtremes(item).join(" | "))
            item.calculate()
            verify(item.computed, "the page is calculated")
            tryVerify(function() {
                return shownExtremes(item).every(function(text) { return /^max: -?\d+(\.\d+)?<br>min: -?\d/.test(text) })
            }, 5000, shownExtremes(item).join(" | "))
            typeInto(item.loadBlock.liveLoadChoice, "4")
            verify(!item.computed, "the page not calculated")
            tryVerify(function() { return noneShown(item) }, 5000, shownExtremes(item).join(" | "))
        }

        function reportedInsulations(text) {
            var heading = text.indexOf("Abschnitte mit Thermischen")
            if (heading < 0)
                return []
            var list = text.substring(text.indexOf("):", heading) + 2).trim().split("\n")[0]
            return list.split(",").map(function(n) { return Number(n) })
        }

        // The remark under the connector list names each insulated interval
        // once, and the same ones as the printed legend.
        function test_remarkListsTheIntervalsOfTheReport_data() {
            return [
                { tag: "Rechteckbalkon", file: "Rectangular", input: "lengthChoice", value: "2300",
                  numbers: [1, 4] },
                { tag: "Loggia", file: "Loggia", input: "", numbers: [1, 2, 5, 6, 7, 9] },
                { tag: "Inneneckbalkon", file: "InnerCorner", input: "", numbers: [2, 3, 4] },
                { tag: "Außeneckbalkon", file: "OuterCorner", input: "width2Choice", value: "2300",
                  numbers: [1] }
            ]
        }

        function test_remarkListsTheIntervalsOfTheReport(data) {
            var item = page(data.file)
            if (data.input !== "")
                typeInto(item.geometryBlock[data.input], data.value)
            item.calculate()
            verify(item.computed, "the page is calculated")
            waitForRendering(item)
            var shownNumbers = item.connectorList.freeIntervals.split(", ").map(function(n) { return Number(n) })
            compare(shownNumbers, data.numbers)
            var url = file("tst_BalconyPages_remark_" + data.file + ".pdf")
            verify(item.writePDFReport(url) >= 1, "the report printed")
            compare(reportedInsulations(TestFiles.pdfText(url)), shownNumbers)
        }

        // The bill of materials covers every interval without a connector,
        // a corner shared by two boundaries once: on the loggia the corner
        // gaps of 80 mm at both ends of Rand 4, its two gaps of 170 mm and the
        // 420 mm of each side (whose corner gaps are those of Rand 4); on the
        // inner corner the two gaps of 420 mm and the one corner of 80 mm.
        function test_billOfMaterialsCoversTheInsulatedIntervals_data() {
            return [
                { tag: "Loggia", file: "Loggia", total: 1340, pieces: 2, numbers: "1, 2, 5, 6, 7, 9" },
                { tag: "Inneneckbalkon", file: "InnerCorner", total: 920, pieces: 1, numbers: "2, 3, 4" }
            ]
        }

        function test_billOfMaterialsCoversTheInsulatedIntervals(data) {
            var item = page(data.file)
            item.calculate()
            waitForRendering(item)
            var url = file("tst_BalconyPages_bill_" + data.file + ".pdf")
            verify(item.writePDFReport(url) >= 1, "the report printed")
            var text = TestFiles.pdfText(url)
            var bill = text.substring(text.indexOf("Stückliste"))
            var row = new RegExp("\\n" + data.pieces + "\\n+\\S+ \\(\u2211\u2113=" + data.total + " mm\\)")
            verify(row.test(bill), JSON.stringify(bill))
            verify(bill.indexOf(data.numbers) >= 0, bill)
        }

        function test_screenshots_data() {
            return [{ tag: "Rectangular" }, { tag: "Loggia" }, { tag: "InnerCorner" }, { tag: "OuterCorner" }]
        }

        function test_screenshots(data) {
            var item = page(data.tag)
            item.calculate()
            verify(item.computed, "the page is calculated")
            var plan = item.topView
            tryVerify(function() {
                return plan.drawing.canvasC[0] === plan.plot.width / 2 && plan.drawing.canvasC[1] === plan.plot.height / 2
            }, 5000, "the plan painted, centred on the canvas")
            waitForRendering(item)
            var saved = false
            var path = "BalconyPage_" + data.tag + ".png"
            item.grabToImage(function(result) { saved = result.saveToFile(path) })
            tryVerify(function() { return saved }, 10000, path + " saved")
        }
    }
}
