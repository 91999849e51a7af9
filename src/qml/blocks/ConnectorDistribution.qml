import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Backend 1.0
import "../components/controls"
import "../settings"
import "../data"
import "../js/distribution.js" as Distribution
import "../js/string.js" as StringLib

// Distributes connectors of one width evenly over one interval: either their
// number is given and the distance follows, or the distance is given and the
// number follows. It offers no number, distance or indentation that leaves a
// gap shorter than minGap. Lengths in millimetres.
Popup {
    id: root

    property int targetWidth: 200
    property var connectorIntervals
    property ConnectorSettings connectorSettings
    property int intervalId: 0
    property int firstLabel: 0

    property real intervalLength: 1000
    property string intervalType: "MV"
    property real intervalOffset: 0
    property int numConnectors: 2
    property real connectorWidth: Math.min(1000, intervalLength)
    property real offsetLeft: 0
    property real offsetRight: 0
    property bool offsetLeftActive: false
    property bool offsetRightActive: false
    // Which indentation was switched on last: it wins where only one may be active.
    property bool offsetRightCheckedLast: false
    property real connectorDistance: 0
    property bool useConnectorDistance: false
    readonly property real minGap: Limits.connectors.minGap
    readonly property real intervalSpace: intervalLength - (offsetLeftActive ? offsetLeft : 0)
                                          - (offsetRightActive ? offsetRight : 0)
    // The most connectors at the given distance.
    readonly property int numConnectorsMaxDist: rowAtDistance(connectorDistance).count
    // The most connectors whose row fits; 0 when none does.
    readonly property int numConnectorsMax: useConnectorDistance ? numConnectorsMaxDist : mostFittingCount()
    // The row as chosen leaves no gap shorter than minGap.
    readonly property bool fitting: Distribution.fits(useConnectorDistance ? rowAtDistance(connectorDistance)
                                                                           : rowOf(numConnectors), minGap)
    readonly property real leftSpace: intervalLength - (useConnectorDistance ? 2 * connectorWidth + connectorDistance
                                                                             : numConnectors * connectorWidth)
    // The distance between connectors when their number is given, cut to
    // whole millimetres as the row has it; the last gap takes what the cut leaves.
    readonly property real shownDistance: !useConnectorDistance && numConnectors > 1
                                          ? Math.floor((intervalSpace - numConnectors * connectorWidth)
                                                       / (numConnectors - 1))
                                          : connectorDistance
    readonly property int shownNumber: useConnectorDistance ? numConnectorsMaxDist : numConnectors
    readonly property string title: qsTr("Verteilung im Intervall %3: %1-%2\u00a0mm", "1=von, 2=bis, 3=IntervallID")
                                    .arg(intervalOffset).arg(intervalOffset + intervalLength)
                                    .arg(firstLabel + intervalId + 1)
    readonly property var sizes: connectorSettings && connectorSettings.fireProtection ? Ravelo.sizePlusFireProtection
                                                                                       : Ravelo.size

    signal cancel()
    signal reset()
    signal apply()
    signal done()

    function rowOf(count) {
        return Distribution.layout(intervalLength, count, connectorWidth, offsetLeftActive ? offsetLeft : -1,
                                   offsetRightActive ? offsetRight : -1, -1, minGap)
    }

    function rowAtDistance(distance) {
        return Distribution.layout(intervalLength, 0, connectorWidth, offsetLeftActive ? offsetLeft : -1,
                                   offsetRightActive ? offsetRight : -1, distance, minGap)
    }

    function countFits(count) {
        return Distribution.fits(rowOf(count), minGap)
    }

    function mostFittingCount() {
        for (var count = Math.floor(intervalSpace / connectorWidth); count >= 1; --count) {
            if (countFits(count))
                return count
        }
        return 0
    }

    // The count that fits nearest to count, first in the direction (+1 or -1)
    // the user went; count itself where none fits.
    function fittingCount(count, direction) {
        var directions = [direction, -direction]
        for (var d = 0; d < 2; ++d) {
            for (var n = count; n >= 1 && n <= numConnectorsMax; n += directions[d]) {
                if (countFits(n))
                    return n
            }
        }
        return count
    }

    // A gap shorter than minGap is no choice: a value below it goes up to
    // minGap, or down to 0 where it came down.
    function withoutShortGap(value, previous) {
        if (value <= 0 || value >= minGap)
            return value
        return value < previous ? 0 : minGap
    }

    // With a distance given, or a single connector, only one indentation may be active.
    function onlyOneIndentation() {
        return useConnectorDistance || numConnectors === 1
    }

    function setOffsetLeftActive(active) {
        offsetLeftActive = active
        if (active) {
            offsetRightCheckedLast = false
            if (onlyOneIndentation())
                offsetRightActive = false
        }
    }

    function setOffsetRightActive(active) {
        offsetRightActive = active
        if (active) {
            offsetRightCheckedLast = true
            if (onlyOneIndentation())
                offsetLeftActive = false
        }
    }

    function keepOneIndentation() {
        if (onlyOneIndentation() && offsetLeftActive && offsetRightActive) {
            if (offsetRightCheckedLast)
                offsetLeftActive = false
            else
                offsetRightActive = false
        }
    }

    function indentationMaximum(otherActive, other) {
        return Math.max(leftSpace - (otherActive ? other : 0), 0)
    }

    function sizeIndex(width) {
        for (var i = 0; i < sizes.count; ++i) {
            if (sizes.get(i).size === width)
                return i
        }
        return sizes.count - 1
    }

    function restore() {
        connectorIntervals.reset()
    }

    function applyDistribution() {
        restore()
        connectorIntervals.distribute(connectorSettings, intervalId, shownNumber, connectorWidth, intervalType,
                                      offsetLeftActive ? offsetLeft : -1, offsetRightActive ? offsetRight : -1,
                                      useConnectorDistance ? connectorDistance : -1)
        apply()
    }

    modal: true
    focus: true
    background: Rectangle {
        color: "white"
        border.color: DesignSettings.page.colors.controlFrame
    }
    closePolicy: Popup.CloseOnEscape
    padding: 10
    onUseConnectorDistanceChanged: keepOneIndentation()
    onNumConnectorsChanged: keepOneIndentation()
    onNumConnectorsMaxChanged: {
        if (visible && numConnectors > numConnectorsMax)
            numConnectors = Math.max(1, numConnectorsMax)
    }

    onAboutToShow: {
        connectorIntervals.memorise()
        intervalLength = connectorIntervals.lengthOf(intervalId)
        var type = connectorIntervals.typeOf(intervalId)
        if (type === "FREE")
            type = connectorSettings.simplySupported ? "V" : "MV"
        intervalType = type
        intervalOffset = connectorIntervals.coordinateOf(intervalId)
        connectorWidth = Math.min(1000, intervalLength)
        numConnectors = fittingCount(Math.max(1, Math.min(2, numConnectorsMax)), -1)
        widthChoice.currentIndex = sizeIndex(connectorWidth)
    }

    contentItem: Column {
        spacing: 4

        Text {
            objectName: "title"
            text: root.title
            font.weight: Font.DemiBold
            color: DesignSettings.page.colors.text
        }

        CustomComboBox {
            id: widthChoice
            objectName: "width"

            name: qsTr("Breite der %1").arg(Ravelo.zezudero)
            suffix: Units.length.name
            model: root.sizes
            textRole: "size"
            delegate: ConnectorLengthDelegate {
                maxLength: root.intervalLength
            }
            onActivated: root.connectorWidth = root.sizes.get(index).size
        }

        CheckableDimensionSpinBox {
            id: numberChoice
            objectName: "number"
            followsFile: false

            name: qsTr("Anzahl der %1").arg(Ravelo.zezudero)
            minimum: 1
            maximum: Math.max(1, root.numConnectorsMax)
            checked: !root.useConnectorDistance
            value: root.shownNumber
            // The spin box clamped its value to the former maximum.
            onMaximumChanged: value = Qt.binding(function() { return root.shownNumber })
            onClicked: root.useConnectorDistance = !checked
            onValueModified: {
                root.numConnectors = root.fittingCount(value, value < root.numConnectors ? -1 : 1)
                value = Qt.binding(function() { return root.shownNumber })
            }
        }

        CheckableDimensionSpinBox {
            id: distanceChoice
            objectName: "distance"
            followsFile: false

            name: StringLib.capitalised(qsTr("%1-Abstand").arg(Ravelo.ravelo))
            suffix: Units.length.name
            minimum: 0
            maximum: Math.max(0, root.intervalSpace - root.connectorWidth)
            step: Limits.supportWidth.step
            checked: root.useConnectorDistance
            value: root.shownDistance
            onMaximumChanged: value = Qt.binding(function() { return root.shownDistance })
            onClicked: root.useConnectorDistance = checked
            onValueModified: {
                root.connectorDistance = root.withoutShortGap(value, root.connectorDistance)
                value = Qt.binding(function() { return root.shownDistance })
            }
        }

        CheckableDimensionSpinBox {
            id: leftChoice
            objectName: "indentLeft"
            followsFile: false

            name: qsTr("Einrückung links")
            suffix: Units.length.name
            minimum: 0
            maximum: root.indentationMaximum(root.offsetRightActive, root.offsetRight)
            checked: root.offsetLeftActive
            value: root.offsetLeft
            onClicked: root.setOffsetLeftActive(checked)
            onValueModified: {
                root.offsetLeft = root.withoutShortGap(value, root.offsetLeft)
                value = Qt.binding(function() { return root.offsetLeft })
            }
        }

        CheckableDimensionSpinBox {
            id: rightChoice
            objectName: "indentRight"
            followsFile: false

            name: qsTr("Einrückung rechts")
            suffix: Units.length.name
            minimum: 0
            maximum: root.indentationMaximum(root.offsetLeftActive, root.offsetLeft)
            checked: root.offsetRightActive
            value: root.offsetRight
            onClicked: root.setOffsetRightActive(checked)
            onValueModified: {
                root.offsetRight = root.withoutShortGap(value, root.offsetRight)
                value = Qt.binding(function() { return root.offsetRight })
            }
        }

        Text {
            objectName: "shortGap"
            visible: !root.fitting
            text: qsTr("Diese Verteilung ließe einen Abstand unter %1\u00a0%2.").arg(root.minGap).arg(Units.length.name)
            color: DesignSettings.page.colors.invalid
        }

        Row {
            spacing: 8

            BorderedButton {
                text: qsTr("Anwenden")
                enabled: root.fitting
                onClicked: root.applyDistribution()
            }
            BorderedButton {
                text: qsTr("Zurücksetzen")
                onClicked: {
                    root.restore()
                    root.reset()
                }
            }
            BorderedButton {
                text: qsTr("Abbruch")
                onClicked: {
                    root.restore()
                    root.cancel()
                    root.close()
                }
            }
            BorderedButton {
                text: qsTr("Fertig")
                onClicked: {
                    root.done()
                    root.close()
                }
            }
        }
    }
}
