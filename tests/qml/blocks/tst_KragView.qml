import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/settings"
import QuarixTest 1.0
import "../components/Find.js" as Find

// The line-load case's side view beside the page's other blocks, driven as a user
// drives it: typing the slab thickness and length on the drawing, switching
// to the shear type. The grab of the blocks is saved as KragView.png and the
// report picture as KragViewExport.png in the working folder.
Item {
    id: root

    width: 1140
    height: 900

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: blocksComponent
        KragBlocks {}
    }

    Component {
        id: imageComponent
        Image {}
    }

    TestCase {
        name: "KragView"
        when: windowShown

        property var blocks
        property var view

        function init() {
            ConsoleLog.clear()
            blocks = createTemporaryObject(blocksComponent, root)
            verify(blocks !== null, "the blocks made")
            view = blocks.view
            repainted()
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function drawing() {
            return view.drawing
        }

        function repainted() {
            var before = drawing().mlThickPlate
            view.rePaint()
            tryVerify(function() { return drawing().mlThickPlate !== before }, 5000, "repainted")
        }

        function typeOnDrawing(text, typed) {
            verify(text.visible, "the value shows on the drawing")
            mouseClick(text)
            tryVerify(function() { return text.poppedUp }, 5000, "the value's field popped up on the drawing")
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed.charAt(i))
            keyClick(Qt.Key_Return)
        }

        function label(name) {
            return Find.item(view, function(child) { return child.objectName === name })
        }

        // Typed on the drawing, the slab thickness reaches the data, and the
        // geometry block's box and the rib height follow it.
        function test_theSlabThicknessTypedOnTheDrawingIsStored() {
            typeOnDrawing(view.thickPlateInput, "250")
            compare(blocks.kragData.plateThickness, 250)
            compare(blocks.geometry.thickPlateChoice.value, 250)
            compare(blocks.settings.profileDist, 190)
        }

        // The least thickness is the rib height and the concrete above and below it.
        function test_aThicknessBelowTheRibsIsRefused() {
            blocks.kragData.plateThickness = 250
            blocks.connection.profileDistChoice.choose(3)
            compare(blocks.settings.profileDist, 170)
            compare(view.thickPlateInput.minimum, 220)
            typeOnDrawing(view.thickPlateInput, "210")
            compare(blocks.kragData.plateThickness, 250)
            keyClick(Qt.Key_Escape)
        }

        function test_theGeometryBlocksFocusHighlightsTheThickness() {
            verify(!view.thickPlateInput.otherFocus, "the drawing's thickness not highlighted")
            var input = Find.spinBox(blocks.geometry.thickPlateChoice).contentItem
            mouseClick(input)
            verify(blocks.geometry.thickPlateChoice.spinBoxFocus, "the thickness box holds the focus")
            verify(view.thickPlateInput.otherFocus, "the drawing's thickness highlighted")
        }

        // The page never shows the length; where it does, it is typed here too.
        function test_theLengthShowsOnlyWhereTheGeometryBlockShowsIt() {
            verify(!view.lengthInput.visible, "no length on the drawing")
            blocks.geometry.lengthVisible = true
            repainted()
            verify(view.lengthInput.visible, "the length shows on the drawing")
            typeOnDrawing(view.lengthInput, "1750")
            compare(blocks.kragData.length, 1750)
        }

        function test_theShearTypeShowsNoMoment() {
            verify(label("momentLabel").visible, "the moment's label shows")
            blocks.settings.type = "H"
            verify(view.isShearType, "the shear type chosen")
            verify(!label("momentLabel").visible, "no moment's label for the shear type")
            verify(label("forceLabel").visible, "the force's label shows")
            verify(!label("normalForceLabel").visible, "no normal force's label")
            blocks.settings.type = "DUR"
            verify(!view.isShearType, "the shear type no longer chosen")
            verify(label("momentLabel").visible, "the moment's label shows again")
        }

        // The labels stand beside their arrows.
        function test_theLabelsFollowTheArrows() {
            var force = label("forceLabel")
            compare(force.x, drawing().fAnchor[0] + 2)
            compare(force.y, drawing().fAnchor[1])
            var moment = label("momentLabel")
            compare(moment.x, drawing().mAnchor[0] - 3)
        }

        function test_theExportIsAPngOfTheReportSize() {
            var url = ""
            tryVerify(function() {
                url = view.exporter.image()
                return TestFiles.picture(url).inked > 1000
            }, 5000, "the export canvas is painted")
            compare(TestFiles.picture(url).corner, "#ffffff", "the export on white")
            var image = createTemporaryObject(imageComponent, root, { source: url })
            tryCompare(image, "status", Image.Ready)
            compare(image.implicitWidth, 800)
            compare(image.implicitHeight, 400)
        }

        function test_theExportIsDrawn() {
            var colours = {}
            tryVerify(function() {
                var exporter = view.exporter
                var pixels = exporter.getContext("2d").getImageData(0, 0, exporter.width, exporter.height).data
                colours = {}
                for (var i = 0; i < pixels.length; i += 4 * 13) {
                    if (pixels[i + 3] !== 0)
                        colours[Qt.rgba(pixels[i] / 255, pixels[i + 1] / 255, pixels[i + 2] / 255, 1)] = true
                }
                return Object.keys(colours).length > 0
            }, 5000, "the export canvas is painted")
            verify(colours[DrawingSettings.wall.fill], "wall")
            verify(colours[DrawingSettings.concrete.fill], "slab")
            verify(colours[DrawingSettings.connector.fill], "connector")
        }

        function test_screenshot() {
            blocks.kragData.plateThickness = 220
            repainted()
            var saved = false
            root.grabToImage(function(result) { saved = result.saveToFile("KragView.png") })
            tryVerify(function() { return saved }, 5000, "KragView.png saved")
            tryVerify(function() { return view.exporter.save("KragViewExport.png") }, 5000,
                      "KragViewExport.png exported")
        }
    }
}
