import QtQuick 2.12
import MORVANE.Backend 1.0
import "../../settings"
import "../../data"
import "../../js/distribution.js" as Distribution

// The connector intervals along one boundary of a balcony, from its start
// (left) to its end (right): connectors, clamped "MV" or hinged "V", and
// pieces without one, "FREE", "BLOCKED" or "CORNER". Every element has the
// roles length (mm), type, alt (its own rib height instead of the default)
// and ribHeight (mm, 0 for pieces created without a connector).
//
// A balcony page holds one list per boundary; drawings, dialogs and the
// calculation read it, and the page exchanges it with its intervals
// container. The functions taking `settings` read a ConnectorSettings.
// Queries past the end only log and give undefined.
ListModel {
    id: root

    // Length available for intervals, mm (the page accounts for corners).
    property real boundaryLength
    // Index of this boundary in the intervals container.
    property int boundaryID
    // The boundary can hold connectors.
    property bool active: false
    // Where the automatic arrangement leaves the remaining gap: -1 start, 0 both ends, +1 end.
    property int side: 0
    // Where it puts a half-length connector: -1 start, +1 end, 0 none.
    property int half: 1
    // Floating support: the sign is its side, the magnitude the number of short connectors; 0 none.
    property int floatingRV: 0
    // Corner region with the alternative rib height: -1 start, +1 end, 0 none.
    property int altCorner: 0
    // Index of the boundary whose intervals this one copies; -1 none.
    property int other: -1
    // Corner gaps: -1 at the start, 1 at the end, 2 at both ends, 0 none.
    property int cornerGap: 0
    property bool needCornerGap: false
    // Corner intervals count in the interval numbers of messages.
    property bool cornersInList: true
    // A connector of the neighbouring boundary occupies the corner region.
    property bool blockedCorner: false
    // The rib heights on offer, a list model with the role ribHeight.
    property var ribHeightList: Ravelo.rib
    property int defaultRibHeight
    property int maxRibHeight: ribHeightList.get(ribHeightList.count - 1).ribHeight
    property ConnectorIntervalsContainer connectorIntervalsContainer
    // Smallest gap allowed between connectors, mm.
    readonly property real minGap: Limits.connectors.minGap
    // The columns as memorise last saved them.
    property var oldLengths: [0]
    property var oldTypes: ["unknown"]
    property var oldAlts: ["unknown"]
    property var oldRibHeights: [0]

    readonly property real cornerBlock: Limits.connectors.cornerBlock
    readonly property real ribTypeWidth: Constants.connectorGeometry.ribTypeWidth

    onMaxRibHeightChanged: updateRibHeights()
    onDefaultRibHeightChanged: updateRibHeights()

    // Connector lengths and types as the settings make them.

    function fireAddition(settings) {
        return settings.fireProtection ? Ravelo.fireProtection.delta : 0
    }

    function fullLength(settings) {
        return Constants.connectorGeometry.standardTypeWidth + fireAddition(settings)
    }

    function defaultType(settings) {
        return settings.simplySupported ? "V" : "MV"
    }

    function catalogue(settings) {
        return settings.fireProtection ? Ravelo.sizePlusFireProtection : Ravelo.size
    }

    // Queries.

    function checkIndex(iv, suffix) {
        if (iv >= count)
            console.log("Interval exceedes number of stored intervals" + suffix)
        return iv < count
    }

    function num() {
        return count
    }

    function numConnectors() {
        var n = 0
        for (var i = 0; i < count; ++i)
            if (hasConnector(i))
                ++n
        return n
    }

    function lengthOf(iv) {
        return checkIndex(iv, " (lengthOf)") ? get(iv).length : undefined
    }

    function coordinateOf(iv) {
        if (!checkIndex(iv, " (coordinateOf)"))
            return undefined
        var x = 0
        for (var i = 0; i < iv; ++i)
            x += get(i).length
        return x
    }

    function typeOf(iv) {
        return checkIndex(iv, " (typeOf)") ? get(iv).type : undefined
    }

    function isAlt(iv) {
        return checkIndex(iv, "") ? get(iv).alt : undefined
    }

    function isFull(settings, iv) {
        return checkIndex(iv, "") ? settings.isFull(get(iv).length) : undefined
    }

    function ribHeight(iv) {
        return checkIndex(iv, "") ? get(iv).ribHeight : undefined
    }

    function hasConnector(iv) {
        if (iv >= count)
            return false
        var type = get(iv).type
        return type === "MV" || type === "V"
    }

    function clamped() {
        for (var i = 0; i < count; ++i)
            if (get(i).type === "MV")
                return true
        return false
    }

    function totalLength() {
        var sum = 0
        for (var i = 0; i < count; ++i)
            sum += get(i).length
        return sum
    }

    // Whether an interval from begin to end lies in the corner region of the alternative rib height.
    function useAlt(begin, end) {
        if (altCorner === -1)
            return begin < cornerBlock
        if (altCorner === 1)
            return end > boundaryLength - cornerBlock
        return false
    }

    // Index of the longest catalogue length not above width (0 when even the first is longer).
    function floor(settings, width) {
        var sizes = catalogue(settings)
        for (var i = 0; i < sizes.count; ++i)
            if (sizes.get(i).size > width)
                return Math.max(i - 1, 0)
        return sizes.count - 1
    }

    // Edits.

    function appendInterval(type, length, alt, height) {
        append({ "length": length, "type": type, "alt": alt, "ribHeight": height })
    }

    function initialise(lengths, types, alts, ribHeights) {
        clear()
        if (lengths.length !== types.length || lengths.length !== alts.length
                || lengths.length !== ribHeights.length)
            console.log("Array sizes do not fit")
        for (var i = 0; i < lengths.length; ++i)
            appendInterval(types[i], lengths[i], alts[i], ribHeights[i])
    }

    function setGap(idx, length) {
        set(idx, { "length": length, "type": "FREE", "alt": false, "ribHeight": 0 })
    }

    function insertionIndex(idx) {
        return count === 0 ? 0 : idx + 1
    }

    function newGap(idx, gapLength) {
        insert(insertionIndex(idx), { "length": gapLength, "type": "FREE", "alt": false, "ribHeight": 0 })
    }

    // The length of the connector that fits the remaining length, 0 when none does.
    function fittingLength(settings, remaining) {
        var full = fullLength(settings)
        var fits = function (length) {
            return remaining >= length && (remaining === length || remaining - length >= minGap)
        }
        if (fits(full))
            return full
        if (half !== 0 && fits(full / 2))
            return full / 2
        var sizes = catalogue(settings)
        var i = floor(settings, remaining)
        if (sizes.get(i).size < remaining && remaining - sizes.get(i).size < minGap) {
            if (i === 0)
                return 0
            --i
        }
        return sizes.get(i).size <= remaining ? sizes.get(i).size : 0
    }

    // Inserts behind index the connector that fits the rest of the boundary, or a gap of the rest.
    function newConnector(settings, index) {
        var at = insertionIndex(index)
        // The corner gap at the end stays last.
        if (needCornerGap && (cornerGap === 1 || cornerGap === 2) && count > 0 && at >= count)
            at = count - 1
        var remaining = boundaryLength - totalLength()
        if (remaining <= 0)
            return
        var length = fittingLength(settings, remaining)
        if (length > 0)
            insert(at, { "length": length, "type": defaultType(settings), "alt": false,
                       "ribHeight": settings.profileDist })
        else if (remaining >= minGap)
            insert(at, { "length": remaining, "type": "FREE", "alt": false, "ribHeight": settings.profileDist })
    }

    function mergeGaps() {
        var merged = false
        for (var i = count - 1; i > 0; --i) {
            if (get(i).type === "FREE" && get(i - 1).type === "FREE") {
                setProperty(i - 1, "length", get(i - 1).length + get(i).length)
                remove(i)
                merged = true
            }
        }
        return merged
    }

    function column(role) {
        var values = []
        for (var i = 0; i < count; ++i)
            values.push(get(i)[role])
        return values
    }

    function memorise() {
        oldLengths = column("length")
        oldTypes = column("type")
        oldAlts = column("alt")
        oldRibHeights = column("ribHeight")
    }

    function reset() {
        initialise(oldLengths, oldTypes, oldAlts, oldRibHeights)
    }

    // The largest rib height on offer strictly below the slab's limit, undefined when none is.
    function largestAllowedRibHeight() {
        for (var i = ribHeightList.count - 1; i >= 0; --i)
            if (ribHeightList.get(i).ribHeight < maxRibHeight)
                return ribHeightList.get(i).ribHeight
        return undefined
    }

    function updateRibHeights() {
        var allowed = largestAllowedRibHeight()
        for (var i = 0; i < count; ++i) {
            if (!get(i).alt)
                setProperty(i, "ribHeight", defaultRibHeight)
            if (get(i).ribHeight > maxRibHeight && allowed !== undefined)
                setProperty(i, "ribHeight", allowed)
        }
    }

    function exportData() {
        connectorIntervalsContainer.setLengths(boundaryID, column("length"))
        connectorIntervalsContainer.setTypes(boundaryID, column("type"))
        connectorIntervalsContainer.setAlts(boundaryID, column("alt"))
        connectorIntervalsContainer.setRibHeights(boundaryID, column("ribHeight"))
    }

    // A boundary the container does not hold raises its script error; the list then stays.
    function importData() {
        var lengths = connectorIntervalsContainer.getLengths(boundaryID)
        var types = connectorIntervalsContainer.getTypes(boundaryID)
        var alts = connectorIntervalsContainer.getAlts(boundaryID)
        var ribHeights = connectorIntervalsContainer.getRibHeights(boundaryID)
        initialise(lengths, types, alts, ribHeights)
    }

    function copyIntervalsFrom(ci) {
        clear()
        for (var i = 0; i < ci.count; ++i) {
            var interval = ci.get(i)
            appendInterval(interval.type, interval.length, interval.alt, interval.ribHeight)
        }
    }

    function copyFrom(ci) {
        copyIntervalsFrom(ci)
        boundaryID = ci.boundaryID
        boundaryLength = ci.boundaryLength
        active = ci.active
        side = ci.side
        half = ci.half
        floatingRV = ci.floatingRV
        altCorner = ci.altCorner
        cornerGap = ci.cornerGap
        needCornerGap = ci.needCornerGap
    }

    // Automatic arrangement.

    // Length of one corner gap: the insulation thickness, shortened so that the gaps fit the boundary.
    function cornerGapLength(settings) {
        var gaps = needCornerGap ? Math.abs(cornerGap) : 0
        return gaps > 0 ? Math.min(settings.thickness, boundaryLength / gaps) : 0
    }

    // Counts and lengths of the automatic arrangement; throws when a gap below minGap is left.
    function arrangement(settings) {
        var a = { "full": fullLength(settings), "fire": fireAddition(settings), "corner": cornerGapLength(settings),
                  "blocked": 0, "nFull": 0, "nHalf": 0, "nShort": 0, "shortLength": 0, "gap": 0 }
        var usable = Math.max(boundaryLength - (needCornerGap ? Math.abs(cornerGap) : 0) * a.corner, 0)
        if (blockedCorner) {
            a.blocked = Math.min(boundaryLength, cornerBlock, usable)
            usable -= a.blocked
        }
        a.nFull = Math.floor(usable / a.full)
        if (floatingRV !== 0)
            a.nFull = Math.min(a.nFull, 1)
        var rest = usable - a.nFull * a.full
        if (rest > 0 && rest < minGap && a.nFull > 0) {
            --a.nFull
            rest += a.full
        }
        a.nHalf = half !== 0 && rest >= a.full / 2 && (floatingRV === 0 || a.nFull === 0) ? 1 : 0
        rest -= a.nHalf * a.full / 2
        if (floatingRV !== 0 && a.nHalf === 0 && a.nFull === 0)
            rest = placeShortConnectors(a, rest)
        if (rest > 0 && rest < minGap && a.nHalf === 1) {
            a.nHalf = 0
            rest += a.full / 2
        }
        if (rest > 0 && rest < minGap)
            throw new Error("Failed interval to populate interval with RVs")
        a.gap = rest
        return a
    }

    // Sets the short connectors of a floating support and returns what they leave. When that
    // would be a gap under minGap, each takes one rib less.
    function placeShortConnectors(a, rest) {
        var ribs = Math.floor((rest - a.fire) / ribTypeWidth)
        var perConnector = Math.floor(ribs / Math.abs(floatingRV))
        var left = function () { return rest - Math.abs(floatingRV) * (perConnector * ribTypeWidth + a.fire) }
        if (perConnector >= 1 && left() > 0 && left() < minGap)
            --perConnector
        if (perConnector < 1)
            return rest
        a.nShort = Math.abs(floatingRV)
        a.shortLength = perConnector * ribTypeWidth + a.fire
        return left()
    }

    function appendShortConnectors(a, floatingHeight) {
        for (var i = 0; i < a.nShort; ++i)
            appendInterval("V", a.shortLength, true, floatingHeight)
    }

    // The half connector at the given end (-1 start, +1 end).
    function appendHalf(settings, a, end, floatingHeight) {
        if (floatingRV * end >= 1)
            appendInterval("V", a.full / 2, true, floatingHeight)
        else if (!blockedCorner && altCorner === end)
            appendInterval(defaultType(settings), a.full / 2, true, settings.profileDistAlt)
        else
            appendInterval(defaultType(settings), a.full / 2, false, settings.profileDist)
    }

    function appendFull(settings, a) {
        var h = settings.profileDist
        var hAlt = settings.profileDistAlt
        if (a.nFull === 1 && floatingRV !== 0) {
            appendInterval("V", a.full, true, h)
            return
        }
        for (var i = 0; i < a.nFull; ++i) {
            var alt = false
            if (i === 0)
                alt = (a.nShort === 0 || floatingRV >= 0) && (a.nHalf === 0 || half === 1) && altCorner === -1
            else if (i === a.nFull - 1)
                alt = (a.nShort === 0 || floatingRV <= 0) && (a.nHalf === 0 || half === -1) && altCorner === 1
            appendInterval(defaultType(settings), a.full, alt, alt ? hAlt : h)
        }
    }

    // Lays out the whole boundary by rule. Throws "Failed interval to populate interval with RVs"
    // when the usable length is above 0 but below minGap; the list is then empty.
    function automatic(settings) {
        clear()
        var first = ribHeightList.get(0).ribHeight
        var floatingHeight = first === settings.profileDist ? settings.profileDistAlt : first
        var a = arrangement(settings)
        var leftGap = a.gap / 2
        var rightGap = a.gap - leftGap
        if (needCornerGap && (cornerGap === -1 || cornerGap === 2))
            appendInterval("CORNER", a.corner, false, 0)
        if (blockedCorner && altCorner === -1)
            appendInterval("BLOCKED", a.blocked, false, 0)
        if (leftGap > 0 && side <= 0)
            appendInterval("FREE", side === 0 ? leftGap : a.gap, false, 0)
        if (floatingRV <= -1)
            appendShortConnectors(a, floatingHeight)
        if (a.nHalf === 1 && half === -1)
            appendHalf(settings, a, -1, floatingHeight)
        appendFull(settings, a)
        if (a.nHalf === 1 && half === 1)
            appendHalf(settings, a, 1, floatingHeight)
        if (floatingRV >= 1)
            appendShortConnectors(a, floatingHeight)
        if (rightGap > 0 && side >= 0)
            appendInterval("FREE", side === 0 ? rightGap : a.gap, false, 0)
        if (blockedCorner && altCorner === 1)
            appendInterval("BLOCKED", a.blocked, false, 0)
        if (needCornerGap && (cornerGap === 1 || cornerGap === 2))
            appendInterval("CORNER", a.corner, false, 0)
    }

    // Empties the boundary but keeps its corner gaps and blocked regions; with fillEmpty the
    // rest becomes one "FREE" interval. Returns the index of the last interval before the end corner.
    function clearAutomatic(settings, fillEmpty) {
        clear()
        var corner = cornerGapLength(settings)
        var rest = boundaryLength
        var forced = Math.min(boundaryLength, cornerBlock)
        if (needCornerGap) {
            if (cornerGap === -1 || cornerGap === 2)
                appendInterval("CORNER", corner, false, 0)
            rest -= Math.abs(cornerGap) * corner
        }
        if (blockedCorner) {
            forced = Math.min(forced, Math.max(rest, 0))
            if (altCorner === -1)
                appendInterval("BLOCKED", forced, false, 0)
            rest -= Math.abs(altCorner) * forced
        }
        if (fillEmpty)
            appendInterval("FREE", Math.max(rest, 0), false, 0)
        var last = Math.max(count - 1, 0)
        if (blockedCorner && altCorner === 1)
            appendInterval("BLOCKED", forced, false, 0)
        if (needCornerGap && (cornerGap === 1 || cornerGap === 2))
            appendInterval("CORNER", corner, false, 0)
        return last
    }

    // Replaces interval intervalId by a row of equal connectors with gaps as distribution.js lays
    // it out. An offset of 0 or more is fixed, a negative one free; a connectorDistance of 0 or more
    // fixes the spacing and the count.
    function distribute(settings, intervalId, numConnectors, connectorWidth, connectorType, offsetLeft,
                        offsetRight, connectorDistance) {
        if (connectorDistance >= 0 && offsetLeft >= 0 && offsetRight >= 0)
            console.log("offsetLeft & offsetRight active")
        var row = Distribution.layout(get(intervalId).length, numConnectors, connectorWidth, offsetLeft, offsetRight,
                                      connectorDistance, minGap)
        var type = connectorType ? connectorType : defaultType(settings)
        var at = intervalId + 1
        row.pieces.forEach(function(piece) {
            insert(at++, { "length": piece.length, "type": piece.connector ? type : "FREE", "alt": false,
                           "ribHeight": piece.connector ? settings.profileDist : 0 })
        })
        remove(intervalId)
    }
}
