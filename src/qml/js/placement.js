.pragma library

// Where a window goes so that the user can reach all of it. Rectangles are
// objects with x, y, width and height in desktop coordinates; a frame is the
// reach of the window system's frame beyond the window's inner area, with
// left, top, right and bottom.

function overlap_(a, b) {
    var w = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x)
    var h = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y)
    return w > 0 && h > 0 ? w * h : 0
}

// The area that the rectangle overlaps most, or null when it overlaps none.
function mostOverlapped_(rect, areas) {
    var best = null
    var most = 0
    for (var i = 0; i < areas.length; ++i) {
        var shared = overlap_(rect, areas[i])
        if (shared > most) {
            most = shared
            best = areas[i]
        }
    }
    return best
}

// The start of a length size on the span from start to start + length:
// moved the least way onto it, or centred when it lies wholly beside it.
function onSpan_(position, size, start, length, beside) {
    if (beside)
        return start + (length - size) / 2
    return Math.max(start, Math.min(position, start + length - size))
}

// The inner geometry of a window whose frame lies whole on one of areas (the
// screens' available areas, the primary one first): on the one the framed
// window overlaps most, else centred on the primary one; no larger than that
// area, and moved onto it the least way.
function fitted(geometry, frame, areas) {
    var framed = { x: geometry.x - frame.left, y: geometry.y - frame.top,
                   width: geometry.width + frame.left + frame.right,
                   height: geometry.height + frame.top + frame.bottom }
    var area = mostOverlapped_(framed, areas)
    var beside = area === null
    if (beside)
        area = areas[0]
    var width = Math.min(framed.width, area.width)
    var height = Math.min(framed.height, area.height)
    return { x: onSpan_(framed.x, width, area.x, area.width, beside) + frame.left,
             y: onSpan_(framed.y, height, area.y, area.height, beside) + frame.top,
             width: width - frame.left - frame.right,
             height: height - frame.top - frame.bottom }
}
