import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/pages"
import "../components/Find.js" as Find
import ".."

// The rectangular balcony as a user designs it: dimensions and the slab typed
// into the settings, calculated, saved with a chosen lower chord, loaded into
// a fresh page without a calculation and printed.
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

    UserTestCase {
        id: testCase

        name: "Rectangular"
        when: windowShown

        function page() {
            var component = Qt.createComponent("qrc:/pages/Rectangular.qml")
            compare(component.status, Component.Ready, component.errorString())
            var created = createTemporaryObject(component, root, { width: root.width, height: root.height })
            verify(created, "the page made")
            // The report's pictures are drawn on canvases, which need a frame first.
            waitForRendering(created)
            return created
        }

        function chooseText(line, text) {
            var box = Find.comboBox(line) || line
            for (var i = 0; i < box.count; ++i) {
                if (box.textAt(i) === text) {
                    choose(box, i)
                    return
                }
            }
            fail("no entry " + text + " in " + line)
        }

        function rowOf(list, index) {
            var found = null
            tryVerify(function() {
                found = named(list.table.contentItem, "row" + index)
                return found !== null
            }, 5000, "row " + index + " of the list made")
            return found
        }

        function rows(list) {
            var shown = []
            for (var i = 0; i < list.rows.count; ++i) {
                var row = rowOf(list, i)
                shown.push({
                    type: named(row, "type").currentText,
                    ribs: named(row, "ribs").currentText,
                    chord: named(row, "lowerChord").currentText,
                    designation: named(row, "designation").text
                })
            }
            return shown
        }

        function designed(item) {
            typeInto(item.geometryBlock.lengthChoice, "2000")
            typeInto(item.geometryBlock.widthChoice, "1000")
            typeInto(item.connectionBlock.thickInChoice, "200")
            chooseText(item.connectionBlock.profileDistChoice, "150")
            item.calculate()
            verify(item.computed, "the page is calculated")
        }

        function file(name) {
            return StandardPaths.fileUrl(homeLocation, name)
        }

        function test_aUserDesignsSavesLoadsAndPrints() {
            var item = page()
            designed(item)
            var list = item.connectorList
            compare(list.rows.count, 2)
            var first = rows(list)
            compare(first[0].type, "D")
            compare(first[0].ribs, "2")
            verify(first[0].designation.indexOf("D02-15.20.08.100-R60") >= 0, first[0].designation)
            verify(first[0].designation.indexOf("(44.1%)") >= 0, first[0].designation)

            typeInto(item.geometryBlock.lengthChoice, "3000")
            verify(!item.computed, "the page not calculated")
            compare(item.connectorIntervalList[0].count, 3)
            item.calculate()
            verify(item.computed, "the page is calculated")
            compare(list.rows.count, 3)

            var chord = named(rowOf(list, 0), "lowerChord")
            chooseText(chord, "E")
            var before = rows(list)
            compare(before[0].chord, "E")
            var url = file("tst_Rectangular.balcony")
            verify(item.writeTextFile(url), "the page wrote its file")

            var fresh = page()
            // A calculation would refuse this count and throw; showing loaded results does not count.
            fresh.femCalculator.geometricBoundaries = 5
            verify(fresh.readTextFile(url, true), "the fresh page read the file")
            verify(fresh.computed, "the fresh page is calculated")
            compare(rows(fresh.connectorList), before)

            // The print dialog's path.
            var pdf = file("tst_Rectangular.pdf")
            verify(TestFiles.remove(pdf), "the PDF removed")
            verify(fresh.report(pdf), "the report printed")
            verify(TestFiles.size(pdf) > 0, "the PDF written")
        }
    }
}
