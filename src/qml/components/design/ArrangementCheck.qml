import QtQuick 2.12

// Compares the connector intervals of a boundary with what the automatic
// arrangement makes of it, on a scratch list of its own. The functions take
// a ConnectorIntervals and a ConnectorSettings.
QtObject {
    id: root

    property ConnectorIntervals scratch: ConnectorIntervals {}

    // The scratch list with the boundary's set-up and intervals.
    function scratchOf_(entry) {
        scratch.copyFrom(entry)
        scratch.blockedCorner = entry.blockedCorner
        return scratch
    }

    // Rib heights count where an interval has its own; the others follow
    // the default.
    function sameInterval_(a, b) {
        return a.type === b.type && a.length === b.length && a.alt === b.alt && (!a.alt || a.ribHeight === b.ribHeight)
    }

    function sameIntervals_(entry, other) {
        if (entry.count !== other.count)
            return false
        for (var i = 0; i < entry.count; ++i) {
            if (!sameInterval_(entry.get(i), other.get(i)))
                return false
        }
        return true
    }

    function isFixedRegion_(type) {
        return type === "CORNER" || type === "BLOCKED"
    }

    // The corner gaps and blocked regions in order.
    function fixedRegions_(list) {
        var regions = []
        for (var i = 0; i < list.count; ++i) {
            if (isFixedRegion_(list.get(i).type))
                regions.push(list.get(i).type + ":" + list.get(i).length)
        }
        return regions.join(" ")
    }

    function connectorsInCatalogue_(entry, settings) {
        var sizes = entry.catalogue(settings)
        for (var i = 0; i < entry.count; ++i) {
            if (!entry.hasConnector(i))
                continue
            var found = false
            for (var k = 0; k < sizes.count && !found; ++k)
                found = sizes.get(k).size === entry.get(i).length
            if (!found)
                return false
        }
        return true
    }

    // Whether the intervals are those the automatic arrangement gives.
    function isAutomatic(entry, settings) {
        var automatic = scratchOf_(entry)
        try {
            automatic.automatic(settings)
        } catch (error) {
            return false
        }
        return sameIntervals_(entry, automatic)
    }

    // Whether the intervals still fill the boundary as the settings make it:
    // their lengths add up to its length, its corner gaps and blocked regions
    // are those the settings ask for, and every connector has a length of
    // the catalogue.
    function fits(entry, settings) {
        if (Math.abs(entry.totalLength() - entry.boundaryLength) > 1e-6)
            return false
        var empty = scratchOf_(entry)
        empty.clearAutomatic(settings, false)
        return fixedRegions_(entry) === fixedRegions_(empty) && connectorsInCatalogue_(entry, settings)
    }
}
