import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "qrc:/components/design"
import "qrc:/data"

// The results of one boundary as the page shows them, filled the way the
// calculation fills the two containers. Resistances per rib: 2 kNm and 3 kN.
Item {
    id: root

    ResultsFiller { id: filler }

    Component {
        id: settingsComponent
        ConnectorSettings { profileDist: 150; profileDistAlt: 130; thickness: 80 }
    }
    Component {
        id: containerComponent
        ConnectorResultsContainer { numBoundaries: 2 }
    }
    Component {
        id: intervalsComponent
        ConnectorIntervals { defaultRibHeight: 150 }
    }
    Component {
        id: geometryComponent
        RectangularGeometry { thicknessIn: 200; thicknessPlate: 200; suppWidth: 200; connType: "PP" }
    }
    Component {
        id: resultsComponent
        ConnectorResults { boundaryID: 1 }
    }

    TestCase {
        name: "ConnectorResults"

        property var settings
        property var container
        property var containerRVF
        property var intervals
        property var geometry

        function init() {
            settings = createTemporaryObject(settingsComponent, root)
            container = createTemporaryObject(containerComponent, root)
            containerRVF = createTemporaryObject(containerComponent, root, { isRVF: true })
            intervals = createTemporaryObject(intervalsComponent, root)
            geometry = createTemporaryObject(geometryComponent, root)
        }

        function results(values) {
            var properties = { settings: settings, connectorResultsContainer: container,
                               connectorResultsContainerRVF: containerRVF, geometry: geometry }
            return createTemporaryObject(resultsComponent, root, Object.assign(properties, values || {}))
        }

        // Intervals of the given lengths (mm) and type, sized in both containers; rib factors are
        // stored for the intervals given (RVF: twice the factor).
        function calculated(entry, lengths, type, ribHeight, ribFactors) {
            intervals.initialise(lengths, lengths.map(function () { return type }),
                                 lengths.map(function () { return ribHeight !== 150 }),
                                 lengths.map(function () { return ribHeight }))
            entry.initialise(intervals)
            entry.exportData()
            for (var i = 0; i < ribFactors.length; ++i) {
                filler.setResult(container, 1, i, lengths[i] / 1000, ribFactors[i], 2000, 3000, -4000, -5000, settings)
                filler.setResult(containerRVF, 1, i, lengths[i] / 1000, 2 * ribFactors[i], 2000, 3000, -4000, -5000,
                                 settings)
            }
            entry.importData(settings, intervals)
        }

        function compareNumbers(actual, expected, text) {
            compare(actual.length, expected.length, text + ": " + actual)
            for (var i = 0; i < expected.length; ++i)
                fuzzyCompare(actual[i], expected[i], 0.005, text + " " + i)
        }

        function test_initialiseOffersEveryRibNumber() {
            var entry = results()
            intervals.initialise([80, 1000, 500, 300, 1000], ["CORNER", "MV", "V", "V", "V"],
                                 [false, false, false, false, false], [0, 150, 150, 150, 150])
            entry.initialise(intervals)
            compare(entry.ribNumbers, [[0], [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], [1, 2, 3, 4, 5], [1, 2, 3],
                                       [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]])
            compare(entry.capacities[3], [0, 0, 0])
            compare(entry.ribNumbersV12, [[], [1, 2, 3, 4, 5], [5], [3], [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]])
            compare(entry.uGurt, ["X", "X", "X", "X", "X"])
            compare(entry.selected, [0, 0, 0, 0, 0])
        }

        // Rows: length (mm), rib factor; shown rib numbers, utilisations (%), moment resistances (kNm).
        function test_importData_data() {
            return [
                { tag: "full, 3 ribs at 0.9", length: 1000, factor: 2.7,
                  ribs: [3, 4, 5, 6, 7, 8, 9, 10], utilisations: [90, 67.5, 54, 45, 38.57, 33.75, 30, 27],
                  moments: [6, 8, 10, 12, 14, 16, 18, 20], failed: [] },
                { tag: "full, 11 ribs failed", length: 1000, factor: 10.5,
                  ribs: [11], utilisations: [100 * (10.5 / 11) / 10 * 11], moments: [20], failed: [1] },
                { tag: "half, 6 ribs in QX", length: 500, factor: 2.4,
                  ribs: [3, 4], utilisations: [80, 60], moments: [6, 8], failed: [] },
                { tag: "half, 2 ribs at 0.4 in QX", length: 500, factor: 0.4,
                  ribs: [2, 3, 4], utilisations: [20, 13.333, 10], moments: [4, 6, 8], failed: [] },
                { tag: "other length", length: 300, factor: 1.5,
                  ribs: [3], utilisations: [50], moments: [6], failed: [] }
            ]
        }

        // The failing interval sits second, behind a loaded full one.
        function test_importData(data) {
            var entry = results()
            calculated(entry, [1000, data.length], "V", 150, [1.2, data.factor])
            compare(entry.ribNumbers[1], data.ribs)
            compareNumbers(entry.capacities[1], data.utilisations, "utilisations")
            compareNumbers(entry.maxMoments[1], data.moments, "moments")
            compareNumbers(entry.maxForces[1], data.moments.map(function (m) { return 1.5 * m }), "forces")
            compare(entry.failed, data.failed)
            compare(entry.ribNumbers[0], [2, 3, 4, 5, 6, 7, 8, 9, 10])
            fuzzyCompare(entry.moments[1], -4, 1e-9)
            fuzzyCompare(entry.forces[1], -5, 1e-9)
        }

        // The alternatives written into the containers, as before a save, read back as they were: a
        // failed interval shows the utilisation of its largest connector, yet stores its own.
        function test_alternativesSurviveExportAndImport_data() {
            return [
                { tag: "half lengths", lengths: [500, 500], factors: [0.4, 2.4], ribs: [[2, 3, 4], [3, 4]],
                  storedRibs: [4, 6], storedCapacities: [0.2, 0.8] },
                { tag: "a failed full length", lengths: [1000, 1000], factors: [1.2, 10.5],
                  ribs: [[2, 3, 4, 5, 6, 7, 8, 9, 10], [11]], storedRibs: [2, 11], storedCapacities: [0.6, 10.5 / 11] }
            ]
        }

        function test_alternativesSurviveExportAndImport(data) {
            var entry = results()
            calculated(entry, data.lengths, "V", 150, data.factors)
            compare(entry.ribNumbers, data.ribs)
            var before = [entry.capacities, entry.maxMoments, entry.maxForces]
            entry.exportData()
            compare(container.getRibNumbers(1), data.storedRibs)
            compareNumbers(container.getCapacities(1), data.storedCapacities, "capacities")
            entry.importData(settings, intervals)
            compare(entry.ribNumbers, data.ribs)
            var after = [entry.capacities, entry.maxMoments, entry.maxForces]
            for (var list = 0; list < before.length; ++list)
                for (var i = 0; i < 2; ++i)
                    compareNumbers(after[list][i], before[list][i], "list " + list + ", interval " + i)
        }

        // The user's choices travel through the containers to a fresh entry, as through a save and load.
        function test_choicesSurviveExportAndImport() {
            var entry = results()
            calculated(entry, [1000, 500], "MV", 150, [1.2, 0.4])
            entry.setType(0, Ravelo.rvA)
            entry.setBent(1, "E")
            var chosen = entry.selected.slice()
            chosen[1] = 2
            entry.selected = chosen
            entry.exportData()
            var fresh = results()
            fresh.importData(settings, intervals)
            compare(fresh.types, [Ravelo.rvA, Ravelo.rvM])
            compare(fresh.uGurt, ["G", "E"])
            compare(fresh.selected, [0, 2])
            compare(fresh.ribNumbers, entry.ribNumbers)
            for (var i = 0; i < 2; ++i)
                compareNumbers(fresh.capacities[i], entry.capacities[i], "interval " + i)
        }

        function test_exportWritesUtilisationsAsFractions() {
            var entry = results()
            intervals.initialise([1000], ["MV"], [false], [150])
            entry.initialise(intervals)
            entry.capacities = [[45, 30]]
            entry.ribNumbers = [[2, 3]]
            entry.exportData()
            compare(container.getCapacities(1), [0.45])
            compare(containerRVF.getRibNumbers(1), [1])
        }

        function test_exportSendsMissingChoicesAsX() {
            var entry = results()
            intervals.initialise([1000, 1000], ["MV", "MV"], [false, false], [150, 150])
            entry.initialise(intervals)
            var chosen = entry.types
            chosen[0] = "RV M"
            entry.types = chosen
            entry.uGurt = ["", undefined]
            entry.exportData()
            compare(container.getTypes(1), ["RV M", "X"])
            compare(container.getBent(1), ["X", "X"])
            compare(containerRVF.getTypes(1), ["RV M", "X"])
        }

        // Rows: interval type, rib height, rib factor, geometry; the names offered and the failed list.
        function test_typeNames_data() {
            return [
                { tag: "V 110, support 180", type: "V", height: 110, factor: 1.2,
                  geometry: { suppWidth: 180 }, names: [Ravelo.rvA, Ravelo.rvA_V1, Ravelo.rvA_V2], failed: [] },
                { tag: "V 130, support 180", type: "V", height: 130, factor: 1.2,
                  geometry: { suppWidth: 180 }, names: [Ravelo.rvA_V1, Ravelo.rvA_V2], failed: [] },
                { tag: "V 130, support 250 at a level step", type: "V", height: 130, factor: 1.2,
                  geometry: { suppWidth: 250, connUpDown: 1, levelChange: 100 },
                  names: [Ravelo.rvA_V2, Ravelo.rvA_V1], failed: [] },
                { tag: "V 130, a hidden support of 250 without a level step", type: "V", height: 130, factor: 1.2,
                  geometry: { suppWidth: 250 }, names: [Ravelo.rvA_V1, Ravelo.rvA_V2], failed: [] },
                { tag: "MV, no level change", type: "MV", height: 150, factor: 1.2,
                  geometry: {}, names: [Ravelo.rvM], failed: [] },
                { tag: "MV with 6 ribs, level change 100", type: "MV", height: 150, factor: 5.5,
                  geometry: { suppWidth: 260, connUpDown: 1, levelChange: 100 }, names: [Ravelo.rvM_SF], failed: [] },
                { tag: "MV with 6 ribs, level change 80", type: "MV", height: 150, factor: 5.5,
                  geometry: { suppWidth: 260, connUpDown: 1, levelChange: 80 }, names: [Ravelo.rvUnknown], failed: [0] },
                { tag: "MV with 4 ribs, level change 80", type: "MV", height: 150, factor: 3.5,
                  geometry: { suppWidth: 260, connUpDown: 1, levelChange: 80 },
                  names: [Ravelo.rvA_V2, Ravelo.rvA_V1], failed: [] },
                { tag: "V 130 on a small support with level change", type: "V", height: 130, factor: 1.2,
                  geometry: { suppWidth: 150, connUpDown: -1 }, names: [], failed: [0] },
                { tag: "failed in the design", type: "MV", height: 150, factor: 12,
                  geometry: {}, names: ["UNKNOWN"], failed: [0] }
            ]
        }

        function test_typeNames(data) {
            for (var key in data.geometry)
                geometry[key] = data.geometry[key]
            var entry = results()
            calculated(entry, [1000], data.type, data.height, [data.factor])
            compare(entry.typeNames[0], data.names)
            compare(entry.failed, data.failed)
            compare(entry.types[0], data.names.length > 0 ? data.names[0] : "X")
            compare(entry.uGurt[0], "G")
            compare(container.getTypes(1), [entry.types[0]])
        }

        function test_storedChoicesComeBack() {
            var entry = results()
            calculated(entry, [1000, 1000], "MV", 150, [1.2, 1.2])
            container.setTypes(1, [Ravelo.rvF, "X"])
            container.setBent(1, ["G", "E"])
            container.setSelectedRibNumbers(1, [0, 2])
            entry.importData(settings, intervals)
            compare(entry.types, [Ravelo.rvF, Ravelo.rvM])
            compare(entry.uGurt, ["E", "E"], "the RVF type takes the bent code")
            compare(entry.selected, [0, 2])
            entry.setType(1, Ravelo.rvA)
            entry.setBent(1, "G")
            compare(containerRVF.getTypes(1), [Ravelo.rvF, Ravelo.rvA])
            compare(container.getBent(1), ["E", "G"])
            verify(!entry.hasFailed(), "the entry did not fail")
            verify(!entry.isFailed(1), "interval 1 did not fail")
        }
    }
}
