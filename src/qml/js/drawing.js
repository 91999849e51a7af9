.pragma library

// Drawing primitives shared by every Canvas drawing. Points are [x, y] in
// canvas pixels, y downwards; angles are degrees. Each function takes the
// 2-D context last and leaves line width, colours, font and text baseline
// set as it used them, so that callers set their own styles before calling.

function difference(from, to) {
    return [to[0] - from[0], to[1] - from[1]]
}

function distance(from, to) {
    var d = difference(from, to)
    return Math.sqrt(d[0] * d[0] + d[1] * d[1])
}

// Unit vector from the first to the second point; [0, 0] for one point twice.
function direction(from, to) {
    var length = distance(from, to)
    if (length === 0)
        return [0, 0]
    var d = difference(from, to)
    return [d[0] / length, d[1] / length]
}

function along(point, dir, t) {
    return [point[0] + t * dir[0], point[1] + t * dir[1]]
}

function radians(degrees) {
    return degrees * Math.PI / 180
}

function strokeLine(from, to, context) {
    context.beginPath()
    context.moveTo(from[0], from[1])
    context.lineTo(to[0], to[1])
    context.stroke()
}

// count + 1 points from from to to, both ends included, at least two: the
// gap is stretched so that a whole number of gaps fills the line.
function evenlySpaced(from, to, gap) {
    var count = Math.max(1, Math.floor(distance(from, to) / gap))
    var points = []
    for (var i = 0; i <= count; ++i)
        points.push([from[0] + (to[0] - from[0]) * i / count, from[1] + (to[1] - from[1]) * i / count])
    return points
}

// A filled triangle with its apex at tip, pointing along dir.
function fillTip(tip, dir, tipLength, tipWidth, context) {
    var base = along(tip, dir, -tipLength)
    var norm = [-dir[1], dir[0]]
    var left = along(base, norm, tipWidth / 2)
    var right = along(base, norm, -tipWidth / 2)
    context.beginPath()
    context.moveTo(tip[0], tip[1])
    context.lineTo(left[0], left[1])
    context.lineTo(right[0], right[1])
    context.closePath()
    context.fill()
}

// Dashes of dashType [dash, gap], stretched alike so that the line starts
// with a whole dash and its last dash starts one dash before the end. A line
// too short for two dashes and a gap draws nothing.
function drawDashedLine(from, to, dashType, thick, color, context) {
    var dash = dashType[0]
    var gap = dashType[1]
    var n = (distance(from, to) - dash) / (dash + gap)
    var count = Math.floor(n)
    if (count < 1)
        return
    var stretch = n / count
    var dir = direction(from, to)
    context.lineWidth = thick
    context.strokeStyle = color
    context.beginPath()
    for (var i = 0; i <= count; ++i) {
        var start = along(from, dir, i * stretch * (dash + gap))
        var end = along(start, dir, stretch * dash)
        context.moveTo(start[0], start[1])
        context.lineTo(end[0], end[1])
    }
    context.stroke()
}

// Hatches at 45° beside the line, the symbol of a clamped support: one of
// length size in the middle of each of the equal cells of about gap; a
// negative size puts them on the other side.
function diagonalHatches(from, to, size, gap, thick, color, context) {
    var length = distance(from, to)
    var count = Math.floor(length / gap)
    if (count < 1)
        return
    var dir = direction(from, to)
    var c = Math.SQRT1_2
    var hatch = [c * dir[0] + c * dir[1], -c * dir[0] + c * dir[1]]
    var cell = length / count
    context.lineWidth = thick
    context.strokeStyle = color
    context.beginPath()
    for (var i = 0; i < count; ++i) {
        var start = along(from, dir, (i + 0.5) * cell)
        var end = along(start, hatch, size)
        context.moveTo(start[0], start[1])
        context.lineTo(end[0], end[1])
    }
    context.stroke()
}

function arrow(from, to, tipLength, tipWidth, lineWidth, color, context) {
    context.lineWidth = lineWidth
    context.strokeStyle = color
    context.fillStyle = color
    strokeLine(from, to, context)
    fillTip(to, direction(from, to), tipLength, tipWidth, context)
}

