import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../settings"
import "../../data"
import "../../js/drawing.js" as Drawing

// One boundary to scale: its intervals as connector and insulation boxes
// with their numbers, measure lines of gaps, widths, length and height, and,
// with a connector list, the ribs of each connector and their distances.
// Lengths in millimetres. No label is written over another: where they would
// overlap, the labels are thinned, the boundary's length, height, marks and
// unit first, then the measures and then the numbers, each at the
// boundary's ends before those between.
Canvas {
    id: root

    property real fillX: 0.85
    property real fillY: fillX
    property real boundaryLength: 0
    property real boundaryHeight: 200
    property int boundaryID: 0
    property string label: ""
    property int firstLabel: 0
    property string axisName: "x"
    property real scaleX: 1
    property var connectorIntervals: ListModel {}
    property alias model: root.connectorIntervals
    property var connectorListModel: ConnectorListModel {}
    property bool showRepeated: AppSettings.drawings.showRepeats
    property bool showRibDistances: AppSettings.drawings.showRibDistances
    property bool offsetIntervalLabels: AppSettings.drawings.offsetIntervalLabels
    property bool useOffsetMeasureLine: AppSettings.drawings.separateMeasureLine
    property bool showRibs: true
    property bool showFreeIntervalLabels: true
    property bool showIntervalLabelDescription: true
    property bool showBoundaryLength: true
    property bool showBoundaryHeight: true
    property bool showAxis: false
    property bool alert: false
    property bool exported: false

    readonly property real marginTop: useOffsetMeasureLine ? 0 : boundaryHeight
    readonly property real marginLeft: showIntervalLabelDescription ? 160 : 0
    readonly property real marginRight: 200
    readonly property real pixelHeight: exported ? 50 : 30
    readonly property real alpha: Math.min(width * fillX / (boundaryLength + marginLeft + marginRight),
                                           height * fillY / boundaryHeight / 2)
    property real alphaX: Math.abs(scaleX * width * fillX / (boundaryLength + marginLeft + marginRight))
    property real alphaY: height * fillY / boundaryHeight
    readonly property var dashes: exported ? [5, 5] : [2, 2]
    readonly property real dashThickness: exported ? 5 : 3
    readonly property var levels: exported ? [3, 6, 9, 12] : [2, 4, 7, 10]
    readonly property QtObject tinyFont: exported ? DrawingSettings.smallFont : DrawingSettings.tinyFont
    readonly property QtObject smallFont: exported ? DrawingSettings.largeFont : DrawingSettings.smallFont
    readonly property QtObject measureFont: exported ? DrawingSettings.annotationFont : DrawingSettings.largeFont
    readonly property QtObject numberFont: exported ? DrawingSettings.annotationFont : DrawingSettings.tinyFont
    readonly property real lineScale: exported ? 2 : 1
    // The labels of the last drawing, each { text, left, top, right, bottom }
    // in canvas pixels.
    property var drawnLabels: []
    // Ranks of the labels: the lower claims its place first.
    readonly property var rank: ({ frame: 0, endMeasure: 1, measure: 2, endNumber: 3, number: 4 })

    function toCanvas(x, y) {
        return [alphaX * (x - boundaryLength / 2) + width / 2, alphaY * (y - boundaryHeight / 2) + height / 2]
    }

    function intervalCount() {
        return connectorIntervals ? connectorIntervals.count : 0
    }

    function isConnector(type) {
        return type === "MV" || type === "V"
    }

    function isGap(type) {
        return type === "FREE" || type === "BLOCKED" || type === "CORNER"
    }

    function styleOf(type) {
        var connector = DrawingSettings.connector
        switch (type) {
        case "FREE":
            return connector.free
        case "BLOCKED":
            return connector.collision
        case "CORNER":
            return connector.corner
        case "MV":
            return connector.clamped
        default:
            return connector.simple
        }
    }

    // The intervals with their start and end along the boundary.
    function intervals() {
        var list = []
        var start = 0
        for (var i = 0; i < intervalCount(); ++i) {
            var length = connectorIntervals.lengthOf(i)
            list.push({ index: i, type: connectorIntervals.typeOf(i), start: start, end: start + length,
                        length: length })
            start += length
        }
        return list
    }

    function totalLength(list) {
        return list.length === 0 ? 0 : list[list.length - 1].end
    }

    // The boundary is drawn pixelHeight high, whatever its thickness; only
    // a slab that comes out at exactly that height keeps one common scale.
    function updateScales() {
        alphaX = Math.abs(scaleX * width * fillX / (boundaryLength + marginLeft + marginRight))
        if (boundaryHeight * alpha !== pixelHeight) {
            alphaY = pixelHeight / boundaryHeight
        } else {
            alphaX = alpha * scaleX
            alphaY = alpha
        }
    }

    // Boundary coordinates: x along the boundary from its start, y down from its top edge.
    function point(x, y) {
        return toCanvas(marginLeft + x, marginTop + y)
    }

    function measureSettings(level) {
        return { tipLength: 3 * lineScale, offset: 3, distance: level * (exported ? 14 : 10),
                 lineWidth: lineScale, color: DrawingSettings.measureLine.color }
    }

    // A label written beside (x, y) as Drawing.addText places it, in font.
    function textLabel(context, text, font, color, x, y, pos, angle, shift, labelRank) {
        context.font = font.name
        var label = Drawing.textBox(text, x, y, pos, angle, shift, font.height, context)
        label.text = text
        label.rank = labelRank
        label.paint = function(context) {
            context.font = font.name
            context.fillStyle = color
            Drawing.addText(text, x, y, pos, angle, shift, font.height, context)
        }
        return label
    }

    // The rank of a measure from from to to: at an end of the boundary or
    // between.
    function measureRank(from, to) {
        return from <= 0 || to >= boundaryLength ? rank.endMeasure : rank.measure
    }

    // A measure line from from to to along the boundary, above (side -1) or
    // below (side 1) it at the given level, and the label of its text; the
    // text turns when it would not fit clear of the line's own extension lines.
    function measure(context, labels, from, to, level, side, text, color, textRank) {
        var edge = side < 0 ? point(0, 0)[1] : point(0, boundaryHeight)[1]
        var settings = measureSettings(level)
        var a = [point(from, 0)[0], edge]
        var b = [point(to, 0)[0], edge]
        var middle = Drawing.measureLine(a, b, [true, true], 1, side, 0, settings, context)
        context.font = measureFont.name
        var width = context.measureText(text).width
        var turned = width + 6 * lineScale > Math.abs(b[0] - a[0])
        labels.push(textLabel(context, text, measureFont, color || DrawingSettings.measureLine.color, middle[0],
                              middle[1], side < 0 ? "above" : "below", turned ? 90 : 0, 2,
                              textRank === undefined ? measureRank(from, to) : textRank))
        return middle
    }

    // Writes the labels that keep their place, in their order, and records
    // them: each claims its place by rank, and in a rank in their order; one
    // that would overlap a label placed before it is left out.
    function drawLabels(context, labels) {
        var claiming = labels.map(function(label, order) { return { label: label, order: order } })
        claiming.sort(function(a, b) { return a.label.rank - b.label.rank || a.order - b.order })
        var placed = []
        claiming.forEach(function(candidate) {
            if (!placed.some(function(other) { return Drawing.boxesOverlap(candidate.label, other.label) }))
                placed.push(candidate)
        })
        placed.sort(function(a, b) { return a.order - b.order })
        placed.forEach(function(entry) { entry.label.paint(context) })
        drawnLabels = placed.map(function(entry) {
            var label = entry.label
            return { text: label.text, left: label.left, top: label.top, right: label.right, bottom: label.bottom }
        })
    }

    function draw(context) {
        Drawing.clearCanvas(context)
        drawnLabels = []
        if (!connectorIntervals || boundaryLength <= 0 || boundaryHeight <= 0)
            return
        updateScales()
        var list = intervals()
        alert = totalLength(list) !== boundaryLength
        var labels = []
        var levelsTop = levels.slice()
        var levelsBottom = levels.slice()
        drawBoxes(context, list)
        drawNumbers(context, list, labels)
        if (showIntervalLabelDescription)
            drawLabelDescription(context, labels)
        levelsTop = levels.slice()
        if (showBoundaryHeight)
            drawBoundaryHeight(context, labels)
        drawGaps(context, list, levelsTop, labels)
        levelsBottom = levels.slice()
        if (showRibs && connectorListModel && connectorListModel.count > 0)
            drawRibs(context, list, levelsBottom, labels)
        if (!useOffsetMeasureLine)
            levelsBottom = levels.slice()
        drawWidths(context, list, useOffsetMeasureLine ? levelsBottom : levelsTop, useOffsetMeasureLine ? 1 : -1,
                   labels)
        // Outside the parts it sums, so that no extension line of theirs crosses its text.
        if (showBoundaryLength && !(list.length === 1 && isConnector(list[0].type)))
            measure(context, labels, 0, boundaryLength, levelsTop.shift() || 12, -1, String(boundaryLength), undefined,
                    rank.frame)
        if (showAxis)
            drawAxis(context)
        labels.push(unitLabel(context))
        drawLabels(context, labels)
    }

    function drawBoxes(context, list) {
        var h = boundaryHeight
        list.forEach(function(iv) {
            var style = styleOf(iv.type)
            var beyond = alert && iv.end > boundaryLength
            var extra = DrawingSettings.connector.additional
            var from = point(iv.start, 0)
            var to = point(iv.end, h)
            Drawing.raveLo(from, to[0] - from[0], to[1] - from[1], style.lineWidth * lineScale,
                           beyond ? extra.line : style.line, beyond ? extra.fill : style.fill,
                           beyond ? Qt.NoBrush : style.pattern, style.patternColor, context)
        })
        var total = totalLength(list)
        if (alert && total < boundaryLength) {
            var missing = DrawingSettings.connector.missing
            var a = point(total, 0)
            var b = point(boundaryLength, h)
            Drawing.raveLo(a, b[0] - a[0], b[1] - a[1], lineScale, missing.line, missing.fill, Qt.NoBrush,
                           "transparent", context)
        }
    }

    function labelOffset() {
        return 0.4 * boundaryHeight
    }

    // The interval numbers in circles, as labels.
    function drawNumbers(context, list, labels) {
        var radius = numberFont.height / 2 + 3
        list.forEach(function(iv, k) {
            var gap = isGap(iv.type)
            if (gap && !showFreeIntervalLabels)
                return
            var y = boundaryHeight / 2
            if (offsetIntervalLabels)
                y = gap ? -labelOffset() : boundaryHeight + labelOffset()
            var beyond = alert && iv.end > boundaryLength
            var fill = beyond ? DrawingSettings.connector.missing.color : styleOf(iv.type).fill
            var text = String(firstLabel + iv.index + 1)
            var centre = point((iv.start + iv.end) / 2, y)
            labels.push({ text: text, rank: k === 0 || k === list.length - 1 ? rank.endNumber : rank.number,
                          left: centre[0] - radius, top: centre[1] - radius, right: centre[0] + radius,
                          bottom: centre[1] + radius,
                          paint: function(context) {
                              context.font = numberFont.name
                              Drawing.textInCircle(text, numberFont.height, "white", centre, radius, 1, fill, fill,
                                                   context)
                          } })
        })
    }

    // Left of the boundary, a mark in the connector colour level with the
    // connector numbers and one in the free colour level with the insulation
    // numbers, each with its product's name, clear of the boundary and of the
    // measure lines that rise from its start.
    function drawLabelDescription(context, labels) {
        var radius = numberFont.height / 2 + 3
        var shift = offsetIntervalLabels ? labelOffset() : 0
        var marks = [{ y: point(0, boundaryHeight + shift)[1], color: DrawingSettings.connector.clamped.fill,
                       text: Ravelo.shortCut },
                     { y: point(0, -shift)[1], color: DrawingSettings.connector.free.fill,
                       text: Ravelo.extraInsulation.arg("") }]
        context.font = smallFont.name
        var widest = Math.max(context.measureText(marks[0].text).width, context.measureText(marks[1].text).width)
        var x = Math.max(point(0, 0)[0] - 6 * lineScale - widest - 3 - radius, radius + 1)
        marks.forEach(function(mark) {
            Drawing.circle([x, mark.y], radius, 1, mark.color, mark.color, context)
            labels.push(textLabel(context, mark.text, smallFont, "black", x + radius, mark.y, "right", 0, 3,
                                  rank.frame))
        })
    }

    function drawBoundaryHeight(context, labels) {
        var settings = measureSettings(1.8)
        var top = point(boundaryLength, 0)
        var bottom = point(boundaryLength, boundaryHeight)
        var middle = Drawing.verticalMeasureLine(top, bottom, [true, true], 1, settings, context)
        labels.push(textLabel(context, String(boundaryHeight), measureFont, DrawingSettings.measureLine.color,
                              middle[0], middle[1], "right", 90, 3, rank.frame))
    }

    // Runs of equal values among the items that test selects; items that
    // test rejects do not interrupt a run.
    function runs(list, test, key) {
        var groups = []
        list.forEach(function(iv) {
            if (!test(iv))
                return
            var last = groups.length > 0 ? groups[groups.length - 1] : null
            if (showRepeated && last !== null && key(last.items[0]) === key(iv))
                last.items.push(iv)
            else
                groups.push({ items: [iv] })
        })
        return groups
    }

    // A run of equal intervals as a dashed line with its count and length in
    // one line of text, as high as a measure's, so that the level above
    // takes its own.
    function drawGroup(context, labels, group, side, color, countText, valueText, edgeLevel) {
        var first = group.items[0]
        var last = group.items[group.items.length - 1]
        var edge = side < 0 ? point(0, 0)[1] : point(0, boundaryHeight)[1]
        var y = edge + side * (3 + edgeLevel * (exported ? 14 : 10))
        var from = [point(first.start, 0)[0], y]
        var to = [point(last.end, 0)[0], y]
        Drawing.drawDashedLine(from, to, dashes, dashThickness, color, context)
        labels.push(textLabel(context, countText + " " + valueText, measureFont, DrawingSettings.measureLine.color,
                              (from[0] + to[0]) / 2, y, side < 0 ? "above" : "below", 0, 3,
                              measureRank(first.start, last.end)))
    }

    function drawGaps(context, list, levelsTop, labels) {
        var groups = runs(list, function(iv) { return isGap(iv.type) }, function(iv) { return iv.length })
        if (groups.length === 0)
            return
        var level = levelsTop.shift() || 12
        groups.forEach(function(group) {
            if (group.items.length > 1) {
                drawGroup(context, labels, group, -1, DrawingSettings.connector.free.fill, group.items.length + "x",
                          "d=" + group.items[0].length, level)
            } else {
                measure(context, labels, group.items[0].start, group.items[0].end, level, -1,
                        String(group.items[0].length))
            }
        })
    }

    // Rib centres of the record of an interval, along the boundary. A half
    // element carries its own rib count: the first ribs of the full layout
    // with twice as many, about the centre of that full element.
    function ribCentres(iv, record) {
        var ribType = record.flags[Connector.RIBTYPE] === true
        var half = record.multiplicity === -1
        var ribs = record.ribs
        if (ribs <= 0)
            return []
        var offsets = Constants.connectorGeometry.getCenterRibDistances(half ? 2 * ribs : ribs, ribType)
        var centre = (iv.start + iv.end) / 2 + (half ? iv.length / 2 : 0)
        var centres = []
        for (var k = 0; k < ribs && k < offsets.length; ++k)
            centres.push(centre + offsets[k])
        return centres
    }

    function drawRibs(context, list, levelsBottom, labels) {
        var allRibs = []
        list.forEach(function(iv) {
            if (!isConnector(iv.type) || iv.index >= connectorListModel.count)
                return
            var record = connectorListModel.get(iv.index)
            if (record === null || record.ribs <= 0)
                return
            var ribHeight = record.dimensions[Connector.RIBHEIGHT]
            var centres = ribCentres(iv, record)
            centres.forEach(function(x) {
                Drawing.profile(point(x, boundaryHeight / 2), ribHeight * alphaY, 20 * alphaX, 20 * alphaY,
                                2 * lineScale, Qt.darker(DrawingSettings.profile.border, 2.5), context)
            })
            allRibs.push(centres)
        })
        if (showRibDistances && allRibs.length > 0)
            drawRibDistances(context, allRibs, levelsBottom.shift() || 12, labels)
    }

    function drawRibDistances(context, allRibs, level, labels) {
        var previous = 0
        allRibs.forEach(function(centres) {
            if (centres.length === 0)
                return
            var first = centres[0]
            var last = centres[centres.length - 1]
            if (first > previous)
                measure(context, labels, previous, first, level, 1, String(Math.round(first - previous)))
            if (centres.length > 1)
                measure(context, labels, first, last, level, 1, String(Math.round(last - first)))
            previous = last
        })
    }

    function drawWidths(context, list, levelList, side, labels) {
        var groups = runs(list, function(iv) { return isConnector(iv.type) },
                          function(iv) { return iv.type + ":" + iv.length })
        var level = levelList.shift() || 12
        groups.forEach(function(group) {
            var iv = group.items[0]
            if (group.items.length > 1) {
                drawGroup(context, labels, group, side, styleOf(iv.type).fill, group.items.length + "x",
                          "b=" + iv.length, level)
            } else {
                var color = iv.end > boundaryLength ? "red" : DrawingSettings.measureLine.color
                measure(context, labels, iv.start, iv.end, level, side, String(iv.length), color)
            }
        })
        var total = totalLength(list)
        if (alert && total < boundaryLength) {
            measure(context, labels, total, boundaryLength, level, side, (boundaryLength - total) + "<" + boundaryLength,
                    DrawingSettings.connector.missing.text, rank.frame)
        }
    }

    function drawAxis(context) {
        var settings = DrawingSettings.axes
        var y = boundaryHeight + (useOffsetMeasureLine ? 3.5 : 0.85) * boundaryHeight
        var from = point(0, y)
        var to = [from[0] + settings.length * lineScale, from[1]]
        Drawing.arrow(from, to, settings.tipLength, settings.tipWidth, settings.lineWidth, settings.color, context)
        context.font = smallFont.name
        context.fillStyle = settings.color
        Drawing.addText(axisName, to[0], to[1], "right", 0, 3, smallFont.height, context)
    }

    // The unit in the bottom right corner.
    function unitLabel(context) {
        context.font = smallFont.name
        var text = "[" + Units.length.name + "]"
        var textWidth = context.measureText(text).width
        return { text: text, rank: rank.frame, left: width - textWidth - 2, top: height - 2 - smallFont.height,
                 right: width - 2, bottom: height - 2,
                 paint: function(context) {
                     context.font = smallFont.name
                     context.fillStyle = DrawingSettings.unit.color
                     context.textBaseline = "bottom"
                     context.fillText(text, width - textWidth - 2, height - 2)
                 } }
    }

    // The drawing's address for the report (DrawingFiles), drawn now, also
    // while it is hidden.
    function image() {
        var context = getContext("2d")
        context.reset()
        draw(context)
        return DrawingFiles.address(Drawing.layOnWhite(root))
    }

    contextType: "2d"
    antialiasing: true
    renderStrategy: Canvas.Immediate
    onBoundaryLengthChanged: requestPaint()
    onBoundaryHeightChanged: requestPaint()
    onScaleXChanged: requestPaint()
    onFirstLabelChanged: requestPaint()
    onAxisNameChanged: requestPaint()
    onShowRepeatedChanged: requestPaint()
    onShowRibDistancesChanged: requestPaint()
    onOffsetIntervalLabelsChanged: requestPaint()
    onUseOffsetMeasureLineChanged: requestPaint()

    onPaint: {
        var context = getContext("2d")
        context.reset()
        draw(context)
    }

    DataChanges {
        objects: [root.connectorIntervals, root.connectorListModel]
        onChanged: root.requestPaint()
    }

    Text {
        x: 4
        y: 2
        textFormat: Text.RichText
        text: root.label
        font.pixelSize: root.smallFont.height + 2
    }
}
