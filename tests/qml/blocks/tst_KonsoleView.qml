import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "../components/Find.js" as Find

// The bracket's perspective view on the blocks of the page: the values
// edited on the drawing reach the data, the gap note follows the chosen
// configuration, and the report picture is drawn. The grab of the blocks
// after a calculation is saved as KonsoleView.png in the working folder.
Item {
    id: root

    width: 1140
    height: 1150

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: blocksComponent
        KonsoleBlocks {}
    }

    SignalSpy {
        id: paintSpy

        signalName: "painted"
    }

    TestCase {
        name: "KonsoleView"
        when: windowShown

        property var blocks
        property var view
        property var data
        property int geometryChanges

        function init() {
            ConsoleLog.clear()
            blocks = createTemporaryObject(blocksComponent, root)
            verify(blocks !== null, "the blocks made")
            view = blocks.view
            data = blocks.konsoleData
            geometryChanges = 0
            blocks.inputChanged.connect(function() { ++geometryChanges })
            tryVerify(function() { return view.painted }, 5000, "the view painted")
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function calculate() {
            data.useDesignLoads = true
            data.setDesignMoment(2, 10)
            data.setDesignForce(2, 20)
            compare(data.analyse(), 1)
            blocks.results.initialise()
            verify(blocks.results.model.count > 0, "results calculated")
        }

        function typeOnDrawing(text, textItem) {
            mouseClick(textItem)
            tryVerify(function() { return textItem.poppedUp }, 5000, "the value's field popped up on the drawing")
            var field = Find.textInput(root.Overlay.overlay)
            tryVerify(function() { return field.activeFocus }, 5000,
                      "the field on the drawing holds the keyboard focus")
            keySequence(StandardKey.SelectAll)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            keyClick(Qt.Key_Return)
        }

        function test_valuesEditedOnTheDrawing() {
            typeOnDrawing("250", view.widthInput)
            compare(data.width, 250)
            compare(blocks.settings.height, 250)
            compare(geometryChanges, 1)
            typeOnDrawing("900", view.heightInput)
            compare(data.height, 900)
            compare(geometryChanges, 2)
            compare(Find.spinBox(blocks.geometry.heightChoice).value, 900)
        }

        function test_theInsulationChoiceOnTheDrawing() {
            mouseClick(view.thickInput)
            tryVerify(function() { return view.thickInput.poppedUp }, 5000,
                      "the insulation choice popped up on the drawing")
            var box = Find.comboBox(root.Overlay.overlay)
            box.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(blocks.settings.thickness, 120)
            blocks.settings.thickness = 80
            compare(view.thickInput.currentIndex, 0)
        }

        function test_theGapNoteFollowsTheChosenRow() {
            verify(!view.gapNote.visible, "no gap note")
            calculate()
            var chosen = blocks.results.exportConnector()
            compare(chosen.multiplicity, 2)
            verify(chosen.flags[Connector.RIBTYPE], "the chosen connector a rib type")
            tryCompare(view, "boundaryGap", 15)
            verify(view.gapNote.visible, "the gap note shows")
            verify(view.gapNote.text.indexOf("15\u00a0mm") > 0, view.gapNote.text)
            blocks.results.model.clear()
            tryCompare(view, "boundaryGap", 0)
            verify(!view.gapNote.visible, "the gap note gone")
        }

        // Each axis' force arrow ends at its tip, its moment arrow runs on
        // beyond it after a gap of half the force arrow's length, to its own
        // tip: neither label lies on its own arrow.
        function test_loadLabelsKeepClearOfTheirArrows() {
            var d = view.drawing
            var axes = [[d.fxTip, d.mxTip, "fxLabel", "mxLabel"], [d.fyTip, d.myTip, "fyLabel", "myLabel"],
                        [d.fzTip, d.mzTip, "fzLabel", "mzLabel"]]
            for (var a = 0; a < axes.length; ++a) {
                var force = axes[a][0]
                var moment = axes[a][1]
                var start = [force[0] - (moment[0] - force[0]) / 1.5, force[1] - (moment[1] - force[1]) / 1.5]
                // Along the line: the force arrow up to 2/5, the moment arrow from 3/5.
                var arrows = [[axes[a][2], 0, 20], [axes[a][3], 30, 50]]
                for (var k = 0; k < 2; ++k) {
                    var name = arrows[k][0]
                    var label = Find.item(view, function(child) { return child.objectName === name })
                    for (var step = arrows[k][1]; step <= arrows[k][2]; ++step) {
                        var x = start[0] + step / 50 * (moment[0] - start[0])
                        var y = start[1] + step / 50 * (moment[1] - start[1])
                        verify(!(x > label.x + 1 && x < label.x + label.width - 1 && y > label.y + 1
                                 && y < label.y + label.height - 1), name + " on its arrow at " + x + ", " + y)
                    }
                }
            }
        }

        function test_theReportPicture() {
            calculate()
            view.rePaint()
            var picture
            tryVerify(function() {
                picture = TestFiles.picture(view.exporter.image())
                return picture.inked > 5000
            }, 5000, "the exported image drawn")
            compare(picture.corner, "#ffffff", "the export on white")
        }

        function test_screenshotAfterACalculation() {
            calculate()
            paintSpy.target = view.plot
            paintSpy.clear()
            view.rePaint()
            paintSpy.wait()
            var saved = false
            root.grabToImage(function(result) { saved = result.saveToFile("KonsoleView.png") })
            tryVerify(function() { return saved }, 5000, "KonsoleView.png saved")
        }
    }
}