// Two tips one behind the other: the symbol of a bending moment.
function doubleArrow(from, to, tipLength, tipWidth, lineWidth, color, context) {
    arrow(from, to, tipLength, tipWidth, lineWidth, color, context)
    arrow(from, along(to, direction(from, to), -tipLength), tipLength, tipWidth, lineWidth, color, context)
}

// An arc around the point, open by openAngle at the bottom, with a tip at the
// end it runs to anticlockwise.
function curvedArrow(around, radius, openAngle, tipLength, tipWidth, lineWidth, color, context) {
    var open = radians(openAngle)
    var alpha = (Math.PI - open) / 2
    context.lineWidth = lineWidth
    context.strokeStyle = color
    context.fillStyle = color
    context.beginPath()
    context.arc(around[0], around[1], radius, alpha, Math.PI - alpha, true)
    context.stroke()
    var tip = [around[0] - radius * Math.cos(alpha), around[1] + radius * Math.sin(alpha)]
    fillTip(tip, [Math.cos(open / 2), Math.sin(open / 2)], tipLength, tipWidth, context)
}

// A line load in elevation: vertical arrows from the height of from to the
// height of to, evenly spaced between their x values, with lines joining
// their tails and their tips.
function verticalLineLoad(from, to, gap, tipLength, tipWidth, lineWidth, color, context) {
    var positions = evenlySpaced([from[0], 0], [to[0], 0], gap)
    for (var i = 0; i < positions.length; ++i)
        arrow([positions[i][0], from[1]], [positions[i][0], to[1]], tipLength, tipWidth, lineWidth, color, context)
    strokeLine(from, [to[0], from[1]], context)
    strokeLine([from[0], to[1]], to, context)
}

// A circle with a diagonal cross: the plan symbol of a load into the drawing.
function topViewArrow(midPoint, radius, lineWidth, color, context) {
    var d = radius * Math.SQRT1_2
    context.lineWidth = lineWidth
    context.strokeStyle = color
    context.beginPath()
    context.arc(midPoint[0], midPoint[1], radius, 0, 2 * Math.PI)
    context.moveTo(midPoint[0] - d, midPoint[1] - d)
    context.lineTo(midPoint[0] + d, midPoint[1] + d)
    context.moveTo(midPoint[0] - d, midPoint[1] + d)
    context.lineTo(midPoint[0] + d, midPoint[1] - d)
    context.stroke()
}

// A dimension line measuring along axis (0: x, 1: y), side (+1 or -1) away
// from the points across it. Struts stand at the ends that which selects;
// the base line overshoots those ends by the tip length and stops as far
// short of the others, so that dimension lines in a row draw a shared strut
// once. Returns the middle of the base line.
function measureLine(from, to, which, scale, side, axis, settings, context) {
    var across = 1 - axis
    var lineDistance = settings.offset + Math.abs(scale) * settings.distance
    var base = from[across] + side * lineDistance
    var order = to[axis] >= from[axis] ? 1 : -1
    // Each half of the 45° tick is tipLength x √0.5 long.
    var tick = settings.tipLength / 2
    var ends = [from, to]
    function point(along, acrossValue) {
        var p = []
        p[axis] = along
        p[across] = acrossValue
        return p
    }
    context.lineWidth = settings.lineWidth
    context.strokeStyle = settings.color
    context.beginPath()
    for (var i = 0; i < 2; ++i) {
        if (!which[i])
            continue
        var at = ends[i][axis]
        var strutStart = point(at, ends[i][across] + side * settings.offset)
        var strutEnd = point(at, base + side * settings.tipLength)
        context.moveTo(strutStart[0], strutStart[1])
        context.lineTo(strutEnd[0], strutEnd[1])
        var tickStart = point(at - tick, base + tick)
        var tickEnd = point(at + tick, base - tick)
        context.moveTo(tickStart[0], tickStart[1])
        context.lineTo(tickEnd[0], tickEnd[1])
    }
    var first = from[axis] - order * (which[0] ? settings.tipLength : -settings.tipLength)
    var last = to[axis] + order * (which[1] ? settings.tipLength : -settings.tipLength)
    var baseStart = point(first, base)
    var baseEnd = point(last, base)
    context.moveTo(baseStart[0], baseStart[1])
    context.lineTo(baseEnd[0], baseEnd[1])
    context.stroke()
    return point((from[axis] + to[axis]) / 2, base)
}

