import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/settings"
import "qrc:/blocks"
import "qrc:/pages"
import QuarixTest 1.0
import "../components/Find.js" as Find

// The side view next to the general and load blocks and a stand-in of the
// connection block, driven as a user drives them: clicking the connector,
// typing values on the drawing, choosing the insulation under the connector.
// The grab of all blocks ("PP", level change up, connector outside and
// hovered) is saved as SideView.png and the report picture as
// SideViewExport.png in the working folder for the developer to look at.
Item {
    id: root

    width: 1140
    height: 860

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: pageComponent

        Row {
            property alias general: general
            property alias loadBlock: loadBlock
            property alias connection: connection
            property alias view: view
            property alias project: project
            property alias material: material
            property alias geometry: geometry
            property alias loads: loads
            property alias settings: settings

            spacing: 10

            Project {
                id: project
            }
            Material {
                id: material
            }
            RectangularGeometry {
                id: geometry

                connType: "PP"
                connUpDown: 0
                thicknessIn: 200
                thicknessOut: 200
                thicknessPlate: 220
                levelChange: 0
                suppWidth: 250
            }
            BalconyLoad {
                id: loads

                numBoundaries: 4
                deadWeight: 2500
                coverWeight: 1.5
                liveLoad: 4
                loadedBoundary: [false, true, true, true]
            }
            ConnectorSettings {
                id: settings

                height: 200
            }

            Column {
                spacing: 10

                GeneralDataInput {
                    id: general

                    width: 510
                    project: project
                    material: material
                    connectorSettings: settings
                    twinFocus: twins.drawing
                    onFocusMoved: twins.boxMoved(key, focused)
                }
                BalconyLoadSettings {
                    id: loadBlock

                    width: 510
                    loads: loads
                    boundaryMap: [3, 2, 1, 0]
                    twinFocus: twins.drawing
                    onFocusMoved: twins.boxMoved(key, focused)
                }
                ConnectionStandIn {
                    id: connection

                    geometry: geometry
                    twinFocus: twins.drawing
                    onFocusMoved: twins.boxMoved(key, focused)
                }
            }

            // Wired as the balcony pages wire it.
            BalconySideView {
                id: view

                width: 600
                geometry: geometry
                loads: loads
                connectorSettings: settings
                vaulted: connection.vaulted
                freeEdgeSet: connection.freeEdgeSet
                twinFocus: twins.box
                onFocusMoved: twins.drawingMoved(key, focused)
                onTyped: {
                    if (!connection.take(key, value))
                        loadBlock.take(key, value)
                }
            }

            FocusTwins {
                id: twins
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: imageComponent
        Image {}
    }

    TestCase {
        name: "BalconySideView"
        when: windowShown

        property var page
        property var view

        function init() {
            ConsoleLog.clear()
            page = createTemporaryObject(pageComponent, root)
            verify(page !== null, "the page stand-in made")
            view = page.view
            view.plot.requestPaint()
            tryVerify(function() { return view.drawing.connectorRect[2] > 0 }, 5000, "the section is painted")
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        function repainted() {
            var before = view.drawing.connectorRect
            view.plot.requestPaint()
            tryVerify(function() { return view.drawing.connectorRect !== before }, 5000, "repainted")
        }

        function connectorCentre() {
            var rect = view.drawing.connectorRect
            return [rect[0] + rect[2] / 2, rect[1] + rect[3] / 2]
        }

        // Clicks a value on the drawing and types text into its field.
        function typeOnDrawing(text, typed) {
            verify(text.visible, "the value shows on the drawing")
            mouseClick(text)
            tryVerify(function() { return text.poppedUp }, 5000, "the value's field popped up on the drawing")
            var field = Find.item(view.Overlay.overlay, function(child) {
                return child.acceptableInput !== undefined && child.activeFocus
            })
            verify(field !== null, "the field found")
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed.charAt(i))
            keyClick(Qt.Key_Return)
            return field
        }

        function local(number) {
            return Number(number).toLocaleString(Qt.locale(), "f", 1)
        }

        function test_drawnLabelsFollowTheLanguage_data() {
            return [
                { tag: "German", language: "", colon: ":" },
                { tag: "French", language: "fr_fr", colon: "\u00a0:" }
            ]
        }

        // The colon after a drawn symbol and the density's unit follow the
        // language's typography, made as the program makes them: with the
        // catalogue in force.
        function test_drawnLabelsFollowTheLanguage(data) {
            if (data.language !== "")
                verify(Catalogue.install(data.language), "the catalogue installed")
            var made = createTemporaryObject(pageComponent, root)
            made.view.plot.requestPaint()
            tryVerify(function() { return made.view.drawing.weightText !== "" }, 5000, "the density drawn")
            Catalogue.remove()
            compare(made.view.drawing.weightText, "\u03c1" + data.colon + " 2500\u00a0kg/m\u00b3")
            compare(made.view.liveLoadInput.prefix, Symbols.liveLoad + data.colon)
            compare(made.view.coverWeightInput.prefix, Symbols.coverWeight + data.colon)
        }

        function test_loadValuesKeepClearOfTheArrows_data() {
            return [
                { tag: "3.00", liveLoad: 3 },
                { tag: "100.00", liveLoad: 100 },
                { tag: "the largest allowed", liveLoad: Limits.surfaceLoad.max, coverWeight: Limits.surfaceLoad.max }
            ]
        }

        // Each value beside the rows of arrows, the density's text among
        // them, lies clear of both rows, however many digits it has.
        function test_loadValuesKeepClearOfTheArrows(data) {
            page.loads.liveLoad = data.liveLoad
            if (data.coverWeight !== undefined)
                page.loads.coverWeight = data.coverWeight
            repainted()
            var drawing = view.drawing
            function itemBox(item) {
                var corner = item.mapToItem(view.plot, 0, 0)
                return [corner.x, corner.y, item.width, item.height]
            }
            function meet(a, b) {
                return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3]
            }
            var labels = { "live load": itemBox(view.liveLoadInput), "floor build-up": itemBox(view.coverWeightInput),
                           "density": drawing.weightBox }
            var arrows = { "live-load arrows": drawing.liveLoadBox, "floor build-up arrows": drawing.deadLoadBox }
            Object.keys(labels).forEach(function(label) {
                verify(labels[label][2] > 0, label + " has a box")
                Object.keys(arrows).forEach(function(row) {
                    verify(!meet(labels[label], arrows[row]),
                           label + " " + JSON.stringify(labels[label]) + " meets the " + row + " "
                           + JSON.stringify(arrows[row]))
                })
            })
        }

        function test_twoClicksOnTheConnectorRestoreItsPlace() {
            var changed = spy(view, "dataChanged")
            var centre = connectorCentre()
            mouseClick(view.plot, centre[0], centre[1])
            verify(page.settings.outside, "the connector set outside")
            tryVerify(function() { return view.drawing.connectorRect[0] + view.drawing.connectorRect[2] / 2 < centre[0] }, 5000,
                      "the connector drawn left of where it stood, outside")
            var moved = connectorCentre()
            mouseClick(view.plot, moved[0], moved[1])
            verify(!page.settings.outside, "the connector set inside")
            compare(changed.count, 2)
        }

        function test_aClickBesideTheConnectorChangesNothing() {
            var changed = spy(view, "dataChanged")
            var rect = view.drawing.connectorRect
            mouseClick(view.plot, rect[0] - 2, rect[1] + 10)
            verify(!page.settings.outside, "the connector still inside")
            compare(changed.count, 0)
        }

        // Over the connector it is outlined with an arrow to where a click moves it.
        function test_hoveringTheConnectorOutlinesIt() {
            var outline = Find.item(view, function(child) { return child.border !== undefined && child.border.width === 2 })
            verify(outline !== null, "the outline found")
            verify(!outline.visible, "no outline before the mouse comes")
            var centre = connectorCentre()
            mouseMove(view.plot, centre[0], centre[1])
            tryVerify(function() { return outline.visible }, 5000, "the connector's outline shows under the mouse")
            compare(outline.x, view.drawing.connectorRect[0])
            compare(outline.width, view.drawing.connectorRect[2])
            mouseMove(view.plot, 5, 5)
            tryVerify(function() { return !outline.visible }, 5000, "the connector's outline gone with the mouse")
        }

        // Each value typed on the drawing reaches the geometry through the
        // connection block's handler.
        function test_valuesTypedOnTheDrawingWriteTheGeometry_data() {
            return [
                { tag: "inner thickness", input: "thickInInput", typed: "240", property: "thicknessIn" },
                { tag: "floor slab", input: "thickPlateInput", typed: "260", property: "thicknessPlate" }
            ]
        }

        function test_valuesTypedOnTheDrawingWriteTheGeometry(data) {
            var changed = spy(page.connection, "dataChanged")
            typeOnDrawing(view[data.input], data.typed)
            compare(page.geometry[data.property], Number(data.typed))
            compare(changed.count, 1)
            compare(view[data.input].value, Number(data.typed))
        }

        // Typed on the drawing, the outer thickness checks the connection block's box.
        function test_theOuterThicknessChecksItsBox() {
            page.connection.thickOutChoice.checked = true
            verify(view.thickOutInput.visible, "the free edge's thickness shows on the drawing")
            page.connection.thickOutChoice.checked = false
            view.vaulted = true
            typeOnDrawing(view.thickOutInput, "280")
            compare(page.geometry.thicknessOut, 280)
            verify(page.connection.thickOutChoice.checked, "the thickness at the free edge switched on")
        }

        // The level change and support width show with a level change only.
        function test_levelChangeValuesShowWithALevelChange() {
            verify(!view.levelChangeInput.visible, "no level change on the drawing")
            verify(!view.supportWidthInput.visible, "no support width on the drawing")
            page.geometry.connUpDown = 1
            verify(!view.levelChangeInput.visible, "a level change of 0")
            page.geometry.levelChange = 100
            verify(view.levelChangeInput.visible, "the level change shows on the drawing")
            verify(view.supportWidthInput.visible, "the support width shows on the drawing")
            repainted()
            typeOnDrawing(view.levelChangeInput, "150")
            compare(page.geometry.levelChange, 150)
        }

        // Input under the lower limit is refused; the limit is lower for a
        // simply supported connection.
        function test_theSupportWidthKeepsItsLowerLimit_data() {
            return [
                { tag: "clamped: 180 refused", simply: false, typed: "180", stored: 250 },
                { tag: "clamped: 200 accepted", simply: false, typed: "200", stored: 200 },
                { tag: "simply supported: 180 accepted", simply: true, typed: "180", stored: 180 },
                { tag: "simply supported: 140 refused", simply: true, typed: "140", stored: 250 }
            ]
        }

        function test_theSupportWidthKeepsItsLowerLimit(data) {
            page.settings.simplySupported = data.simply
            page.geometry.connType = "PW"
            page.geometry.connUpDown = 1
            repainted()
            var field = typeOnDrawing(view.supportWidthInput, data.typed)
            compare(page.geometry.suppWidth, data.stored)
            if (view.supportWidthInput.poppedUp) {
                verify(Qt.colorEqual(field.color, DesignSettings.page.colors.invalid),
                       "the field in the invalid colour")
                keyClick(Qt.Key_Escape)
            }
        }

        // The load block's box follows and reports the change as its own.
        function test_theFloorBuildUpTypedOnTheDrawingReachesTheLoadBlock() {
            var loadBlockChanged = spy(page.loadBlock, "dataChanged")
            typeOnDrawing(view.coverWeightInput, local(2.5))
            compare(page.loads.coverWeight, 2.5)
            compare(page.loadBlock.coverWeightChoice.value, 2.5)
            compare(loadBlockChanged.count, 1)
            typeOnDrawing(view.liveLoadInput, local(3.5))
            compare(page.loads.liveLoad, 3.5)
            compare(page.loadBlock.liveLoadChoice.value, 3.5)
        }

        function test_insulationChosenUnderTheConnectorIsFollowedByTheGeneralBlock() {
            var choice = view.connectorThicknessChoice
            compare(choice.value, 80)
            var painted = spy(view.plot, "paint")
            var rebuilt = spy(page.general, "refreshConnectors")
            var generalChanged = spy(page.general, "dataChanged")
            mouseClick(choice)
            tryVerify(function() { return choice.poppedUp }, 5000, "the choice popped up on the drawing")
            var box = Find.comboBox(view.Overlay.overlay)
            verify(box !== null, "the box found")
            mouseClick(box)
            tryVerify(function() { return box.popup.opened }, 5000, "the choice's list opened")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(page.settings.thickness, 120)
            compare(page.general.insulationThicknessChoice.value, "120")
            tryVerify(function() { return painted.count > 0 }, 5000, "the view drew the new insulation")
            compare(rebuilt.count, 1)
            compare(generalChanged.count, 1)
            tryVerify(function() { return !choice.poppedUp }, 5000, "the choice on the drawing closed")
        }

        function test_theGeneralBlocksChoiceIsShownUnderTheConnector() {
            page.settings.thickness = 120
            compare(view.connectorThicknessChoice.value, 120)
            compare(view.connectorThicknessChoice.currentIndex, 1)
            compare(page.settings.thickness, 120)
        }

        // A value on the drawing is highlighted while its box in another
        // block has the focus.
        function test_theFocusOfAnotherBlockHighlightsTheValue_data() {
            return [
                { tag: "inner thickness", block: "connection", control: "thickInChoice", input: "thickInInput" },
                { tag: "floor slab", block: "connection", control: "thickPlateChoice", input: "thickPlateInput" },
                { tag: "floor build-up", block: "loadBlock", control: "coverWeightChoice", input: "coverWeightInput" },
                { tag: "live load", block: "loadBlock", control: "liveLoadChoice", input: "liveLoadInput" }
            ]
        }

        function test_theFocusOfAnotherBlockHighlightsTheValue(data) {
            var control = page[data.block][data.control]
            verify(!view[data.input].otherFocus, "the drawing's value not highlighted")
            var input = Find.spinBox(control).contentItem
            mouseClick(input, input.width - 5, input.height / 2)
            verify(control.spinBoxFocus, "the box holds the keyboard focus")
            verify(view[data.input].otherFocus, "the drawing's value highlighted")
        }

        function test_theInsulationFocusHighlightsTheChoiceUnderTheConnector() {
            verify(!view.connectorThicknessChoice.otherFocus, "the drawing's thickness not highlighted")
            var box = Find.comboBox(page.general.insulationThicknessChoice)
            mouseClick(box)
            verify(page.general.insulationThicknessChoice.comboBoxFocus, "the insulation choice holds the focus")
            verify(view.connectorThicknessChoice.otherFocus, "the drawing's thickness highlighted")
            keyClick(Qt.Key_Escape)
        }

        // The report picture: a PNG of the export size.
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
            compare(image.implicitHeight, 667)
        }

        // Samples of the report picture: walls, slab and connector cover a
        // good part of it, in their own colours.
        function test_theExportIsDrawn() {
            var colours = {}
            var painted = 0
            var samples = 0
            tryVerify(function() {
                var exporter = view.exporter
                var pixels = exporter.getContext("2d").getImageData(0, 0, exporter.width, exporter.height).data
                colours = {}
                painted = 0
                samples = 0
                for (var i = 0; i < pixels.length; i += 4 * 37) {
                    ++samples
                    if (pixels[i + 3] === 0)
                        continue
                    ++painted
                    colours[Qt.rgba(pixels[i] / 255, pixels[i + 1] / 255, pixels[i + 2] / 255, 1)] = true
                }
                return painted > 0
            }, 5000, "the export canvas is painted")
            verify(painted > samples / 10, painted + " of " + samples)
            verify(colours[DrawingSettings.wall.fill], "wall")
            verify(colours[DrawingSettings.concrete.fill], "slab")
        }

        function test_screenshot() {
            page.project.name = "Wohnanlage Süd"
            page.geometry.connUpDown = 1
            page.geometry.levelChange = 120
            page.settings.outside = true
            page.connection.thickOutChoice.checked = true
            page.geometry.thicknessOut = 180
            repainted()
            var centre = connectorCentre()
            mouseMove(view.plot, centre[0], centre[1])
            var saved = false
            root.grabToImage(function(result) { saved = result.saveToFile("SideView.png") })
            tryVerify(function() { return saved }, 5000, "SideView.png saved")
            tryVerify(function() { return view.exporter.save("SideViewExport.png") }, 5000,
                      "SideViewExport.png exported")
        }
    }
}
