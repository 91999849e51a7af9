import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "qrc:/settings"
import QuarixTest 1.0
import "../components/Find.js" as Find
import "../js/RecordingContext.js" as Recording
import ".."

// The parapet page's blocks, driven as a user drives them: the offered
// element types, the thickness limits, the loads of the three kinds and
// their refresh after a file was read, and the sketch with its edit fields
// and its report picture. The grab is saved as AttikaBlocks.png in the
// working folder.
Item {
    id: root

    width: 1140
    height: 1100

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: blocksComponent
        AttikaBlocks {}
    }

    UserTestCase {
        name: "AttikaBlocks"
        when: windowShown

        property var blocks
        property var connection
        property var loads
        property var view
        property var data
        property var settings
        property int changes

        function init() {
            ConsoleLog.clear()
            blocks = createTemporaryObject(blocksComponent, root)
            verify(blocks !== null, "the blocks made")
            connection = blocks.connection
            loads = blocks.loads
            view = blocks.view
            data = blocks.attikaData
            settings = blocks.settings
            changes = 0
            connection.dataChanged.connect(function() { ++changes })
            loads.dataChanged.connect(function() { ++changes })
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function typeOnDrawing(text, typed) {
            verify(text.visible, "the value shows on the drawing")
            mouseClick(text)
            tryVerify(function() { return text.poppedUp }, 5000, "the value's field popped up on the drawing")
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed.charAt(i))
            keyClick(Qt.Key_Return)
        }

        function painted() {
            tryVerify(function() { return view.plot.available && view.drawing.mlAxis[0] > 0 }, 5000,
                      "the view drawn with its axis measured")
        }

        function save(item, file) {
            var saved = false
            item.grabToImage(function(result) { saved = result.saveToFile(file) })
            tryVerify(function() { return saved }, 5000, file)
        }

        function test_offeredTypesFollowEditionAndInternalSwitch_data() {
            return [
                { tag: "QX", internal: false, tokens: ["H_UR", "H_US"] },
                { tag: "QX internal", internal: true, tokens: ["H_UR", "H_US"] }
            ]
        }

        function test_offeredTypesFollowEditionAndInternalSwitch(row) {
            AppSettings.internalVersion = row.internal
            compare(connection.tokens, row.tokens)
            AppSettings.internalVersion = false
        }

        // This edition: two shear elements, named without their version; the
        // first is chosen when the page starts.
        function test_theEditionsTypesAndTheirSupportWidth() {
            compare(data.connectorType, "H_UR")
            var box = Find.comboBox(connection.rvChoice)
            compare(box.count, 2)
            compare(box.currentText, "DUR")
            compare(connection.minPlateHeight, 200)
            compare(connection.thickChoice.minimum, 200)
            chooseWithKeys(Find.comboBox(connection.rvChoice), 1)
            compare(data.connectorType, "H_US")
            compare(box.currentText, "DUS")
            compare(connection.minPlateHeight, 250)
            compare(connection.thickChoice.minimum, 250)
            compare(changes, 1)
        }

        // The sketch's types Y_UR and Z_UR are not among the connection block's choices,
        // which reports such a type as a fault.
        function expectRefusedType(type) {
            if (["Y_UR", "Z_UR"].indexOf(type) >= 0)
                ExpectedMessages.critical("Failed to initialise RV choice with: " + type)
        }

        function test_aTypeNotOfferedIsReported() {
            expectRefusedType("Y_UR")
            data.connectorType = "Y_UR"
            verify(ConsoleLog.lines.some(function(line) {
                return line.indexOf("Failed to initialise RV choice with: Y_UR") >= 0
            }), ConsoleLog.lines.join("\n"))
            ConsoleLog.clear()
        }

        function test_typedThicknessesReachTheData() {
            typeInto(connection.thickChoice, "240")
            compare(data.plateThickness, 240)
            typeInto(connection.attikaChoice, "180")
            compare(data.attikaThickness, 180)
            compare(settings.height, 180)
            compare(changes, 2)
        }

        function test_typedLoadsReachTheirPlace_data() {
            var rows = []
            var kinds = [["dead", 0, "getDeadLoad"], ["live", 1, "getLiveLoad"], ["design", 2, "getDesignLoad"]]
            var boxes = [["moment", 0, "moment", 0], ["qy", 1, "force", 0], ["qx", 2, "force", 1]]
            kinds.forEach(function(kind) {
                boxes.forEach(function(box) {
                    rows.push({ tag: kind[0] + " " + box[0], kind: kind[1], box: [kind[0], box[2], box[3]], read: kind[2],
                                index: box[1] })
                })
            })
            return rows
        }

        function test_typedLoadsReachTheirPlace(row) {
            if (row.kind === 2)
                mouseClick(Find.checkBox(loads.designLoadsCheck))
            compare(data.useDesignLoads, row.kind === 2)
            changes = 0
            typeInto(loads.loadBox(row.box[0], row.box[1], row.box[2]), "-12")
            var values = [0, 1, 2].map(function(i) { return data[row.read](i) })
            var expected = [0, 0, 0]
            expected[row.index] = -12
            compare(values, expected)
            verify(changes > 0, "the drawing repainted on the change")
        }

        // Showing the loads of a file is no input change.
        function test_readLoadsShowWithoutAChange() {
            data.setDeadLoad(data.idxMz, 4)
            data.setLiveLoad(data.idxQx, 2.5)
            data.setDesignLoad(data.idxQy, 7)
            changes = 0
            loads.initialise()
            compare(loads.loadBox("dead", "moment", 0).value, 4)
            compare(loads.loadBox("live", "force", 1).value, 2.5)
            compare(loads.loadBox("design", "force", 0).value, 7)
            compare(changes, 0)
        }

        function test_designLoadsSwitchTheGroups() {
            verify(loads.kinds[0].visible && loads.kinds[1].visible && !loads.kinds[2].visible,
                   "the dead and live loads show, the design loads not")
            mouseClick(Find.checkBox(loads.designLoadsCheck))
            verify(!loads.kinds[0].visible && !loads.kinds[1].visible && loads.kinds[2].visible,
                   "only the design loads show")
        }

        function elementWidths(type, fire) {
            data.connectorType = type
            settings.fireProtection = fire
            var drawing = view.drawing
            var context = Recording.create(6, 600, 380)
            var size = view.elementSize()
            drawing.computeScaling(600, 380, settings.thickness, data.plateThickness)
            drawing.paint(context, data.attikaThickness, data.plateThickness, data.attikaThickness,
                          settings.thickness, settings.height, size.width, size.length)
            var connectorFill = String(DrawingSettings.connector.fill)
            var fills = context.calls.filter(function(call, i) {
                return call.name === "fillRect" && String(context.calls[i - 1].args[0]) === connectorFill
            })
            return fills.map(function(call) { return Math.round(call.args[2] / drawing.scaling) })
        }

        // The section element, then the two front elements.
        function test_sketchedElementsFollowTheBase_data() {
            return [
                { tag: "transverse with fire protection", type: "Z_UR", fire: true, widths: [130, 160, 160] },
                { tag: "transverse", type: "Z_UR", fire: false, widths: [100, 160, 160] },
                { tag: "shear with fire protection", type: "H_UR", fire: true, widths: [160, 130, 130] },
                { tag: "shear", type: "H_US", fire: false, widths: [160, 100, 100] }
            ]
        }

        function test_sketchedElementsFollowTheBase(row) {
            expectRefusedType(row.type)
            compare(elementWidths(row.type, row.fire), row.widths)
            ConsoleLog.clear()
        }

        function test_theAxisLabelShowsTheDistanceOnceComputed() {
            painted()
            compare(named(view, "axisLabel").text, "Achsabstand")
            blocks.results.axisDist = 2478
            blocks.computed = true
            compare(named(view, "axisLabel").text, "Achsabstand &le; 2478&nbsp;mm")
        }

        // Only the element installed across keeps its own height.
        function test_theParapetOnTheSketchSetsTheConnectorHeight_data() {
            return [
                { tag: "shear", type: "H_UR", height: 200 },
                { tag: "parapet", type: "Y_UR", height: 200 },
                { tag: "transverse", type: "Z_UR", height: 160 }
            ]
        }

        function test_theParapetOnTheSketchSetsTheConnectorHeight(row) {
            expectRefusedType(row.type)
            data.connectorType = row.type
            settings.height = 160
            painted()
            typeOnDrawing(view.attikaInput, "200")
            compare(data.attikaThickness, 200)
            compare(settings.height, row.height)
            ConsoleLog.clear()
        }

        function test_theSlabAndInsulationOnTheSketch() {
            painted()
            typeOnDrawing(view.plateInput, "260")
            compare(data.plateThickness, 260)
            compare(Find.spinBox(connection.thickChoice).value, 260)
        }

        function test_theReportPictureIsDrawn() {
            painted()
            var picture = TestFiles.picture(view.exporter.image())
            compare(picture.corner, "#ffffff", "the export on white")
            verify(picture.inked > 5000, picture.inked)
            save(root, "AttikaBlocks.png")
        }
    }
}
