.pragma library

// Whether two results, as the pages print them, print alike. Texts and whole
// numbers are the same; other numbers differ by at most tolerance of the
// larger, or both lie within it of 0 in the unit they are held in. Rounded
// to the digits a report prints, a value on a rounding boundary differed
// with its last bit.
function same(a, b, tolerance) {
    if (typeof a === "number" && typeof b === "number")
        return sameNumber(a, b, tolerance)
    if (Array.isArray(a) && Array.isArray(b))
        return a.length === b.length && a.every(function(value, i) { return same(value, b[i], tolerance) })
    if (a !== null && b !== null && typeof a === "object" && typeof b === "object") {
        var keys = Object.keys(a)
        return same(keys, Object.keys(b), tolerance)
                && keys.every(function(key) { return same(a[key], b[key], tolerance) })
    }
    return a === b
}

function sameNumber(a, b, tolerance) {
    if (Number.isInteger(a) && Number.isInteger(b) || !isFinite(a) || !isFinite(b))
        return a === b || isNaN(a) && isNaN(b)
    return Math.abs(a - b) <= tolerance * Math.max(Math.abs(a), Math.abs(b))
            || Math.abs(a) <= tolerance && Math.abs(b) <= tolerance
}

// The rows of a connector list model: every field of each connector the
// report prints from, lists as arrays.
function printedRows(model) {
    function plain(value) {
        if (Array.isArray(value) || (value && typeof value === "object" && value.length !== undefined))
            return Array.prototype.map.call(value, plain)
        return value
    }
    var rows = []
    for (var r = 0; r < model.count; ++r) {
        var c = model.get(r)
        rows.push([c.infos, c.ribs, c.multiplicity, c.support, c.dimensions, c.capacities, c.forces, c.moments,
                   c.extra, c.flags].map(plain))
    }
    return rows
}
