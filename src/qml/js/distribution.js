.pragma library

// How a row of equal connectors fills one interval, in millimetres. An
// offset of 0 or more is fixed, a negative one free; a distance of 0 or more
// fixes the spacing, and the count follows from it, otherwise the count is
// given and the spacing follows. No gap may be shorter than minGap: where
// the spacing is cut to whole millimetres, the last gap takes what the cut
// leaves, and a given distance takes one connector fewer where the free end
// would keep less than minGap.
//
// Returns { count, pieces }: pieces in order from the interval's start, each
// { connector: bool, length }, gaps of no length left out.

function countAtDistance_(space, width, distance) {
    var n = Math.floor(space / (width + distance))
    if (space - n * width - (n - 1) * distance >= distance + width)
        ++n
    return n
}

// Where the distance is given the free end takes the rest: the right end
// unless only the right offset is fixed. Not even one connector may fit.
function atDistance_(length, width, distance, left, right, leftActive, rightActive, minGap) {
    var n = countAtDistance_(length - left - right, width, distance)
    var freeEnd = function() {
        return (!rightActive || leftActive ? length - left : length - right) - n * width - (n - 1) * distance
    }
    if (n > 0 && freeEnd() > 0 && freeEnd() < minGap)
        --n
    if (n === 0)
        return { count: 0, left: length, gaps: [], right: 0 }
    if (!rightActive || leftActive)
        right = freeEnd()
    else
        left = freeEnd()
    var gaps = []
    for (var i = 0; i < n - 1; ++i)
        gaps.push(distance)
    return { count: n, left: left, gaps: gaps, right: right }
}

function atCount_(length, n, width, left, right, leftActive, rightActive) {
    var excess = length - left - right - n * width
    if (n === 1) {
        var half = excess / 2
        if (leftActive === rightActive)
            return { count: 1, left: left + half, gaps: [], right: right + half }
        return leftActive ? { count: 1, left: left, gaps: [], right: right + excess }
                          : { count: 1, left: left + excess, gaps: [], right: right }
    }
    var spacing = Math.floor(excess / (n - 1))
    var gaps = []
    for (var i = 0; i < n - 1; ++i)
        gaps.push(spacing)
    var cut = excess - (n - 1) * spacing
    if (spacing > 0)
        gaps[n - 2] += cut
    else
        right += cut
    return { count: n, left: left, gaps: gaps, right: right }
}

function layout(length, count, width, offsetLeft, offsetRight, distance, minGap) {
    var leftActive = offsetLeft >= 0
    var rightActive = offsetRight >= 0
    var left = Math.max(offsetLeft, 0)
    var right = Math.max(offsetRight, 0)
    var row = distance >= 0 ? atDistance_(length, width, distance, left, right, leftActive, rightActive, minGap)
                            : atCount_(length, count, width, left, right, leftActive, rightActive)
    var pieces = []
    var gap = function(gapLength) {
        if (gapLength > 0)
            pieces.push({ connector: false, length: gapLength })
    }
    gap(row.left)
    for (var i = 0; i < row.count; ++i) {
        pieces.push({ connector: true, length: width })
        if (i < row.gaps.length)
            gap(row.gaps[i])
    }
    gap(row.right)
    return { count: row.count, pieces: pieces }
}

// Whether the row holds a connector and no gap shorter than minGap.
function fits(row, minGap) {
    return row.count > 0 && row.pieces.every(function(piece) { return piece.connector || piece.length >= minGap })
}
