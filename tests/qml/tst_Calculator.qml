import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0

// The calculator as a balcony page declares and calls it.
TestCase {
    id: root

    name: "Calculator"

    Component { id: calculatorComponent; Calculator {} }

    // The rectangular balcony page's objects with its default inputs.
    Component {
        id: pageComponent
        QtObject {
            property CalculationParameters parameters: CalculationParameters {}
            property RectangularGeometry geometry: RectangularGeometry {
                length1: 2000; width1: 1000
                thicknessIn: 200; thicknessOut: 200; thicknessPlate: 200
                connType: "PP"; suppWidth: 200
            }
            property Material material: Material {
                eModulConcrete: 30000; yieldStressConcrete: 13.33
                avgTensileStrengthConcrete: 2.2; yieldStressSteel: 435
            }
            property BalconyLoad loads: BalconyLoad {
                numBoundaries: 4; loadedBoundary: [false, true, true, true]
                deadWeight: 2500; coverWeight: 1; liveLoad: 3
            }
            property ConnectorSettings settings: ConnectorSettings {
                outside: true; thickness: 80; height: 200; profileDist: 150
            }
            property ConnectorIntervalsContainer intervals: ConnectorIntervalsContainer { numBoundaries: 1 }
            property SupportReactions reactions: SupportReactions { numBoundaries: 1 }
            property ConnectorResultsContainer results: ConnectorResultsContainer { numBoundaries: 1 }
            property ConnectorResultsContainer resultsRVF: ConnectorResultsContainer {
                numBoundaries: 1; isRVF: true
            }

            function prepare() {
                intervals.setLengths(0, [1000, 1000])
                intervals.setTypes(0, ["MV", "MV"])
                intervals.setAlts(0, [false, false])
                intervals.setRibHeights(0, [150, 150])
                for (var container of [results, resultsRVF]) {
                    container.setRibNumbers(0, [0, 0])
                    container.setCapacities(0, [0, 0])
                }
            }

            function run(calculator) {
                return calculator.runRectangular(parameters, geometry, material, loads, settings, intervals,
                                                 reactions, results, resultsRVF)
            }
        }
    }

    function test_statusCodes() {
        compare(Calculator.SUCCESS, 0)
        compare(Calculator.ERROR_SOLVER, -1)
        compare(Calculator.ERROR_BOUNDARY_TYPE, -10)
        compare(Calculator.ERROR_RIGID_BODY, -100)
        compare(Calculator.ERROR_STORAGE, -1000)
        compare(Calculator.ERROR_CAPACITY, -10000)
    }

    function test_defaults() {
        var calculator = createTemporaryObject(calculatorComponent, root)
        compare(calculator.geometricBoundaries, 0)
        compare(calculator.meshSize, 0.15)
        compare(calculator.nu, 0.2)
        compare(calculator.debug, false)
        compare(calculator.debugFile, "")
    }

    function test_aFreshCalculatorRefusesWithoutThrowing() {
        var calculator = createTemporaryObject(calculatorComponent, root)
        var page = createTemporaryObject(pageComponent, root)
        page.prepare()
        ignoreWarning("Calculator: Calculator for wrong number of boundaries called (0 != 4")
        compare(page.run(calculator), Calculator.ERROR_SOLVER)
        compare(page.results.getRibNumbers(0), [0, 0])
    }

    function test_theDefaultPageCalculates() {
        var calculator = createTemporaryObject(calculatorComponent, root, { geometricBoundaries: 4 })
        var page = createTemporaryObject(pageComponent, root)
        page.prepare()
        compare(page.run(calculator), Calculator.SUCCESS)
        compare(page.results.getRibNumbers(0), [2, 2])
        compare(page.resultsRVF.getRibNumbers(0), [2, 2])
        verify(page.reactions.getQ(0).length > 0, "reactions along boundary 0")
        verify(!page.results.hasFailed(), "no interval failed")
    }
}
