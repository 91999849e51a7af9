import QtQuick 2.12
import QtQuick.Window 2.2
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/blocks"
import "qrc:/components/design"
import "qrc:/data"
import "../components/Find.js" as Find

// The result blocks of the rectangular page after a real calculation of its
// default slab: plots, list, sketches and rib distances, and a choice in the
// list that the other blocks follow.
TestCase {
    id: root

    name: "ResultBlocks"
    when: windowShown
    visible: true
    width: 1400
    height: 1300

    // The rectangular page's objects with its default slab (2000 x 1000 mm,
    // 200 mm thick, 150 mm ribs, default loads).
    Component {
        id: slabComponent

        QtObject {
            id: slab

            property Calculator calculator: Calculator { geometricBoundaries: 4 }
            property CalculationParameters parameters: CalculationParameters {
                useDefaultStiffnesses: false
                springStiffness: 250000
                rotationStiffness: 10000
                columnStiffness: 400000
            }
            property RectangularGeometry geometry: RectangularGeometry {
                balconyType: 0
                length1: 2000
                width1: 1000
                thicknessIn: 200
                thicknessOut: 200
                thicknessPlate: 200
                connType: "PP"
                suppWidth: 200
            }
            property Material material: Material {
                eModulConcrete: 30000
                yieldStressConcrete: 13.33
                avgTensileStrengthConcrete: 2.2
                yieldStressSteel: 435
            }
            property BalconyLoad loads: BalconyLoad {
                numBoundaries: 4
                deadWeight: 2500
                coverWeight: 1
                liveLoad: 3
                loadedBoundary: [false, true, true, true]
            }
            property ConnectorSettings settings: ConnectorSettings {
                outside: true
                thickness: 80
                height: 200
                profileDist: 150
                profileDistAlt: 130
            }
            property ConnectorIntervalsContainer ciContainer: ConnectorIntervalsContainer { numBoundaries: 1 }
            property SupportReactions reactions: SupportReactions { numBoundaries: 1 }
            property ConnectorResultsContainer results: ConnectorResultsContainer { numBoundaries: 1 }
            property ConnectorResultsContainer resultsRVF: ConnectorResultsContainer { numBoundaries: 1; isRVF: true }
            property ConnectorIntervals intervals0: ConnectorIntervals {
                boundaryID: 0
                boundaryLength: 2000
                active: true
                defaultRibHeight: 150
                connectorIntervalsContainer: slab.ciContainer
            }
            property ConnectorResults results0: ConnectorResults {
                boundaryID: 0
                active: true
                settings: slab.settings
                geometry: slab.geometry
                connectorResultsContainer: slab.results
                connectorResultsContainerRVF: slab.resultsRVF
            }

            function calculate() {
                intervals0.automatic(settings)
                results0.initialise(intervals0)
                intervals0.exportData()
                results0.exportData()
                var code = calculator.runRectangular(parameters, geometry, material, loads, settings, ciContainer,
                                                     reactions, results, resultsRVF)
                results0.importData(settings, intervals0)
                return code
            }
        }
    }

    Component {
        id: pageComponent

        Rectangle {
            property QtObject slab
            readonly property alias reactionsView: reactionsView
            readonly property alias list: list
            readonly property alias sketches: sketches
            readonly property alias ribs: ribs

            width: 1400
            height: 1300
            color: "white"

            Column {
                width: 660

                SupportReactionsView {
                    id: reactionsView

                    width: parent.width
                    computed: true
                    geometry: slab.geometry
                    supportReactions: slab.reactions
                    connectorIntervalList: [slab.intervals0]
                    connectorResultList: [slab.results0]
                    boundaryLabels: ["Rand 4", "", "", ""]
                    active: [true, false, false, false]
                }
                ConnectorList {
                    id: list

                    width: parent.width
                    computed: true
                    calculationFailed: false
                    geometry: slab.geometry
                    connectorSettings: slab.settings
                    connectorIntervalList: [slab.intervals0]
                    connectorResultList: [slab.results0]
                    onConnectorsChanged: {
                        sketches.update()
                        ribs.update()
                    }
                }
            }
            Column {
                x: 680
                width: 700

                SketchesView {
                    id: sketches

                    width: parent.width
                    connectors: list.connectorList
                }
                RibDistancesView {
                    id: ribs

                    width: parent.width
                    connectors: list.connectorList
                    connectorIntervals: [slab.intervals0]
                    boundaryHeight: slab.geometry.thicknessIn
                    boundarySequence: [0]
                    boundaryLabels: ["Rand 4"]
                }
            }
        }
    }

    property var created: []

    // The page goes before the objects it shows.
    function cleanup() {
        created.reverse().forEach(function(object) { object.destroy() })
        created = []
    }

    function calculatedPage() {
        var slab = slabComponent.createObject(root)
        created.push(slab)
        compare(slab.calculate(), Calculator.SUCCESS)
        var page = pageComponent.createObject(root, { slab: slab })
        created.push(page)
        page.list.initialise()
        return page
    }

    function rowItem(list, index) {
        var found = null
        tryVerify(function() {
            found = Find.item(list.table.contentItem, function(c) { return c.objectName === "row" + index })
            return found !== null
        }, 5000, "row " + index + " of the table made")
        return found
    }

    function test_calculatedDefaultLayout() {
        var page = calculatedPage()
        compare(page.list.connectorList.count, page.slab.intervals0.count)
        compare(page.sketches.connectorListModel.count, 1)
        compare(page.ribs.entries.count, 1)
        var plot = page.reactionsView.exporter.forces.bottom
        tryVerify(function() { return plot.graph.qMinReal < 0 }, 5000, "the bottom plot shows the negative reactions")
        verify(plot.graph.qMinPlot < plot.graph.qMinReal, "the capacity box reaches beyond the reactions")
        // A frame asked for: with nothing changed since the last, none would
        // come, and the wait take its whole time.
        root.Window.window.update()
        waitForRendering(page)
        var saved = false
        page.grabToImage(function(result) { saved = result.saveToFile("ResultBlocks.png") })
        tryVerify(function() { return saved }, 5000, "ResultBlocks.png saved")
    }

    function test_aChoiceIsFollowed() {
        var page = calculatedPage()
        var plot = page.reactionsView.exporter.forces.bottom
        tryVerify(function() { return plot.graph.qMinPlot < 0 }, 5000, "the bottom plot drawn with its negative range")
        var before = plot.graph.qMinPlot
        var ribsBefore = page.list.connectorList.get(0).ribs
        var box = Find.item(rowItem(page.list, 0), function(c) { return c.objectName === "ribs" })
        verify(box.count > 1, "alternatives to choose from")
        mouseClick(box)
        tryVerify(function() { return box.popup.opened }, 5000, "the rib height's list opened")
        mouseClick(box.popup.contentItem.itemAtIndex(box.count - 1))
        tryVerify(function() { return !box.popup.visible }, 5000, "the rib height's list closed")
        compare(page.list.connectorList.get(0).ribs, page.slab.results0.ribNumbers[0][box.count - 1])
        verify(page.list.connectorList.get(0).ribs > ribsBefore, "more ribs than before")
        tryVerify(function() { return plot.graph.qMinPlot < before }, 5000, "the plot shows the larger capacity")
        compare(page.sketches.connectorListModel.count, 1, "the rib number does not change the sketch")
        // A bent lower chord is another kind of connector with a sketch of its own.
        var chord = Find.item(rowItem(page.list, 1), function(c) { return c.objectName === "lowerChord" })
        compare(chord.count, 2)
        mouseClick(chord)
        tryVerify(function() { return chord.popup.opened }, 5000, "the lower chord's list opened")
        mouseClick(chord.popup.contentItem.itemAtIndex(1))
        tryVerify(function() { return !chord.popup.visible }, 5000, "the lower chord's list closed")
        verify(page.list.connectorList.get(1).flags[Connector.BENT], "the second connector bent")
        compare(page.sketches.connectorListModel.count, 2)
        compare(page.sketches.connectorListModel.get(1).infos[Connector.SKETCH], "102")
    }
}
