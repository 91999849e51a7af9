import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/settings"
import "qrc:/components/limits"
import "qrc:/blocks"
import QuarixTest 1.0
import "../components/Find.js" as Find
import ".."

// The geometry blocks and the column dialog driven as a user drives them: typing
// into the boxes, clicking check boxes and buttons, entering columns. Grabs of
// both blocks, alone (GeometryBlocks.png) and under the dialog
// (BoundaryColumns.png), are saved in the working folder for the developer to
// look at.
Item {
    id: root

    width: 1000
    height: 640

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: rectangleComponent

        RectangularGeometry {
            balconyType: BalconyType.RECTANGULAR
            length1: 2000
            width1: 1000
            extLeft: 300
            extRight: 300
            extTop: 300
            possibleCornerColumns: [false, false, true, true]
            cornerColumns: [false, false, false, false]
            possibleBoundaryColumns: [false, true, true, true]
            boundaryColumns: [[], [], [], []]
            boundaryMap: [3, 2, 1, 0]
        }
    }

    Component {
        id: lShapeComponent

        LShapedGeometry {
            balconyType: BalconyType.LSHAPE
            length1: 2000
            length2: 3000
            width1: 1500
            width2: 2500
            extRight: 400
            extBottom: 300
            possibleCornerColumns: [false, false, false, true, true, true]
            cornerColumns: [false, false, false, false, false, false]
            possibleBoundaryColumns: [false, false, true, true, true, true]
            boundaryColumns: [[], [], [], [], [], []]
            boundaryMap: [5, 4, 3, 2, 1, 0]
        }
    }

    Component {
        id: settingsComponent
        ConnectorSettings {}
    }

    // A loggia's block as its page binds it: the limits follow the connector settings.
    Component {
        id: loggiaBlockComponent

        RectangularBalconyGeometry {
            width: 495
            extensions: [false, false, true, false]
            limits: LoggiaLimits {
                connOutside: connectorSettings ? connectorSettings.outside : false
                fireProtection: connectorSettings ? connectorSettings.fireProtection : false
                insulationThick: connectorSettings ? connectorSettings.thickness : 0
            }
        }
    }

    Component {
        id: rectangularBlockComponent
        RectangularBalconyGeometry {
            width: 495
        }
    }

    Component {
        id: lShapedBlockComponent
        LShapedBalconyGeometry {
            width: 495
        }
    }

    Component {
        id: dialogComponent
        BoundaryColumns {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    UserTestCase {
        name: "GeometryBlocks"
        when: windowShown

        // Every QML warning (a failed binding, a script error) fails the
        // test; each names its file.
        function init() {
            ConsoleLog.clear()
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function rectangle(properties) {
            return createTemporaryObject(rectangleComponent, root, properties || {})
        }

        function block(component, properties) {
            var created = createTemporaryObject(component, root, properties)
            verify(created !== null)
            return created
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        // The change signals of a block in the order they come.
        function recordSignals(block) {
            var log = []
            var names = ["dataChanged", "refreshConnectors"]
            names.forEach(function(name) {
                block[name].connect(function() { log.push(name) })
            })
            return log
        }

        function shownNumber(line) {
            return Number(Find.spinBox(line).contentItem.text)
        }

        function test_typedDimensionReachesTheGeometryWithItsSignals_data() {
            var rectangular = ["refreshConnectors", "dataChanged"]
            var lShaped = ["dataChanged", "refreshConnectors"]
            return [
                { tag: "rectangular length", component: rectangularBlockComponent, geometry: rectangleComponent,
                  line: "lengthChoice", property: "length1", typed: "2500", order: rectangular },
                { tag: "rectangular width", component: rectangularBlockComponent, geometry: rectangleComponent,
                  line: "widthChoice", property: "width1", typed: "1200", order: rectangular },
                { tag: "L length 1", component: lShapedBlockComponent, geometry: lShapeComponent,
                  line: "length1Choice", property: "length1", typed: "2100", order: lShaped },
                { tag: "L length 2", component: lShapedBlockComponent, geometry: lShapeComponent,
                  line: "length2Choice", property: "length2", typed: "3100", order: lShaped },
                { tag: "L width 1", component: lShapedBlockComponent, geometry: lShapeComponent,
                  line: "width1Choice", property: "width1", typed: "1600", order: lShaped },
                { tag: "L width 2", component: lShapedBlockComponent, geometry: lShapeComponent,
                  line: "width2Choice", property: "width2", typed: "2600", order: lShaped }
            ]
        }

        function test_typedDimensionReachesTheGeometryWithItsSignals(data) {
            var geometry = createTemporaryObject(data.geometry, root)
            var geometryBlock = block(data.component, { geometry: geometry })
            var log = recordSignals(geometryBlock)
            var topView = spy(geometryBlock, "topView")
            var line = geometryBlock[data.line]
            compare(typeInto(line, data.typed), data.typed)
            compare(geometry[data.property], Number(data.typed))
            compare(log, data.order)
            compare(topView.count, 1, "gaining focus asks for the top view")
        }

        function test_aDimensionSetOnTheGeometryIsShownAndReported() {
            var geometry = rectangle()
            var geometryBlock = block(rectangularBlockComponent, { geometry: geometry })
            var log = recordSignals(geometryBlock)
            geometry.width1 = 1400
            compare(shownNumber(geometryBlock.widthChoice), 1400)
            compare(log, ["refreshConnectors", "dataChanged"])
            // Beyond the range: the box clamps and the geometry follows.
            geometry.width1 = 9000
            compare(shownNumber(geometryBlock.widthChoice), 6000)
            tryCompare(geometry, "width1", 6000)
        }

        function test_loggiaMinimumFollowsTheConnector() {
            var settings = createTemporaryObject(settingsComponent, root, { thickness: 120 })
            var geometry = rectangle({ length1: 800 })
            var geometryBlock = block(loggiaBlockComponent, { geometry: geometry, connectorSettings: settings })
            var limits = geometryBlock.limits
            compare(shownNumber(geometryBlock.lengthChoice), 800)
            settings.fireProtection = true
            settings.outside = true
            compare(limits.fireAdd, 0)
            compare(limits.length.min, 940)
            compare(shownNumber(geometryBlock.lengthChoice), 940)
            tryCompare(geometry, "length1", 940)
            // Below the minimum again: the typed value is clamped as well.
            compare(typeInto(geometryBlock.lengthChoice, "900"), "940")
            compare(geometry.length1, 940)
        }

        // The corners an overhang frees for a column, per block and page.
        function test_overhangSwitchesItsCorners_data() {
            return [
                { tag: "loggia front: corners 2 and 3", component: rectangularBlockComponent, geometry: rectangleComponent,
                  extensions: [false, false, true, false], line: "extTopChoice", flag: "withExtTop",
                  before: [false, false, false, false], after: [false, false, true, true] },
                { tag: "inner corner front: corner 2", component: rectangularBlockComponent, geometry: rectangleComponent,
                  extensions: [true, false, true], line: "extTopChoice", flag: "withExtTop",
                  before: [false, false, false, false], after: [false, false, true, false] },
                { tag: "rectangular left: corner 0", component: rectangularBlockComponent, geometry: rectangleComponent,
                  extensions: [true, true, false], line: "extLeftChoice", flag: "withExtLeft",
                  before: [false, false, true, true], after: [true, false, true, true] },
                { tag: "rectangular right: corner 1", component: rectangularBlockComponent, geometry: rectangleComponent,
                  extensions: [true, true, false], line: "extRightChoice", flag: "withExtRight",
                  before: [false, false, true, true], after: [false, true, true, true] },
                { tag: "L right: corner 2", component: lShapedBlockComponent, geometry: lShapeComponent,
                  line: "extRightChoice", flag: "withExtRight",
                  before: [false, false, false, true, true, true], after: [false, false, true, true, true, true] },
                { tag: "L bottom: corner 0", component: lShapedBlockComponent, geometry: lShapeComponent,
                  line: "extBottomChoice", flag: "withExtBottom",
                  before: [false, false, false, true, true, true], after: [true, false, false, true, true, true] }
            ]
        }

        function test_overhangSwitchesItsCorners(data) {
            var geometry = createTemporaryObject(data.geometry, root, { possibleCornerColumns: data.before })
            var properties = { geometry: geometry }
            if (data.extensions)
                properties.extensions = data.extensions
            var geometryBlock = block(data.component, properties)
            var log = recordSignals(geometryBlock)
            var line = geometryBlock[data.line]
            verify(line.visible)
            mouseClick(Find.checkBox(line))
            verify(geometry[data.flag])
            compare(geometry.possibleCornerColumns, data.after)
            compare(log, ["dataChanged"])
            mouseClick(Find.checkBox(line))
            verify(!geometry[data.flag])
            compare(geometry.possibleCornerColumns, data.before)
            // A project file read with the overhang on switches the corner alike.
            geometry[data.flag] = true
            verify(line.checked)
            compare(geometry.possibleCornerColumns, data.after)
        }

        function test_overhangValueReachesTheGeometry() {
            var geometry = rectangle({ withExtLeft: true })
            var geometryBlock = block(rectangularBlockComponent, { geometry: geometry, extensions: [true, true, false] })
            var log = recordSignals(geometryBlock)
            compare(typeInto(geometryBlock.extLeftChoice, "500"), "500")
            compare(geometry.extLeft, 500)
            compare(log, ["dataChanged"])
            verify(!geometryBlock.extTopChoice.visible)
        }

        function test_columnButtonOpensItsBoundary_data() {
            return [
                { tag: "rectangular button 3: boundary 1", component: rectangularBlockComponent, geometry: rectangleComponent,
                  visibility: [true, true, true, false], button: 3, boundary: 1 },
                { tag: "rectangular button 1: boundary 3", component: rectangularBlockComponent, geometry: rectangleComponent,
                  visibility: [true, true, true, false], button: 1, boundary: 3 },
                { tag: "outer corner button 4: boundary 2", component: lShapedBlockComponent, geometry: lShapeComponent,
                  visibility: [true, true, true, true], button: 4, boundary: 2 }
            ]
        }

        function test_columnButtonOpensItsBoundary(data) {
            var geometry = createTemporaryObject(data.geometry, root)
            var dialog = createTemporaryObject(dialogComponent, root, { geometry: geometry })
            var geometryBlock = block(data.component, { geometry: geometry, boundaryColumnVisibility: data.visibility })
            geometryBlock.columnsRequested.connect(dialog.edit)
            var button = Find.item(geometryBlock, function(child) {
                return child.number === data.button && child.visible
            })
            verify(button !== null)
            mouseClick(button)
            tryVerify(function() { return dialog.opened })
            compare(dialog.boundaryNum, data.boundary)
            dialog.close()
            tryVerify(function() { return !dialog.visible })
        }

        // The dialog of boundary 1 (corner 1 to corner 2, 1000 mm) of a
        // 2000 x 1000 rectangular balcony.
        function openDialog(geometry, boundary) {
            var dialog = createTemporaryObject(dialogComponent, root, { geometry: geometry })
            dialog.edit(boundary)
            tryVerify(function() { return dialog.opened })
            return dialog
        }

        function listOf(dialog) {
            return Find.item(dialog.contentItem, function(child) { return child.itemAtIndex !== undefined })
        }

        // The list creates its rows when it is next laid out.
        function rowOf(dialog, row) {
            var list = listOf(dialog)
            tryVerify(function() { return list.itemAtIndex(row) !== null }, 1000, "row " + row)
            return list.itemAtIndex(row)
        }

        function fieldOf(dialog, row) {
            return Find.textInput(rowOf(dialog, row))
        }

        function buttonOf(item, text) {
            return Find.item(item, function(child) { return child.clicked !== undefined && child.text === text })
        }

        function closeDialog(dialog) {
            mouseClick(buttonOf(dialog.contentItem, "Beenden"))
            tryVerify(function() { return !dialog.visible })
        }

        // Types text over what the row's field holds.
        function enterRunLength(dialog, row, text) {
            var field = fieldOf(dialog, row)
            mouseClick(field)
            verify(field.activeFocus)
            keySequence(StandardKey.SelectAll)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            keyClick(Qt.Key_Return)
        }

        function test_dialogOpensWithOneEmptyRowAndClosesWithoutChange() {
            var geometry = rectangle()
            var dialog = openDialog(geometry, 1)
            var changed = spy(dialog, "dataChanged")
            var corners = spy(geometry, "cornerColumnsChanged")
            compare(dialog.model.count, 1)
            verify(dialog.model.get(0).virgin)
            compare(fieldOf(dialog, 0).text, "...")
            compare(dialog.length, 1000)
            compare(dialog.coordinateText, "s<sub>y</sub>")
            closeDialog(dialog)
            compare(changed.count, 0)
            compare(corners.count, 0)
            compare(geometry.boundaryColumns, [[], [], [], []])
        }

        function test_fullRunLengthBecomesTheEndCornerColumn() {
            var geometry = rectangle()
            var dialog = openDialog(geometry, 1)
            var changed = spy(dialog, "dataChanged")
            var corners = spy(geometry, "cornerColumnsChanged")
            enterRunLength(dialog, 0, "1000")
            var field = fieldOf(dialog, 0)
            verify(!field.activeFocus)
            verify(buttonOf(rowOf(dialog, 0), dialog.insertText).activeFocus, "Return moves on to the insert button")
            var end = geometry.getBoundaryVerticesView(1)[1]
            compare(field.text, "1000 " + Units.length.name + " (" + end[0] + ", " + end[1] + ")")
            compare(dialog.model.get(0).pos, 1)
            closeDialog(dialog)
            compare(changed.count, 1)
            compare(corners.count, 1, "the plan learns of the new corner column")
            compare(geometry.cornerColumns, [false, false, true, false])
            compare(geometry.boundaryColumns[1], [])
            dialog.edit(1)
            tryVerify(function() { return dialog.opened })
            compare(dialog.model.count, 1)
            compare(fieldOf(dialog, 0).text, "1000 " + Units.length.name + " (" + end[0] + ", " + end[1] + ")")
            closeDialog(dialog)
            compare(changed.count, 1, "reopened and closed unchanged")
        }

        function test_columnsAreSortedAndWrittenAsFractions() {
            var geometry = rectangle()
            var dialog = openDialog(geometry, 2)
            compare(dialog.length, 2000)
            enterRunLength(dialog, 0, "1500")
            mouseClick(buttonOf(rowOf(dialog, 0), dialog.insertText))
            compare(dialog.model.count, 2)
            verify(dialog.model.get(1).virgin)
            mouseClick(buttonOf(rowOf(dialog, 0), dialog.insertText))
            compare(dialog.model.count, 2, "one empty row at a time")
            enterRunLength(dialog, 1, "500")
            compare(dialog.positions(), [0.25, 0.75])
            closeDialog(dialog)
            compare(geometry.boundaryColumns[2], [0.25, 0.75])
        }

        // No column is narrower than the narrowest support, 150 mm: a column
        // typed where another stands, or closer to it, is refused with a
        // sentence that names the other, and its row keeps what it held.
        // The corner column at the boundary's end counts as any other.
        function test_aColumnKeepsTheNarrowestSupportsDistance_data() {
            return [
                { tag: "a place taken", typed: "500", told: "Hier steht schon Stütze 1; der Wert bleibt unverändert." },
                { tag: "closer than 150 mm", typed: "600.5",
                  told: "Stützen stehen mindestens 150\u00a0" + Units.length.name + " auseinander, Stütze 1 nur 100.5\u00a0"
                        + Units.length.name + "; der Wert bleibt unverändert." },
                { tag: "closer than 150 mm to the end corner", typed: "1890",
                  told: "Stützen stehen mindestens 150\u00a0" + Units.length.name + " auseinander, Stütze 2 nur 110\u00a0"
                        + Units.length.name + "; der Wert bleibt unverändert." },
                { tag: "150 mm apart", typed: "650", told: "" },
                { tag: "150 mm from the end corner", typed: "1850", told: "" }
            ]
        }

        function test_aColumnKeepsTheNarrowestSupportsDistance(data) {
            var geometry = rectangle()
            geometry.setBoundaryColumns(2, [0.25, 1.0])
            var dialog = openDialog(geometry, 2)
            compare(dialog.length, 2000)
            mouseClick(buttonOf(rowOf(dialog, 1), dialog.insertText))
            enterRunLength(dialog, 2, data.typed)
            if (data.told === "") {
                verify(!dialog.notice.visible, dialog.notice.text)
                compare(dialog.positions().length, 3)
            } else {
                tryVerify(function() { return dialog.notice.visible })
                compare(dialog.notice.text, data.told)
                compare(dialog.positions(), [0.25, 1.0])
                verify(dialog.model.get(2).virgin)
            }
            closeDialog(dialog)
            compare(geometry.boundaryColumns[2].length, data.told === "" ? 2 : 1)
        }

        // A column moved onto another's place is refused as well; moved by
        // itself less than 150 mm, it takes no other's place.
        function test_aColumnMovedKeepsItsDistanceToTheOthers() {
            var geometry = rectangle()
            geometry.setBoundaryColumns(2, [0.25, 0.5])
            var dialog = openDialog(geometry, 2)
            enterRunLength(dialog, 0, "1000")
            tryVerify(function() { return dialog.notice.visible })
            compare(dialog.notice.text, "Hier steht schon Stütze 2; der Wert bleibt unverändert.")
            enterRunLength(dialog, 0, "550")
            compare(JSON.stringify(dialog.positions()), JSON.stringify([0.275, 0.5]))
            closeDialog(dialog)
        }

        function test_removingTheLastRowLeavesAnEmptyOne() {
            var geometry = rectangle()
            geometry.setBoundaryColumns(2, [0.5])
            var dialog = openDialog(geometry, 2)
            var ends = geometry.getBoundaryVerticesView(2)
            compare(fieldOf(dialog, 0).text, "1000 " + Units.length.name + " (" + (ends[0][0] + ends[1][0]) / 2 + ", "
                    + (ends[0][1] + ends[1][1]) / 2 + ")")
            mouseClick(buttonOf(rowOf(dialog, 0), dialog.removeText))
            compare(dialog.model.count, 1)
            verify(dialog.model.get(0).virgin)
            tryVerify(function() {
                var row = listOf(dialog).itemAtIndex(0)
                return row !== null && Find.textInput(row).text === "..."
            })
            closeDialog(dialog)
            compare(geometry.boundaryColumns[2], [])
        }

        function test_clearAllAndReset() {
            var geometry = rectangle()
            geometry.setBoundaryColumns(2, [0.25, 0.5])
            var dialog = openDialog(geometry, 2)
            mouseClick(buttonOf(dialog.contentItem, "Alle löschen"))
            compare(dialog.model.count, 1)
            verify(dialog.model.get(0).virgin)
            mouseClick(buttonOf(dialog.contentItem, "Zurücksetzen"))
            compare(dialog.positions(), [0.25, 0.5])
            closeDialog(dialog)
            compare(geometry.boundaryColumns[2], [0.25, 0.5])
        }

        function test_editWithoutBoundaryDoesNothing() {
            var geometry = rectangle()
            var dialog = createTemporaryObject(dialogComponent, root, { geometry: geometry })
            dialog.edit(-1)
            verify(!dialog.visible)
            compare(dialog.boundaryNum, -1)
            compare(dialog.model.count, 0)
        }

        function save(shown, file) {
            var saved = false
            verify(shown.grabToImage(function(result) { saved = result.saveToFile(file) }))
            tryVerify(function() { return saved }, 5000, file)
        }

        function labelStartingWith(parent, text) {
            return Find.item(parent, function(child) {
                return typeof child.text === "string" && child.text.indexOf(text) === 0
            })
        }

        // Both blocks, then the dialog of the rectangular balcony's front boundary
        // with three columns over them.
        function test_screenshot() {
            var geometry = rectangle({ withExtLeft: true })
            geometry.setBoundaryColumns(2, [0.2, 0.45, 0.8])
            var dialog = createTemporaryObject(dialogComponent, root, { geometry: geometry, x: 300, y: 190 })
            var rectangular = block(rectangularBlockComponent, { x: 0, y: 0, geometry: geometry,
                                                                 extensions: [true, true, false],
                                                                 boundaryColumnVisibility: [true, true, true, false] })
            rectangular.columnsRequested.connect(dialog.edit)
            var lShape = createTemporaryObject(lShapeComponent, root, { withExtRight: true })
            block(lShapedBlockComponent, { x: 505, y: 0, geometry: lShape,
                                           boundaryColumnVisibility: [true, true, true, true] })
            var contents = root.Window.window.contentItem
            save(contents, "GeometryBlocks.png")
            mouseClick(Find.item(rectangular, function(child) { return child.number === 2 && child.visible }))
            tryVerify(function() { return dialog.opened })
            compare(dialog.boundaryNum, 2)
            compare(dialog.model.count, 3)
            // Each run length with its point shows whole in its field.
            for (var row = 0; row < 3; ++row) {
                var field = fieldOf(dialog, row)
                verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding, field.text)
            }
            compare(fieldOf(dialog, 2).text, "1840 " + Units.length.name + " (1540, 1000)")
            // The end points' labels stand side by side without touching.
            var start = labelStartingWith(dialog.contentItem, "Start (")
            var end = labelStartingWith(dialog.contentItem, "Ende (")
            var startRight = start.mapToItem(dialog.contentItem, start.contentWidth, 0).x
            var endLeft = end.mapToItem(dialog.contentItem, end.width - end.contentWidth, 0).x
            verify(startRight < endLeft, startRight + " < " + endLeft)
            save(contents, "BoundaryColumns.png")
            dialog.close()
        }
    }
}
