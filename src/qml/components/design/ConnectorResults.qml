import QtQuick 2.12
import MORVANE.Backend 1.0
import "../../settings"
import "../../data"

// The results of one boundary as the page shows and edits them: per interval
// the rib-number alternatives with utilisation (percent) and resistances
// (display units), for the standard and the RVF connector, the possible type
// names and the user's choices of type, lower chord and alternative.
//
// The two results containers hold the persistent state: exportData writes the
// choices into both before a calculation or a save, importData rebuilds every
// array from them after a calculation or a load. The connector intervals
// argument is the boundary's ConnectorIntervals.
QtObject {
    id: root

    property int boundaryID: 0
    property ConnectorSettings settings: ConnectorSettings {}
    property ConnectorResultsContainer connectorResultsContainer
    property ConnectorResultsContainer connectorResultsContainerRVF
    // The balcony geometry: suppWidth, thicknessIn, connType, connUpDown, levelChange.
    property var geometry
    property bool active: false
    property int count: 0
    property bool rvfEnabled: Ravelo.rvfEnabled

    property var ribNumbers: []
    property var capacities: []
    property var maxMoments: []
    property var maxForces: []
    property var ribNumbersRVF: []
    property var capacitiesRVF: []
    property var maxMomentsRVF: []
    property var maxForcesRVF: []
    property var ribNumbersV12: []
    property var failed: []
    property var failedRVF: []
    property var reinforcementArea: []
    property var reinforcementAreaInside: []
    property var moments: []
    property var forces: []
    // Per interval the other ends of the design moment and force over the
    // design situations (display units) with the situations' codes, the
    // moment of the situation that gives the other force, and whether the
    // moment hogs everywhere in every situation.
    property var otherMoments: []
    property var otherForces: []
    property var otherMomentSituations: []
    property var otherForceSituations: []
    property var otherForceMoments: []
    property var hogging: []
    property var selected: []
    property var uGurt: []
    property var typeNames: [["X"]]
    property var types: ["X"]

    // The lower-chord codes, straight and bent.
    readonly property string straightCode: "G"
    readonly property string bentCode: "E"
    readonly property int maxRibs: 10

    // Per interval the factor from the rib number shown to the one the containers count.
    property var ribScale: []
    property var ribScaleRVF: []
    // Per interval the factor from the first alternative's utilisation to the one the containers
    // hold: other than 1 where a failed interval shows the utilisation of its largest connector.
    property var capacityScale: []
    property var capacityScaleRVF: []
    readonly property var perIntervalArrays: ["ribNumbers", "capacities", "maxMoments", "maxForces", "ribNumbersRVF",
        "capacitiesRVF", "maxMomentsRVF", "maxForcesRVF", "ribNumbersV12", "reinforcementArea",
        "reinforcementAreaInside", "moments", "forces", "otherMoments", "otherForces", "otherMomentSituations",
        "otherForceSituations", "otherForceMoments", "hogging", "selected", "uGurt", "typeNames", "types", "ribScale",
        "ribScaleRVF", "capacityScale", "capacityScaleRVF"]

    // The first n elements of list, undefined where it is shorter.
    function resized(list, n) {
        var copy = []
        for (var i = 0; i < n; ++i)
            copy.push(list[i])
        return copy
    }

    function allocateArrays_(connectorIntervals) {
        perIntervalArrays.forEach(function (name) {
            root[name] = resized(root[name], connectorIntervals.count)
        })
    }

    function range(from, to) {
        var values = []
        for (var j = from; j <= to; ++j)
            values.push(j)
        return values
    }

    function zeros(n) {
        var values = []
        for (var j = 0; j < n; ++j)
            values.push(0)
        return values
    }

    function fireAddition() {
        return settings.fireProtection ? Ravelo.fireProtection.delta : 0
    }

    // A file's chosen connector types are its own, which its results bring:
    // the types of the page's earlier input are forgotten.
    function forgetTypes() {
        types = []
    }

    // Default alternatives before any calculation; types and type names stay.
    function initialise(connectorIntervals) {
        allocateArrays_(connectorIntervals)
        var a = arrays()
        for (var i = 0; i < connectorIntervals.count; ++i) {
            var n = 0
            var v12 = []
            if (connectorIntervals.hasConnector(i)) {
                if (connectorIntervals.isFull(settings, i)) {
                    n = maxRibs
                    v12 = range(1, connectorIntervals.typeOf(i) === "V" ? maxRibs : 5)
                } else {
                    var length = (connectorIntervals.lengthOf(i) - fireAddition()) * Units.length.toSI
                    n = Math.round(10 * length)
                    v12 = [n]
                }
            }
            var ribs = n > 0 ? range(1, n) : [0]
            a.ribNumbers[i] = ribs
            a.ribNumbersRVF[i] = ribs.slice()
            var zeroLists = ["capacities", "maxMoments", "maxForces", "capacitiesRVF", "maxMomentsRVF", "maxForcesRVF",
                             "reinforcementArea", "reinforcementAreaInside"]
            zeroLists.forEach(function (name) { a[name][i] = zeros(ribs.length) })
            a.ribNumbersV12[i] = v12
            a.moments[i] = 0
            a.forces[i] = 0
            a.otherMoments[i] = 0
            a.otherForces[i] = 0
            a.otherMomentSituations[i] = 0
            a.otherForceSituations[i] = 0
            a.otherForceMoments[i] = 0
            a.hogging[i] = false
            a.selected[i] = 0
            a.uGurt[i] = "X"
            a.ribScale[i] = 1
            a.ribScaleRVF[i] = 1
            a.capacityScale[i] = 1
            a.capacityScaleRVF[i] = 1
        }
        store(a)
    }

    // Copies of the per-interval arrays, written back by store so that bindings see the change.
    function arrays() {
        var a = {}
        perIntervalArrays.concat(["failed", "failedRVF"]).forEach(function (name) { a[name] = root[name].slice() })
        return a
    }

    // The types go back to none before new type names come: a row of the connector list never
    // sees a type among the names of another design.
    function store(a) {
        if ("types" in a && "typeNames" in a)
            types = types.map(function () { return "X" })
        for (var name in a)
            root[name] = a[name]
    }

    function orX(code) {
        return code === undefined || code === null || code === "" ? "X" : code
    }

    // The first alternative of every interval as the containers count it, and the choices: a
    // file's results read back as they were written.
    function exportTo(container, ribs, caps, scale, capacityScale) {
        var firstRibs = []
        var firstCapacities = []
        for (var i = 0; i < ribs.length; ++i) {
            firstRibs.push(ribs[i][0] * (scale[i] || 1))
            firstCapacities.push(caps[i][0] * 0.01 * (capacityScale[i] || 1))
        }
        container.setRibNumbers(boundaryID, firstRibs)
        container.setCapacities(boundaryID, firstCapacities)
        container.setBent(boundaryID, uGurt.map(orX))
        container.setTypes(boundaryID, types.map(orX))
        container.setSelectedRibNumbers(boundaryID, selected.map(function (s) { return s || 0 }))
    }

    function exportData() {
        exportTo(connectorResultsContainer, ribNumbers, capacities, ribScale, capacityScale)
        exportTo(connectorResultsContainerRVF, ribNumbersRVF, capacitiesRVF, ribScaleRVF, capacityScaleRVF)
    }

    function read(container) {
        return {
            "ribs": container.getRibNumbers(boundaryID),
            "capacities": container.getCapacities(boundaryID),
            "momentPerRib": container.getMaxMomentsPerRib(boundaryID),
            "forcePerRib": container.getMaxForcesPerRib(boundaryID),
            "failed": container.getFailed(boundaryID)
        }
    }

    function valueAt(list, i) {
        return list && list[i] !== undefined ? list[i] : 0
    }

    function roundUpEven(r) {
        return r % 2 === 0 ? r : r + 1
    }

    // The alternatives of interval i of one connector: rib numbers shown, utilisations, resistances
    // and the factor from the rib number shown to the containers' rib count. A rib number of 0
    // (an interval without load) shows 0 %.
    function alternatives(stored, i, lengthClass) {
        var r = valueAt(stored.ribs, i)
        var capacity = valueAt(stored.capacities, i)
        var moment = valueAt(stored.momentPerRib, i) * Units.moment.fromSI
        var force = valueAt(stored.forcePerRib, i) * Units.force.fromSI
        var all = []
        var add = function (shown, ribs, utilisation, factor) {
            all.push({ "shown": shown, "ribs": ribs, "utilisation": utilisation, "factor": factor })
        }
        var j
        if (lengthClass === "full") {
            for (j = r; j <= Math.max(r, maxRibs); ++j)
                add(j, j, j > 0 ? 100 * capacity / j * r : 0, j)
        } else if (lengthClass === "half") {
            var r2 = roundUpEven(r)
            for (j = r2; j <= Math.max(r2, maxRibs); j += 2)
                add(j, j, j > 0 ? 100 * capacity / j * r2 : 0, 0.5 * j)
            all = halvedAlternatives(all)
        } else {
            add(r, r, 100 * capacity, r)
        }
        return {
            "ribs": all.map(function (alt) { return alt.shown }),
            "capacities": all.map(function (alt) { return alt.utilisation }),
            "moments": all.map(function (alt) { return alt.factor * moment }),
            "forces": all.map(function (alt) { return alt.factor * force }),
            "scale": all[0].ribs / (all[0].shown || 1) || 1,
            "capacityScale": 1
        }
    }

    // A half-length connector shows by its own ribs, 2 to 4 of them; where none of these is left
    // the first alternative stays.
    function halvedAlternatives(all) {
        var kept = all.filter(function (alt) { return alt.ribs / 2 >= 2 && alt.ribs / 2 <= 4 })
        if (kept.length === 0)
            kept = [all[0]]
        return kept.map(function (alt) {
            return { "shown": alt.ribs / 2, "ribs": alt.ribs, "utilisation": alt.utilisation, "factor": alt.factor }
        })
    }

    // A failed interval's first alternative: its stored rib number at the utilisation of the
    // largest connector of its class.
    function failedAlternative(stored, i, lengthClass, result) {
        var r = valueAt(stored.ribs, i)
        var ribs = lengthClass === "half" ? roundUpEven(r) : r
        var m = lengthClass === "other" ? 1 : maxRibs
        result.ribs[0] = r
        result.capacities[0] = 100 * valueAt(stored.capacities, i) / m * ribs
        result.moments[0] = m * valueAt(stored.momentPerRib, i) * Units.moment.fromSI
        result.forces[0] = m * valueAt(stored.forcePerRib, i) * Units.force.fromSI
        result.scale = 1
        result.capacityScale = ribs > 0 ? m / ribs : 1
    }

    function lengthClassOf(settings, connectorIntervals, i) {
        var length = connectorIntervals.lengthOf(i)
        if (settings.isFull(length))
            return "full"
        return settings.isHalf(length) ? "half" : "other"
    }

    function shearVersionRibs(r, lengthClass, type) {
        var maxV12 = type === "V" ? maxRibs : 5
        var r2 = roundUpEven(r)
        if (lengthClass === "full")
            return r <= maxV12 ? range(r, maxV12) : [r]
        if (lengthClass === "half" && type === "V") {
            var even = []
            for (var j = r2; j <= maxRibs; j += 2)
                if (j / 2 >= 2 && j / 2 <= 4)
                    even.push(j)
            return even
        }
        if (lengthClass === "half")
            return r2 === 4 ? [2] : []
        return r <= maxV12 ? [r] : []
    }

    function noAlternative() {
        return { "ribs": [0], "capacities": [0], "moments": [0], "forces": [0], "scale": 1, "capacityScale": 1 }
    }

    function setAlternatives(a, i, suffix, result) {
        a["ribNumbers" + suffix][i] = result.ribs
        a["capacities" + suffix][i] = result.capacities
        a["maxMoments" + suffix][i] = result.moments
        a["maxForces" + suffix][i] = result.forces
        a["ribScale" + suffix][i] = result.scale
        a["capacityScale" + suffix][i] = result.capacityScale
    }

    // Rebuilds every array from both containers.
    function importData(settings, connectorIntervals) {
        var container = connectorResultsContainer
        var stored = read(container)
        var storedRVF = read(connectorResultsContainerRVF)
        var chosen = container.getSelectedRibNumbers(boundaryID)
        var storedTypes = container.getTypes(boundaryID)
        var storedBent = container.getBent(boundaryID)
        var designMoments = container.getMoments(boundaryID)
        var designForces = container.getForces(boundaryID)
        var otherMoments = container.getOtherMoments(boundaryID)
        var otherForces = container.getOtherForces(boundaryID)
        var otherMomentSituations = container.getOtherMomentSituations(boundaryID)
        var otherForceSituations = container.getOtherForceSituations(boundaryID)
        var otherForceMoments = container.getOtherForceMoments(boundaryID)
        var hogging = container.getHogging(boundaryID)
        var reinforcement = container.getReinforcement(boundaryID)
        var reinforcementInside = container.getReinforcementInside(boundaryID)
        allocateArrays_(connectorIntervals)
        var a = arrays()
        a.failed = stored.failed.slice()
        a.failedRVF = storedRVF.failed.slice()
        for (var i = 0; i < connectorIntervals.count; ++i) {
            setAlternatives(a, i, "", noAlternative())
            setAlternatives(a, i, "RVF", noAlternative())
            a.ribNumbersV12[i] = []
            a.reinforcementArea[i] = []
            a.reinforcementAreaInside[i] = []
            a.moments[i] = valueAt(designMoments, i) * Units.moment.fromSI
            a.forces[i] = valueAt(designForces, i) * Units.force.fromSI
            a.otherMoments[i] = valueAt(otherMoments, i) * Units.moment.fromSI
            a.otherForces[i] = valueAt(otherForces, i) * Units.force.fromSI
            a.otherMomentSituations[i] = valueAt(otherMomentSituations, i)
            a.otherForceSituations[i] = valueAt(otherForceSituations, i)
            a.otherForceMoments[i] = valueAt(otherForceMoments, i) * Units.moment.fromSI
            a.hogging[i] = hogging[i] === true
            a.selected[i] = valueAt(chosen, i)
            a.uGurt[i] = "X"
            a.types[i] = "X"
            a.typeNames[i] = ["NONE"]
            if (!connectorIntervals.hasConnector(i))
                continue
            var lengthClass = lengthClassOf(settings, connectorIntervals, i)
            var result = alternatives(stored, i, lengthClass)
            var resultRVF = alternatives(storedRVF, i, lengthClass)
            if (a.failed.indexOf(i) >= 0)
                failedAlternative(stored, i, lengthClass, result)
            if (a.failedRVF.indexOf(i) >= 0)
                failedAlternative(storedRVF, i, lengthClass, resultRVF)
            setAlternatives(a, i, "", result)
            setAlternatives(a, i, "RVF", resultRVF)
            a.ribNumbersV12[i] = shearVersionRibs(valueAt(stored.ribs, i), lengthClass, connectorIntervals.typeOf(i))
            a.reinforcementArea[i] = valueAt(reinforcement, i)
            a.reinforcementAreaInside[i] = valueAt(reinforcementInside, i)
        }
        nameTypes(a, connectorIntervals)
        chooseTypes(a, connectorIntervals, storedTypes, storedBent)
        a.selected = a.selected.map(function (index, i) { return offered(a, i, index) ? index : 0 })
        store(a)
        container.setTypes(boundaryID, a.types)
        connectorResultsContainerRVF.setTypes(boundaryID, a.types)
        container.setBent(boundaryID, a.uGurt)
        connectorResultsContainerRVF.setBent(boundaryID, a.uGurt)
    }

    function markFailed(a, i, names) {
        if (a.failed.indexOf(i) < 0)
            a.failed.push(i)
        a.typeNames[i] = names
        console.log("Exception: no connector type fits interval " + i + " of boundary " + boundaryID)
    }

    // The connector types that interval i may take, by its type, rib height and the support. A plate
    // meeting a plate at its own level has no support width: the page hides it, and nothing reads it.
    function possibleTypes(a, connectorIntervals, i) {
        var t = connectorIntervals.typeOf(i)
        var h = connectorIntervals.ribHeight(i)
        var standardShear = t === "V" && h === 110
        var rvf = h > 110 && a.failedRVF.indexOf(i) < 0 && rvfEnabled
        var shearVersions = !(t === "MV" && a.ribNumbers[i][0] > 5)
        var levelChangeType = t === "MV" && (geometry.connType === "PW" || geometry.connUpDown === -1
                                             || (geometry.connUpDown === 1 && geometry.levelChange >= 100))
        var names = standardShear ? [Ravelo.rvA] : []
        if (geometry.connType === "PP" && geometry.connUpDown === 0) {
            if (t === "MV") {
                names.push(Ravelo.rvM)
                if (rvf)
                    names.push(Ravelo.rvF)
            }
            if (t === "V" && shearVersions)
                names = names.concat([Ravelo.rvA_V1, Ravelo.rvA_V2])
            if (names.length === 0)
                markFailed(a, i, [])
            return names
        }
        var s = geometry.suppWidth
        if (s < Math.min(geometry.thicknessIn, 200) && !standardShear) {
            markFailed(a, i, [])
            return []
        }
        if (shearVersions && s >= 200) {
            if (s >= 250)
                names.push(Ravelo.rvA_V2)
            names.push(Ravelo.rvA_V1)
        }
        if (levelChangeType)
            names.push(Ravelo.rvM_SF)
        if (names.length === 0)
            markFailed(a, i, [Ravelo.rvUnknown])
        return names
    }

    function nameTypes(a, connectorIntervals) {
        var failedBefore = a.failed.slice()
        for (var i = 0; i < connectorIntervals.count; ++i) {
            a.typeNames[i] = []
            if (failedBefore.indexOf(i) >= 0)
                a.typeNames[i] = ["UNKNOWN"]
            else if (connectorIntervals.hasConnector(i)) {
                var names = possibleTypes(a, connectorIntervals, i)
                if (names.length > 0)
                    a.typeNames[i] = names
            }
        }
    }

    function isNone(code) {
        return orX(code) === "X"
    }

    function chooseTypes(a, connectorIntervals, storedTypes, storedBent) {
        for (var i = 0; i < connectorIntervals.count; ++i) {
            if (!connectorIntervals.hasConnector(i))
                continue
            var type = storedTypes[i]
            if (isNone(type))
                type = orX(a.typeNames[i][0])
            a.types[i] = type
            // A file's bent code where the moment no longer hogs, or a code of no lower chord,
            // reads as straight: the list offers no other.
            var bentAllowed = a.hogging[i] || connectorIntervals.typeOf(i) === "V"
            var bent = type === Ravelo.rvF || (storedBent[i] === bentCode && bentAllowed)
            a.uGurt[i] = bent ? bentCode : straightCode
        }
    }

    function setType(interval, typeName) {
        var list = types.slice()
        list[interval] = orX(typeName)
        types = list
        connectorResultsContainer.setTypes(boundaryID, types.map(orX))
        connectorResultsContainerRVF.setTypes(boundaryID, types.map(orX))
    }

    // The rib-number alternative chosen for the interval.
    function select(interval, index) {
        var list = selected.slice()
        list[interval] = index
        selected = list
    }

    function setBent(interval, label) {
        var list = uGurt.slice()
        list[interval] = orX(label)
        uGurt = list
        connectorResultsContainer.setBent(boundaryID, uGurt.map(orX))
        connectorResultsContainerRVF.setBent(boundaryID, uGurt.map(orX))
    }

    // The user's choices among the results: type, lower chord and rib alternative per interval.
    function choices() {
        return { "types": types.slice(), "uGurt": uGurt.slice(), "selected": selected.slice() }
    }

    // Takes the choices back after a new design where it still offers them; a bent lower chord
    // where the moment no longer hogs in every situation becomes straight. Returns the intervals
    // (indices) whose bent chord was refused.
    function restoreChoices(chosen, connectorIntervals) {
        var a = arrays()
        var refused = []
        for (var i = 0; i < connectorIntervals.count && i < chosen.types.length; ++i) {
            if (!connectorIntervals.hasConnector(i))
                continue
            if (a.typeNames[i].indexOf(chosen.types[i]) >= 0)
                a.types[i] = chosen.types[i]
            if (offered(a, i, chosen.selected[i]))
                a.selected[i] = chosen.selected[i]
            var bentAllowed = a.hogging[i] || connectorIntervals.typeOf(i) === "V"
            if (a.types[i] === Ravelo.rvF)
                a.uGurt[i] = bentCode
            else if (chosen.uGurt[i] === bentCode && !bentAllowed)
                refused.push(i)
            else if (chosen.uGurt[i] === bentCode || chosen.uGurt[i] === straightCode)
                a.uGurt[i] = chosen.uGurt[i]
            if (a.types[i] !== Ravelo.rvF && a.uGurt[i] === bentCode && !bentAllowed)
                a.uGurt[i] = straightCode
        }
        store(a)
        exportData()
        return refused
    }

    // Whether interval i offers the rib alternative index among those of its connector type; a
    // file edited by hand may name one that no design offers.
    function offered(a, i, index) {
        var ribs = a.types[i] === Ravelo.rvF ? a.ribNumbersRVF[i] : a.ribNumbers[i]
        return Number.isInteger(index) && index >= 0 && index < ribs.length
    }

    function hasFailed() {
        return connectorResultsContainer.hasFailed()
    }

    function isFailed(interval) {
        return failed.indexOf(interval) >= 0
    }
}