// Above the points for a positive scale, below otherwise, offset + |scale| x
// distance away from them (settings: tipLength, offset, distance, lineWidth, color).
function horizontalMeasureLine(from, to, which, scale, settings, context) {
    return measureLine(from, to, which, scale, scale > 0 ? -1 : 1, 0, settings, context)
}

// Right of the points for a positive scale, left otherwise.
function verticalMeasureLine(from, to, which, scale, settings, context) {
    return measureLine(from, to, which, scale, scale > 0 ? 1 : -1, 1, settings, context)
}

// Width of the text; in measureFont when both fonts are given, the context's
// font being set back to normalFont.
function measureText(content, context, measureFont, normalFont) {
    if (!measureFont || !normalFont)
        return context.measureText(content).width
    context.font = measureFont
    var width = context.measureText(content).width
    context.font = normalFont
    return width
}

function addColoredText(content, coord, pos, angle, shift, h, color, context, normalFont, subFont) {
    context.fillStyle = color
    return addText(content, coord[0], coord[1], pos, angle, shift, h, context, normalFont, subFont)
}

// Main text and subscript of "main<sub>sub</sub>"; a part after "</sub>" is dropped.
function splitSubscript(content) {
    var open = content.indexOf("<sub>")
    if (open < 0)
        return { main: content, sub: "" }
    var close = content.indexOf("</sub>", open)
    return { main: content.substring(0, open), sub: content.substring(open + 5, close < 0 ? content.length : close) }
}

// Where the bottom-left of a text of width w and height h goes so that it
// lies beside the point on the side pos ("left", "right", "above", "below"),
// shift away from it, turned by alpha (radians).
function textOffset(pos, w, h, alpha, shift) {
    var s = Math.sin(alpha)
    var c = Math.cos(alpha)
    var f1 = 1 + Math.sin(2 * Math.abs(alpha))
    var f2 = 1 - Math.sin(2 * Math.abs(alpha))
    switch (pos) {
    case "left":
        return [-shift - w * c + (alpha < 0 ? h * s : 0), f1 * (w * s + h * c) / 2]
    case "right":
        return [shift + (alpha > 0 ? h * s : 0), f2 * (w * s + h * c) / 2]
    case "above":
        return [f2 * (h * s - w * c) / 2, -shift + (alpha < 0 ? w * s : 0)]
    case "below":
        return [f1 * (h * s - w * c) / 2, shift + (alpha > 0 ? w * s : 0) + h * c]
    }
    return [0, 0]
}

// Writes content, optionally "main<sub>subscript</sub>", turned by angle
// and placed beside (x, y) (see textOffset), the subscript 2 px lower in
// subFont. h is the text height. Returns the point after the main text.
function addText(content, x, y, pos, angle, shift, h, context, normalFont, subFont) {
    var parts = splitSubscript(content)
    if (normalFont)
        context.font = normalFont
    var w = context.measureText(parts.main).width
    var alpha = radians(angle)
    var offset = textOffset(pos, w, h, alpha, shift)
    var origin = [x + offset[0], y + offset[1]]
    context.textBaseline = "bottom"
    context.translate(origin[0], origin[1])
    context.rotate(-alpha)
    context.fillText(parts.main, 0, 0)
    if (parts.sub.length > 0) {
        if (normalFont && subFont)
            context.font = subFont
        context.fillText(parts.sub, w, 2)
        if (normalFont)
            context.font = normalFont
    }
    context.rotate(alpha)
    context.translate(-origin[0], -origin[1])
    return [origin[0] + w * Math.cos(alpha), origin[1] - w * Math.sin(alpha)]
}

// The box { left, top, right, bottom } in canvas pixels that addText with
// the same arguments writes into, in the context's present font.
function textBox(content, x, y, pos, angle, shift, h, context) {
    var parts = splitSubscript(content)
    var w = context.measureText(parts.main).width
    var full = w + (parts.sub.length > 0 ? context.measureText(parts.sub).width : 0)
    var alpha = radians(angle)
    var offset = textOffset(pos, w, h, alpha, shift)
    var origin = [x + offset[0], y + offset[1]]
    var c = Math.cos(alpha)
    var s = Math.sin(alpha)
    // Along the text from its bottom left, then up to its top.
    var corners = [[0, 0], [full, 0], [0, h], [full, h]].map(function(p) {
        return [origin[0] + p[0] * c - p[1] * s, origin[1] - p[0] * s - p[1] * c]
    })
    var xs = corners.map(function(p) { return p[0] })
    var ys = corners.map(function(p) { return p[1] })
    return { left: Math.min.apply(null, xs), top: Math.min.apply(null, ys), right: Math.max.apply(null, xs),
             bottom: Math.max.apply(null, ys) }
}

