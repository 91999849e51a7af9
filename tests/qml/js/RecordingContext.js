.pragma library

// A stand-in for the Canvas 2-D context that records what a drawing does:
// every call with its arguments and every style assignment ("font=" etc.), in
// order, each with the transform in force. Text is measured at charWidth
// pixels per character, whatever the font. The transform and the styles
// follow save and restore as on a real context.
//
//   var context = Recording.create(6, 400, 300)
//   Drawing.arrow([0, 0], [10, 0], 3, 3, 1, "black", context)
//   context.named("lineTo")        -> the lineTo calls
//   context.segments()             -> [[x0, y0], [x1, y1]] per stroked moveTo/lineTo pair

var styleNames = ["lineWidth", "strokeStyle", "fillStyle", "font", "textBaseline", "textAlign", "globalAlpha",
                  "lineCap", "lineJoin"]

var recordedMethods = ["beginPath", "closePath", "moveTo", "lineTo", "arc", "rect", "stroke", "fill",
                       "fillRect", "strokeRect", "clearRect", "fillText", "strokeText", "createPattern",
                       "quadraticCurveTo", "reset"]

function multiply(m, n) {
    return [m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1],
            m[0] * n[2] + m[2] * n[3], m[1] * n[2] + m[3] * n[3],
            m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5]]
}

function create(charWidth, width, height) {
    var context = {
        canvas: { width: width, height: height },
        calls: [],
        transform: [1, 0, 0, 1, 0, 0],
        styles: {},
        stack: []
    }

    function record(name, args) {
        context.calls.push({ name: name, args: Array.prototype.slice.call(args), transform: context.transform.slice() })
    }

    styleNames.forEach(function(style) {
        Object.defineProperty(context, style, {
            get: function() { return context.styles[style] },
            set: function(value) {
                context.styles[style] = value
                record(style + "=", [value])
            }
        })
    })

    recordedMethods.forEach(function(method) {
        context[method] = function() {
            record(method, arguments)
            return method === "createPattern" ? { pattern: arguments[1], color: arguments[0] } : undefined
        }
    })

    context.measureText = function(text) {
        return { width: String(text).length * charWidth }
    }
    context.save = function() {
        record("save", arguments)
        context.stack.push({ transform: context.transform.slice(), styles: Object.assign({}, context.styles) })
    }
    context.restore = function() {
        record("restore", arguments)
        var state = context.stack.pop()
        context.transform = state.transform
        context.styles = state.styles
    }
    context.setTransform = function(a, b, c, d, e, f) {
        record("setTransform", arguments)
        context.transform = [a, b, c, d, e, f]
    }
    context.translate = function(x, y) {
        record("translate", arguments)
        context.transform = multiply(context.transform, [1, 0, 0, 1, x, y])
    }
    context.rotate = function(angle) {
        record("rotate", arguments)
        var c = Math.cos(angle)
        var s = Math.sin(angle)
        context.transform = multiply(context.transform, [c, s, -s, c, 0, 0])
    }
    context.scale = function(x, y) {
        record("scale", arguments)
        context.transform = multiply(context.transform, [x, 0, 0, y, 0, 0])
    }

    // The calls of one name.
    context.named = function(name) {
        return context.calls.filter(function(call) { return call.name === name })
    }
    // The point in canvas pixels that (x, y) of a call with transform t stands for.
    context.toCanvas = function(t, x, y) {
        return [t[0] * x + t[2] * y + t[4], t[1] * x + t[3] * y + t[5]]
    }
    // Every straight piece of path, from a moveTo or lineTo to the next lineTo,
    // in canvas pixels.
    context.segments = function() {
        var result = []
        var last = null
        context.calls.forEach(function(call) {
            if (call.name === "moveTo" || call.name === "lineTo") {
                var point = context.toCanvas(call.transform, call.args[0], call.args[1])
                if (call.name === "lineTo" && last !== null)
                    result.push([last, point])
                last = point
            } else if (call.name === "beginPath") {
                last = null
            }
        })
        return result
    }
    return context
}
