.pragma library

// Stand-ins for the interval list and the results component of one
// boundary, with the members the result blocks read. Intervals are
// [length, type] pairs, optionally with a rib height as third element.
function intervals(list, options) {
    var opts = options || {}
    var ci = {
        count: list.length,
        cornersInList: opts.cornersInList === undefined ? true : opts.cornersInList,
        other: opts.other === undefined ? -1 : opts.other,
        boundaryLength: list.reduce(function(sum, iv) { return sum + iv[0] }, 0),
        num: function() { return list.length },
        lengthOf: function(i) { return list[i][0] },
        typeOf: function(i) { return list[i][1] },
        coordinateOf: function(i) {
            var c = 0
            for (var k = 0; k < i; ++k)
                c += list[k][0]
            return c
        },
        hasConnector: function(i) { return i < list.length && (list[i][1] === "MV" || list[i][1] === "V") },
        get: function(i) { return { length: list[i][0], type: list[i][1], ribHeight: list[i][2] || 150 } }
    }
    return ci
}

// Per interval its alternatives (one by default): capacities in per cent, resistances in
// display units (kN, kNm), the designs' moments and forces.
function results(entries) {
    var r = {
        types: [], typeNames: [], selected: [], ribNumbers: [], ribNumbersRVF: [], ribNumbersV12: [],
        capacities: [], capacitiesRVF: [], maxForces: [], maxForcesRVF: [], maxMoments: [], maxMomentsRVF: [],
        moments: [], forces: [], otherMoments: [], otherForces: [], otherMomentSituations: [],
        otherForceSituations: [], otherForceMoments: [], hogging: [], uGurt: [], reinforcementArea: [], reinforcementAreaInside: [],
        failed: [], failedRVF: [], calls: [],
        setType: function(i, type) { r.types[i] = type; r.calls.push("setType " + i + " " + type) },
        setBent: function(i, code) { r.uGurt[i] = code; r.calls.push("setBent " + i + " " + code) },
        select: function(i, index) { r.selected[i] = index; r.calls.push("select " + i + " " + index) },
        isFailed: function(i) { return r.failed.indexOf(i) >= 0 }
    }
    // Alternatives not given repeat the first one for every rib number.
    function perRib(e, list, fallback) {
        var ribs = e.ribs || [4]
        if (list && list.length >= ribs.length)
            return list
        var first = list ? list[0] : fallback
        return ribs.map(function() { return first })
    }
    entries.forEach(function(e, i) {
        r.types.push(e.type || "X")
        r.typeNames.push(e.typeNames || [e.type || "X"])
        r.selected.push(e.selected || 0)
        r.ribNumbers.push(e.ribs || [4])
        r.ribNumbersRVF.push(e.ribsRVF || [4])
        r.ribNumbersV12.push(e.ribsV12 || [4])
        r.capacities.push(perRib(e, e.capacities, 50))
        r.capacitiesRVF.push(e.capacitiesRVF || [40])
        r.maxForces.push(perRib(e, e.maxForces, 0))
        r.maxForcesRVF.push(e.maxForcesRVF || [0])
        r.maxMoments.push(perRib(e, e.maxMoments, 0))
        r.maxMomentsRVF.push(e.maxMomentsRVF || [0])
        r.moments.push(e.moment || 0)
        r.forces.push(e.force || 0)
        // As of one design situation unless given: the design values themselves.
        r.otherMoments.push(e.otherMoment !== undefined ? e.otherMoment : e.moment || 0)
        r.otherForces.push(e.otherForce !== undefined ? e.otherForce : e.force || 0)
        r.otherMomentSituations.push(e.otherMomentSituation || 0)
        r.otherForceSituations.push(e.otherForceSituation || 0)
        r.otherForceMoments.push(e.otherForceMoment !== undefined ? e.otherForceMoment : e.moment || 0)
        r.hogging.push(e.hogging !== undefined ? e.hogging : (e.moment || 0) <= 0)
        r.uGurt.push(e.uGurt || "G")
        r.reinforcementArea.push(e.area || [0])
        r.reinforcementAreaInside.push(e.areaInside || [0])
        if (e.failed)
            r.failed.push(i)
    })
    return r
}
