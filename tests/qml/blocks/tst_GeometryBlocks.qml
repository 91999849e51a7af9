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
            verify(created !== null, "the block made")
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

        // What both blocks share, a row a shape: the boxes of its dimensions,
        // one of its overhangs (of the rectangular page's block, which offers
        // the left and right ones), the overhangs a page does not offer (a
        // loggia's block, which offers the front one; no L-shaped block
        // offers a left or a front one) with a file's length, the label the
        // load's message names it by and the corners a file's flag must
        // leave, and where its column buttons lead.
        function shapes() {
            return [
                { tag: "rectangular", component: rectangularBlockComponent, geometry: rectangleComponent,
                  extensions: [true, true, false],
                  dimensions: [{ line: "lengthChoice", property: "length1", typed: "2500" },
                               { line: "widthChoice", property: "width1", typed: "1200" }],
                  overhang: { line: "extRightChoice", property: "extRight", flag: "withExtRight" },
                  notOffered: { extensions: [false, false, true],
                                overhangs: [{ line: "extLeftChoice", flag: "withExtLeft", length: "extLeft",
                                              file: 350, named: "Überstand links ℓ<sub>L</sub>" },
                                            { line: "extRightChoice", flag: "withExtRight", length: "extRight",
                                              file: 250, named: "Überstand rechts ℓ<sub>R</sub>" }] },
                  corners: [false, false, false, false],
                  buttons: [{ number: 1, boundary: 3 }, { number: 3, boundary: 1 }] },
                { tag: "L-shaped", component: lShapedBlockComponent, geometry: lShapeComponent,
                  dimensions: [{ line: "length1Choice", property: "length1", typed: "2100" },
                               { line: "length2Choice", property: "length2", typed: "3100" },
                               { line: "width1Choice", property: "width1", typed: "1600" },
                               { line: "width2Choice", property: "width2", typed: "2600" }],
                  overhang: { line: "extBottomChoice", property: "extBottom", flag: "withExtBottom" },
                  notOffered: { overhangs: [{ flag: "withExtLeft", length: "extLeft", file: 350,
                                              named: "Überstand links ℓ<sub>L</sub>" },
                                            { flag: "withExtTop", length: "extTop", file: 400,
                                              named: "Überstand vorne b<sub>O</sub>" }] },
                  corners: [false, false, false, true, true, true],
                  buttons: [{ number: 4, boundary: 2 }, { number: 1, boundary: 5 }] }
            ]
        }

        // The block of the row's shape on a geometry made with properties;
        // extensions, where given, choose the rectangle's overhang inputs.
        function shapeBlock(data, properties, extensions) {
            var geometry = createTemporaryObject(data.geometry, root, properties || {})
            var blockProperties = { geometry: geometry }
            if (extensions || data.extensions)
                blockProperties.extensions = extensions || data.extensions
            return block(data.component, blockProperties)
        }

        function test_sharedTypedDimensionReachesTheGeometryWithItsSignals_data() {
            return shapes()
        }

        // A typed dimension is written, its intervals rebuilt before the page
        // hears of the change; the box tells of its focus and asks for the
        // plan, and it is highlighted while the plan shows its value.
        function test_sharedTypedDimensionReachesTheGeometryWithItsSignals(data) {
            data.dimensions.forEach(function(dimension) {
                var geometryBlock = shapeBlock(data)
                var log = recordSignals(geometryBlock)
                var topView = spy(geometryBlock, "topView")
                var focus = spy(geometryBlock, "focusMoved")
                var line = geometryBlock[dimension.line]
                compare(typeInto(line, dimension.typed), dimension.typed)
                compare(geometryBlock.geometry[dimension.property], Number(dimension.typed), dimension.property)
                compare(log, ["refreshConnectors", "dataChanged"], dimension.property)
                compare(topView.count, 1, "gaining focus asks for the top view")
                var moved = focus.signalArguments[0]
                compare([moved[0], moved[1]], [dimension.property, true], "the focus of " + dimension.property)
                verify(!line.otherFocus, dimension.property + " is not highlighted while the plan shows nothing")
                geometryBlock.twinFocus = dimension.property
                verify(line.otherFocus, dimension.property + " is highlighted while the plan shows it")
            })
        }

        function test_sharedDimensionSetOnTheGeometryIsShownAndReported_data() {
            return shapes()
        }

        // A dimension set on the geometry (a file, a drawing) shows and is
        // reported alike; beyond the box's range the box clamps and the
        // geometry follows once the box's binding has run.
        function test_sharedDimensionSetOnTheGeometryIsShownAndReported(data) {
            var dimension = data.dimensions[1]
            var geometryBlock = shapeBlock(data)
            var geometry = geometryBlock.geometry
            var line = geometryBlock[dimension.line]
            var log = recordSignals(geometryBlock)
            geometry[dimension.property] = Number(dimension.typed)
            compare(shownNumber(line), Number(dimension.typed))
            compare(log, ["refreshConnectors", "dataChanged"])
            geometry[dimension.property] = line.maximum + 3000
            compare(shownNumber(line), line.maximum)
            tryCompare(geometry, dimension.property, line.maximum)
        }

        function test_sharedOverhangValueReachesTheGeometry_data() {
            return shapes()
        }

        // An overhang's length changes no interval: the page hears of it alone.
        function test_sharedOverhangValueReachesTheGeometry(data) {
            var properties = {}
            properties[data.overhang.flag] = true
            var geometryBlock = shapeBlock(data, properties)
            var log = recordSignals(geometryBlock)
            compare(typeInto(geometryBlock[data.overhang.line], "500"), "500")
            compare(geometryBlock.geometry[data.overhang.property], 500)
            compare(log, ["dataChanged"])
        }

        function test_sharedOverhangNotOfferedIsSwitchedOffAndNamed_data() {
            return shapes()
        }

        // A file may switch on an overhang the page offers no input for:
        // while it is read, the hidden check box (where the block has one)
        // follows, but no corner opens or closes for a column and the page
        // hears of no edit. As the reading ends the overhang is switched off
        // and the load's message names it with the file's length.
        function test_sharedOverhangNotOfferedIsSwitchedOffAndNamed(data) {
            var overhangs = data.notOffered.overhangs
            var properties = { possibleCornerColumns: data.corners }
            overhangs.forEach(function(overhang) { properties[overhang.length] = overhang.file })
            var geometryBlock = shapeBlock(data, properties, data.notOffered.extensions)
            var geometry = geometryBlock.geometry
            var log = recordSignals(geometryBlock)
            var read = []
            LoadAdjustments.begin(geometryBlock)
            overhangs.forEach(function(overhang) {
                geometry[overhang.flag] = true
                var line = overhang.line ? geometryBlock[overhang.line] : null
                read.push({ hidden: line ? !line.visible : true, checked: line ? line.checked : true,
                            corners: geometry.possibleCornerColumns })
            })
            var edits = log.slice()
            var changes = LoadAdjustments.finish()
            overhangs.forEach(function(overhang, i) {
                verify(read[i].hidden, overhang.line + " is hidden")
                verify(read[i].checked, "the hidden check box follows the file's " + overhang.flag)
                compare(read[i].corners, data.corners, "the file's " + overhang.flag + " moves no corner")
                verify(!geometry[overhang.flag], overhang.flag + " switched off")
            })
            compare(edits, [], "no edit while the file is read")
            compare(changes.map(function(change) { return [change.label, change.from, change.to, change.own] }),
                    overhangs.map(function(overhang) { return [overhang.named, String(overhang.file), "0", true] }))
            compare(geometry.possibleCornerColumns, data.corners, "no corner moved")
        }

        function test_sharedColumnButtonOpensItsBoundary_data() {
            return shapes()
        }

        function test_sharedColumnButtonOpensItsBoundary(data) {
            var geometry = createTemporaryObject(data.geometry, root)
            var dialog = createTemporaryObject(dialogComponent, root, { geometry: geometry })
            var geometryBlock = block(data.component, { geometry: geometry,
                                                        boundaryColumnVisibility: [true, true, true, true] })
            geometryBlock.columnsRequested.connect(dialog.edit)
            data.buttons.forEach(function(pressed) {
                var button = Find.item(geometryBlock, function(child) {
                    return child.number === pressed.number && child.visible
                })
                verify(button !== null, "button " + pressed.number + " shows")
                mouseClick(button)
                tryVerify(function() { return dialog.opened }, 5000,
                          "the column dialog opened by button " + pressed.number)
                compare(dialog.boundaryNum, pressed.boundary, "button " + pressed.number)
                dialog.close()
                tryVerify(function() { return !dialog.visible }, 5000, "the column dialog closed")
            })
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
            verify(line.visible, "the overhang's line shows")
            mouseClick(Find.checkBox(line))
            verify(geometry[data.flag], "the overhang switched on")
            compare(geometry.possibleCornerColumns, data.after)
            compare(log, ["dataChanged"])
            mouseClick(Find.checkBox(line))
            verify(!geometry[data.flag], "the overhang switched off")
            compare(geometry.possibleCornerColumns, data.before)
            // A project file read with the overhang on switches the corner alike.
            geometry[data.flag] = true
            verify(line.checked, "the check box follows the file's flag")
            compare(geometry.possibleCornerColumns, data.after)
        }

        // The dialog of boundary 1 (corner 1 to corner 2, 1000 mm) of a
        // 2000 x 1000 rectangular balcony.
        function openDialog(geometry, boundary) {
            var dialog = createTemporaryObject(dialogComponent, root, { geometry: geometry })
            dialog.edit(boundary)
            tryVerify(function() { return dialog.opened }, 5000, "the column dialog opened")
            return dialog
        }

        function listOf(dialog) {
            return Find.item(dialog.contentItem, function(child) { return child.itemAtIndex !== undefined })
        }

        // The list creates its rows when it is next laid out.
        function rowOf(dialog, row) {
            var list = listOf(dialog)
            tryVerify(function() { return list.itemAtIndex(row) !== null }, 5000, "row " + row)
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
            tryVerify(function() { return !dialog.visible }, 5000, "the column dialog closed")
        }

        // Types text over what the row's field holds.
        function enterRunLength(dialog, row, text) {
            var field = fieldOf(dialog, row)
            mouseClick(field)
            verify(field.activeFocus, "the field holds the keyboard focus")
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
            verify(dialog.model.get(0).virgin, "the one row empty")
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
            verify(!field.activeFocus, "the field left the focus")
            verify(buttonOf(rowOf(dialog, 0), dialog.insertText).activeFocus, "Return moves on to the insert button")
            var end = geometry.getBoundaryVerticesView(1)[1]
            compare(field.text, "1000\u00a0" + Units.length.name + " (" + end[0] + ", " + end[1] + ")")
            compare(dialog.model.get(0).pos, 1)
            closeDialog(dialog)
            compare(changed.count, 1)
            compare(corners.count, 1, "the plan learns of the new corner column")
            compare(geometry.cornerColumns, [false, false, true, false])
            compare(geometry.boundaryColumns[1], [])
            dialog.edit(1)
            tryVerify(function() { return dialog.opened }, 5000, "the column dialog opened")
            compare(dialog.model.count, 1)
            compare(fieldOf(dialog, 0).text, "1000\u00a0" + Units.length.name + " (" + end[0] + ", " + end[1] + ")")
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
            verify(dialog.model.get(1).virgin, "the new row empty")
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
            var shownBefore = dialog.notice.timesShown
            enterRunLength(dialog, 2, data.typed)
            if (data.told === "") {
                compare(dialog.notice.timesShown, shownBefore, dialog.notice.text)
                compare(dialog.positions().length, 3)
            } else {
                tryVerify(function() { return dialog.notice.timesShown > shownBefore }, 5000, "the dialog's notice shown")
                compare(dialog.notice.text, data.told)
                compare(dialog.positions(), [0.25, 1.0])
                verify(dialog.model.get(2).virgin, "the refused row stays empty")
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
            var shownBefore = dialog.notice.timesShown
            enterRunLength(dialog, 0, "1000")
            tryVerify(function() { return dialog.notice.timesShown > shownBefore }, 5000, "the dialog's notice shown")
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
            compare(fieldOf(dialog, 0).text, "1000\u00a0" + Units.length.name + " (" + (ends[0][0] + ends[1][0]) / 2 + ", "
                    + (ends[0][1] + ends[1][1]) / 2 + ")")
            mouseClick(buttonOf(rowOf(dialog, 0), dialog.removeText))
            compare(dialog.model.count, 1)
            verify(dialog.model.get(0).virgin, "the one row left empty")
            tryVerify(function() {
                var row = listOf(dialog).itemAtIndex(0)
                return row !== null && Find.textInput(row).text === "..."
            }, 5000, "the emptied row shows ...")
            closeDialog(dialog)
            compare(geometry.boundaryColumns[2], [])
        }

        function test_clearAllAndReset() {
            var geometry = rectangle()
            geometry.setBoundaryColumns(2, [0.25, 0.5])
            var dialog = openDialog(geometry, 2)
            mouseClick(buttonOf(dialog.contentItem, "Alle löschen"))
            compare(dialog.model.count, 1)
            verify(dialog.model.get(0).virgin, "the one row empty")
            mouseClick(buttonOf(dialog.contentItem, "Zurücksetzen"))
            compare(dialog.positions(), [0.25, 0.5])
            closeDialog(dialog)
            compare(geometry.boundaryColumns[2], [0.25, 0.5])
        }

        function test_editWithoutBoundaryDoesNothing() {
            var geometry = rectangle()
            var dialog = createTemporaryObject(dialogComponent, root, { geometry: geometry })
            dialog.edit(-1)
            verify(!dialog.visible, "the dialog not shown")
            compare(dialog.boundaryNum, -1)
            compare(dialog.model.count, 0)
        }

        function save(shown, file) {
            var saved = false
            verify(shown.grabToImage(function(result) { saved = result.saveToFile(file) }), "the grab started")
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
            tryVerify(function() { return dialog.opened }, 5000, "the column dialog opened by button 2")
            compare(dialog.boundaryNum, 2)
            compare(dialog.model.count, 3)
            // Each run length with its point shows whole in its field.
            for (var row = 0; row < 3; ++row) {
                var field = fieldOf(dialog, row)
                verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding, field.text)
            }
            compare(fieldOf(dialog, 2).text, "1840\u00a0" + Units.length.name + " (1540, 1000)")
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
