import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "qrc:/blocks"
import "qrc:/pages"
import "qrc:/components/design"
import ".."
import "../components/Find.js" as Find

// Both plan blocks driven as a user drives them: hovering and pressing the
// column squares and strips, typing dimensions, overhangs and loads on the
// drawing, and the export image the report takes.
Item {
    id: root

    width: 1000
    height: 700

    Component {
        id: rectangularComponent

        RectangularGeometry {
            balconyType: BalconyType.RECTANGULAR
            length1: 2000
            width1: 1000
            possibleCornerColumns: [false, false, true, true]
            possibleBoundaryColumns: [false, true, true, true]
            boundaryMap: [3, 2, 1, 0]
        }
    }

    Component {
        id: lShapeComponent

        LShapedGeometry {
            balconyType: BalconyType.LSHAPE
            length1: 1000
            length2: 2000
            width1: 1000
            width2: 2000
            possibleCornerColumns: [false, false, false, true, true, true]
            possibleBoundaryColumns: [false, false, true, true, true, true]
            boundaryMap: [5, 4, 3, 2, 1, 0]
        }
    }

    Component {
        id: loadsComponent

        BalconyLoad {}
    }

    Component {
        id: settingsComponent

        ConnectorSettings {
            thickness: 80
        }
    }

    Component {
        id: intervalsComponent

        ConnectorIntervals {
            defaultRibHeight: 150
        }
    }

    // Records the boundaries the column editor was asked to open.
    Component {
        id: editorComponent

        QtObject {
            property var calls: []

            function edit(boundary) {
                calls = calls.concat([boundary])
            }
        }
    }

    Component {
        id: twinsComponent

        FocusTwins {}
    }

    Component {
        id: rectangleGeometryBlockComponent

        RectangularBalconyGeometry {
            x: 700
            width: 300
            extensions: [true, true, false]
        }
    }

    Component {
        id: lShapeGeometryBlockComponent

        LShapedBalconyGeometry {
            x: 700
            width: 300
        }
    }

    Component {
        id: loadBlockComponent

        BalconyLoadSettings {
            x: 700
            width: 300
            boundaryMap: [3, 2, 1, 0]
        }
    }

    Component {
        id: rectangleBlockComponent

        RectangularBalconyTopView {
            width: 700
            height: 480
            boundaryLabels: ["4", "3", "2", "1"]
        }
    }

    Component {
        id: lShapeBlockComponent

        LShapedBalconyTopView {
            width: 700
            height: 600
            boundaryLabels: ["6", "5", "4", "3", "2", "1"]
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
            signalName: "dataChanged"
        }
    }

    Component {
        id: connectorsSpyComponent

        SignalSpy {
            signalName: "refreshConnectors"
        }
    }

    Component {
        id: imageComponent

        Image {}
    }

    UserTestCase {
        id: testCase

        name: "TopViewBlocks"
        when: windowShown

        // The column editor of the last block made.
        property var editor: null

        function make(component, properties) {
            var object = createTemporaryObject(component, root, properties || {})
            verify(object !== null, "the block made")
            return object
        }

        // A block on its page's data, painted.
        function block(shape, supported, properties) {
            var rectangle = shape === "rectangle"
            var count = rectangle ? 4 : 6
            var lists = []
            for (var b = 0; b < count; ++b) {
                var list = make(intervalsComponent)
                list.initialise([1000, 1000], ["MV", "MV"], [false, false], [150, 150])
                lists.push(list)
            }
            var settings = {
                geometry: make(rectangle ? rectangularComponent : lShapeComponent, properties || {}),
                loads: make(loadsComponent, { numBoundaries: count }),
                connectorSettings: make(settingsComponent),
                connectorIntervalList: lists
            }
            var item = make(rectangle ? rectangleBlockComponent : lShapeBlockComponent, settings)
            editor = make(editorComponent)
            item.columnsRequested.connect(editor.edit)
            item.drawing.supportedBoundary = supported
            waitForPaint(item)
            return item
        }

        // Couples the focus of a settings block and the plan as the balcony
        // pages do, by the keys their inputs share.
        function wire(item, settingsBlock) {
            var twins = make(twinsComponent)
            settingsBlock.focusMoved.connect(twins.boxMoved)
            item.focusMoved.connect(twins.drawingMoved)
            item.twinFocus = Qt.binding(function() { return twins.box })
            settingsBlock.twinFocus = Qt.binding(function() { return twins.drawing })
        }

        function waitForPaint(item) {
            item.drawing.canvasC = [0, 0]
            item.plot.requestPaint()
            tryVerify(function() {
                return item.drawing.canvasC[0] === item.plot.width / 2 && item.drawing.canvasC[1] === item.plot.height / 2
            }, 5000, "the plan painted anew, centred on the canvas")
        }

        function cantilever(properties) {
            return block("rectangle", [true, false, false, false], properties)
        }

        function centreOf(rectangle) {
            return [rectangle[0] + rectangle[2] / 2, rectangle[1] + rectangle[3] / 2]
        }

        function cornerPoint(item, corner) {
            return centreOf(item.drawing.cornerSquare(corner, item.drawing.canvasCorners(item.geometry)))
        }

        function stripPoint(item, boundary) {
            return centreOf(item.drawing.boundaryStrip(boundary, item.drawing.canvasCorners(item.geometry)))
        }

        function press(item, point) {
            mouseClick(item.plot, point[0], point[1])
        }

        // Clicks a dimension on the plan and types into the field it opens.
        function typeOnDrawing(text, typed) {
            mouseClick(text)
            tryVerify(function() { return text.poppedUp }, 5000, "the value's field popped up on the drawing")
            var field = Find.textInput(root.Overlay.overlay)
            verify(field !== null, "the field found")
            tryVerify(function() { return field.activeFocus }, 5000,
                      "the field on the drawing holds the keyboard focus")
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed.charAt(i))
            keyClick(Qt.Key_Return)
            verify(!text.poppedUp, "the field closed")
        }

        function test_pressOnACornerSquareSwitchesItsColumn() {
            var item = cantilever()
            var spy = make(spyComponent, { target: item })
            press(item, cornerPoint(item, 2))
            compare(item.geometry.cornerColumns, [false, false, true, false])
            compare(spy.count, 1)
            press(item, cornerPoint(item, 2))
            compare(item.geometry.cornerColumns, [false, false, false, false])
            compare(spy.count, 2)
            // Every press asks the column editor too: the corner is no strip.
            compare(editor.calls, [-1, -1])
        }

        function test_pressOnAStripOpensTheColumnEditor() {
            var item = cantilever()
            var spy = make(spyComponent, { target: item })
            press(item, stripPoint(item, 2))
            press(item, centreOf([0, 0, item.plot.width, item.plot.height]))
            press(item, stripPoint(item, 0))
            compare(editor.calls, [2, -1, -1])
            compare(spy.count, 0)
            compare(item.geometry.cornerColumns, [false, false, false, false])
        }

        function test_hoverShowsTheRegionAndLeavingClearsIt() {
            var item = cantilever()
            var plan = item.plot.parent
            var point = stripPoint(item, 2)
            mouseMove(item.plot, point[0], point[1])
            tryVerify(function() { return plan.hovered }, 5000, "the plan's strip hovered under the mouse")
            var area = Find.item(plan, function(child) { return child.pressedButtons !== undefined })
            compare(area.cursorShape, Qt.PointingHandCursor)
            compare(item.drawing.columnRectangle, item.drawing.boundaryStrip(2, item.drawing.canvasCorners(item.geometry)))
            var hover = Find.item(plan, function(child) { return child.border !== undefined && child.visible })
            verify(hover !== null, "the hover outline found")
            compare([hover.x, hover.y, hover.width, hover.height], item.drawing.columnRectangle)
            point = cornerPoint(item, 3)
            mouseMove(item.plot, point[0], point[1])
            tryCompare(item.drawing, "columnRectangle", item.drawing.cornerSquare(3, item.drawing.canvasCorners(item.geometry)))
            mouseMove(root, root.width - 2, root.height - 2)
            tryVerify(function() { return !plan.hovered }, 5000, "the plan no longer hovered")
            compare(item.drawing.columnRectangle, [0, 0, 0, 0])
            verify(!hover.visible, "no hover outline")
            compare(area.cursorShape, Qt.ArrowCursor)
        }

        // The plan and the geometry block beside it edit one geometry: a
        // dimension typed on the plan shows in the block, which has the
        // connector intervals rebuilt.
        function test_dimensionTypedOnThePlanShowsInTheGeometryBlock_data() {
            return [
                { tag: "rectangle: length", shape: "rectangle", text: "lengthInput", choice: "lengthChoice",
                  property: "length1", typed: "4500" },
                { tag: "rectangle: width", shape: "rectangle", text: "widthInput", choice: "widthChoice",
                  property: "width1", typed: "1500" },
                { tag: "L: second width", shape: "L", text: "width2Input", choice: "width2Choice",
                  property: "width2", typed: "2500" }
            ]
        }

        function test_dimensionTypedOnThePlanShowsInTheGeometryBlock(data) {
            var rectangle = data.shape === "rectangle"
            var item = rectangle ? cantilever() : block("L", [true, true, false, false, false, false])
            var geometryBlock = make(rectangle ? rectangleGeometryBlockComponent : lShapeGeometryBlockComponent,
                                     { geometry: item.geometry })
            wire(item, geometryBlock)
            var spy = make(connectorsSpyComponent, { target: geometryBlock })
            typeOnDrawing(item[data.text], data.typed)
            compare(item.geometry[data.property], Number(data.typed))
            compare(item[data.text].value, Number(data.typed))
            compare(geometryBlock[data.choice].value, Number(data.typed))
            compare(spy.count, 1)
        }

        // The left overhang switched on in the geometry block shows its
        // value on the plan; typing it there reports one change.
        function test_overhangValuesShowOnlyWhileOn() {
            var item = cantilever({ extLeft: 200 })
            var geometryBlock = make(rectangleGeometryBlockComponent, { geometry: item.geometry })
            var spy = make(spyComponent, { target: item })
            verify(!item.extLeftInput.visible, "no left overhang on the plan")
            mouseClick(Find.checkBox(geometryBlock.extLeftChoice))
            verify(item.geometry.withExtLeft, "the left overhang switched on")
            waitForPaint(item)
            verify(item.extLeftInput.visible, "the left overhang shows on the plan")
            compare(item.extLeftInput.value, 200)
            typeOnDrawing(item.extLeftInput, "300")
            compare(item.geometry.extLeft, 300)
            compare(geometryBlock.extLeftChoice.value, 300)
            compare(spy.count, 1)
            mouseClick(Find.checkBox(geometryBlock.extLeftChoice))
            verify(!item.extLeftInput.visible, "no left overhang on the plan")
        }

        function test_loadValueOneBelongsToTheLastBoundary_data() {
            return [
                { tag: "rectangle: boundary 3", shape: "rectangle", count: 4, boundary: 3,
                  supported: [true, false, false, false] },
                { tag: "L: boundary 5", shape: "L", count: 6, boundary: 5,
                  supported: [true, true, false, false, false, false] }
            ]
        }

        function test_loadValueOneBelongsToTheLastBoundary(data) {
            var item = block(data.shape, data.supported)
            var spy = make(spyComponent, { target: item })
            verify(!item.boundaryLoadInput1.visible, "no load of boundary 1 on the plan")
            var loaded = []
            for (var b = 0; b < data.count; ++b)
                loaded.push(b === data.boundary)
            item.loads.loadedBoundary = loaded
            waitForPaint(item)
            verify(item.boundaryLoadInput1.visible, "boundary 1's load shows on the plan")
            verify(item.boundaryMomentInput1.visible, "boundary 1's moment shows on the plan")
            verify(!item.boundaryLoadInput2.visible, "no load of boundary 2 on the plan")
            typeOnDrawing(item.boundaryLoadInput1, "12")
            compare(item.loads.getBoundaryLoad(data.boundary), 12)
            compare(item.boundaryLoadInput1.value, 12)
            typeOnDrawing(item.boundaryMomentInput1, "3")
            compare(item.loads.getBoundaryMoment(data.boundary), 3)
            compare(spy.count, 2)
        }

        function test_initialiseShowsTheStoredLoads() {
            var item = block("L", [true, true, false, false, false, false])
            // Only loaded boundaries keep their values.
            item.loads.loadedBoundary = [false, false, true, false, false, true]
            item.loads.setBoundaryLoad(5, 4.5)
            item.loads.setBoundaryMoment(2, 1.5)
            item.initialise()
            compare(item.boundaryLoadInput1.value, 4.5)
            compare(item.boundaryMomentInput4.value, 1.5)
            compare(item.boundaryLoadInput2.value, 0)
        }

        // Clicking into the geometry block's length highlights the length on the plan.
        function test_focusedGeometryInputHighlightsItsValue() {
            var item = cantilever()
            var geometryBlock = make(rectangleGeometryBlockComponent, { geometry: item.geometry })
            wire(item, geometryBlock)
            verify(!item.lengthInput.otherFocus, "the plan's length not highlighted")
            mouseClick(Find.spinBox(geometryBlock.lengthChoice))
            tryVerify(function() { return item.lengthInput.otherFocus }, 5000,
                      "the plan's length highlighted by the focused length box")
            verify(!item.widthInput.otherFocus, "the plan's width not highlighted")
            mouseClick(Find.spinBox(geometryBlock.widthChoice))
            tryVerify(function() { return item.widthInput.otherFocus }, 5000,
                      "the plan's width highlighted by the focused width box")
            verify(!item.lengthInput.otherFocus, "the plan's length not highlighted")
        }

        // A box with the focus whose value is then opened on the plan: the
        // box stays highlighted while the plan edits its value, though the
        // plan's editor took the keyboard focus from it.
        function test_aFocusedBoxStaysHighlightedWhileThePlanEditsItsValue() {
            var item = cantilever()
            var geometryBlock = make(rectangleGeometryBlockComponent, { geometry: item.geometry })
            wire(item, geometryBlock)
            mouseClick(Find.spinBox(geometryBlock.lengthChoice))
            tryVerify(function() { return item.lengthInput.otherFocus }, 5000,
                      "the plan's length highlighted by the focused length box")
            mouseClick(item.lengthInput)
            tryVerify(function() { return item.lengthInput.poppedUp }, 5000, "the length's field popped up on the plan")
            var field = Find.textInput(root.Overlay.overlay)
            tryVerify(function() { return field.activeFocus }, 5000, "the field on the plan holds the keyboard focus")
            verify(geometryBlock.lengthChoice.otherFocus, "the length box highlighted by the plan")
            verify(!geometryBlock.widthChoice.otherFocus, "the width box not highlighted")
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !item.lengthInput.poppedUp }, 5000, "the length's field on the plan closed")
        }

        // Clicking into the load block's first line load highlights load value 1.
        function test_loadBlockFocusHighlightsTheLoadValue() {
            var item = cantilever()
            item.loads.loadedBoundary = [false, false, false, true]
            var loadBlock = make(loadBlockComponent, { loads: item.loads })
            wire(item, loadBlock)
            verify(!item.boundaryLoadInput1.otherFocus, "the plan's boundary load not highlighted")
            var spinBox = Find.spinBox(loadBlock.boundaryLoadChoice1)
            verify(spinBox !== null, "the spin box found")
            mouseClick(spinBox)
            tryVerify(function() { return item.boundaryLoadInput1.otherFocus }, 5000,
                      "the plan's boundary load highlighted by its focused box")
            verify(!item.boundaryMomentInput1.otherFocus, "the plan's boundary moment not highlighted")
            mouseClick(Find.spinBox(loadBlock.boundaryMomentChoice1))
            tryVerify(function() { return item.boundaryMomentInput1.otherFocus }, 5000,
                      "the plan's boundary moment highlighted by its focused box")
            verify(!item.boundaryLoadInput1.otherFocus, "the plan's boundary load no longer highlighted")
        }

        function save(item, file) {
            var saved = false
            item.grabToImage(function(result) { saved = result.saveToFile(file) })
            tryVerify(function() { return saved }, 5000, file)
        }

        // The four pages' plans with intervals, columns, overhangs and loads,
        // and their export images, for the eye.
        function test_screenshots_data() {
            return [
                { tag: "cantilever", shape: "rectangle", supported: [true, false, false, false],
                  dims: { length1: 3000, width1: 1500, extLeft: 300, withExtLeft: true, extRight: 200,
                          withExtRight: true }, loaded: [false, true, true, true],
                  intervals: [["CORNER", "MV", "MV", "V", "CORNER"], [], [], []] },
                { tag: "loggia", shape: "rectangle", supported: [true, true, false, true],
                  dims: { length1: 4000, width1: 1800, extTop: 250, withExtTop: true },
                  loaded: [false, false, true, false],
                  intervals: [["MV", "MV", "MV", "MV"], ["BLOCKED", "V"], [], ["V", "FREE"]] },
                { tag: "innerCorner", shape: "rectangle", supported: [true, true, false, false],
                  dims: { length1: 2500, width1: 2000, extLeft: 400, withExtLeft: true, extTop: 300,
                          withExtTop: true }, loaded: [false, false, true, true],
                  intervals: [["MV", "MV"], ["CORNER", "V"], [], []] },
                { tag: "outerCorner", shape: "L", supported: [true, true, false, false, false, false],
                  dims: { length1: 1500, length2: 2500, width1: 1200, width2: 2000, extRight: 300,
                          withExtRight: true, extBottom: 200, withExtBottom: true },
                  loaded: [false, false, true, true, true, true],
                  intervals: [["MV", "MV"], ["MV", "V", "MV"], [], [], [], []] }
            ]
        }

        function test_screenshots(data) {
            var item = block(data.shape, data.supported, data.dims)
            item.backgroundColor = "white"
            item.boundaryLabels = data.shape === "L" ? ["6", "5", "4", "3", "2", "1"] : ["4", "3", "2", "1"]
            var count = data.supported.length
            for (var b = 0; b < count; ++b) {
                var types = data.intervals[b]
                item.connectorIntervalList[b].initialise(types.map(function() { return 500 }), types,
                                                         types.map(function() { return false }),
                                                         types.map(function() { return 150 }))
            }
            item.loads.loadedBoundary = data.loaded
            for (b = 0; b < count; ++b) {
                item.loads.setBoundaryLoad(b, 5 + b)
                item.loads.setBoundaryMoment(b, 1.5 * b)
            }
            item.initialise()
            item.geometry.toggleCornerColumn(data.shape === "L" ? 4 : 3)
            item.geometry.setBoundaryColumns(2, [0.5])
            waitForPaint(item)
            save(item, "topview_" + data.tag + ".png")
            var image = make(imageComponent, { source: item.exporter.image() })
            tryCompare(image, "status", Image.Ready)
            save(image, "topview_" + data.tag + "_export.png")
        }

        function test_exportImageSizes_data() {
            return [
                { tag: "rectangle 2000 x 1000", shape: "rectangle", dims: { length1: 2000, width1: 1000 }, size: [1100, 605] },
                { tag: "rectangle 3200 x 1800: cut, not rounded", shape: "rectangle",
                  dims: { length1: 3200, width1: 1800 }, size: [1100, 680] },
                { tag: "rectangle 6000 x 1000: the least height", shape: "rectangle",
                  dims: { length1: 6000, width1: 1000 }, size: [1100, 350] },
                { tag: "rectangle 1000 x 6000: the greatest height", shape: "rectangle",
                  dims: { length1: 1000, width1: 6000 }, size: [1100, 1300] },
                { tag: "L 1000/2000 x 1000/2000", shape: "L",
                  dims: { length1: 1000, length2: 2000, width1: 1000, width2: 2000 }, size: [800, 880] }
            ]
        }

        function test_exportImageSizes(data) {
            var supported = data.shape === "L" ? [true, true, false, false, false, false] : [true, false, false, false]
            var item = block(data.shape, supported, data.dims)
            var url = item.exporter.image()
            compare(TestFiles.picture(url).corner, "#ffffff", "the export on white")
            var image = make(imageComponent, { source: url })
            tryCompare(image, "status", Image.Ready)
            compare([image.sourceSize.width, image.sourceSize.height], data.size)
        }
    }
}