// Whether two boxes { left, top, right, bottom } overlap.
function boxesOverlap(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom
}

// One connector box from the corner from; width and height may be negative.
// pattern is a Qt brush style (Qt.NoBrush, Qt.Dense7Pattern, Qt.BDiagPattern)
// drawn over the fill in patternColor.
function raveLo(from, width, height, lineWidth, lineColor, fillColor, pattern, patternColor, context) {
    var x = Math.min(from[0], from[0] + width)
    var y = Math.min(from[1], from[1] + height)
    var w = Math.abs(width)
    var h = Math.abs(height)
    context.fillStyle = fillColor
    context.fillRect(x, y, w, h)
    if (pattern !== Qt.NoBrush) {
        context.fillStyle = context.createPattern(patternColor, pattern)
        context.fillRect(x, y, w, h)
    }
    context.lineWidth = lineWidth
    context.strokeStyle = lineColor
    context.strokeRect(x, y, w, h)
}

// Two U-profiles facing each other, distance apart: the lower one with its
// legs up, the upper one with its legs down.
function profile(center, distance, width, height, lineWidth, lineColor, context) {
    var left = center[0] - width / 2
    var right = center[0] + width / 2
    var lower = center[1] + distance / 2
    var upper = center[1] - distance / 2
    context.lineWidth = lineWidth
    context.strokeStyle = lineColor
    context.beginPath()
    context.moveTo(left, lower - height)
    context.lineTo(left, lower)
    context.lineTo(right, lower)
    context.lineTo(right, lower - height)
    context.moveTo(left, upper + height)
    context.lineTo(left, upper)
    context.lineTo(right, upper)
    context.lineTo(right, upper + height)
    context.stroke()
}

function circle(center, radius, lineWidth, lineColor, fillColor, context) {
    context.lineWidth = lineWidth
    context.strokeStyle = lineColor
    context.fillStyle = fillColor
    context.beginPath()
    context.arc(center[0], center[1], radius, 0, 2 * Math.PI)
    context.fill()
    context.stroke()
}

// A circle with the text centred on it; textHeight is not used.
function textInCircle(text, textHeight, textColor, center, radius, lineWidth, lineColor, fillColor, context) {
    circle(center, radius, lineWidth, lineColor, fillColor, context)
    context.textBaseline = "middle"
    context.textAlign = "left"
    context.fillStyle = textColor
    context.fillText(text, center[0] - context.measureText(text).width / 2, center[1])
}

// Parallel projection of [x, y, z]: turned about z by beta, then about x by
// alpha; the first two coordinates.
function threeD2twoD(point, alpha, beta) {
    var a = radians(alpha)
    var b = radians(beta)
    var x = point[0] * Math.cos(b) - point[1] * Math.sin(b)
    var y = point[0] * Math.sin(b) + point[1] * Math.cos(b)
    return [x, y * Math.cos(a) - point[2] * Math.sin(a)]
}

// Clears the whole canvas whatever transform the caller has set, and keeps it.
function clearCanvas(context) {
    context.save()
    context.setTransform(1, 0, 0, 1, 0, 0)
    context.clearRect(0, 0, context.canvas.width, context.canvas.height)
    context.restore()
}

// The canvas with white drawn under what it holds, for a picture that keeps
// no transparency; returns the canvas. One that cannot paint yet is left
// as it is.
function layOnWhite(canvas) {
    if (!canvas.available)
        return canvas
    var context = canvas.getContext("2d")
    context.save()
    context.setTransform(1, 0, 0, 1, 0, 0)
    context.globalCompositeOperation = "destination-over"
    context.fillStyle = "white"
    context.fillRect(0, 0, canvas.width, canvas.height)
    context.restore()
    return canvas
}
