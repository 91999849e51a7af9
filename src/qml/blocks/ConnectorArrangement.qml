import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Backend 1.0
import "../components/controls"
import "../components/layout"
import "../components/drawings"
import "../components/design"
import "../settings"
import "../data"

// The editor of the intervals along one boundary: it works on a copy, drawn
// to scale on top, and writes it back only when the lengths add up.
Popup {
    id: root

    property real connHeight: 200
    property real boundaryLength: 0
    property string axisName: "x"
    property string boundaryLabel: ""
    property int boundaryID: 0
    property int firstLabel: 0
    property bool modified: false
    // Why "Fertig" did not take the intervals; empty when it did or nothing was refused.
    property string refusal: ""
    property bool mergeGapsAutomatic: false
    property var connectorIntervals
    property var geometry
    property ConnectorSettings connectorSettings
    readonly property alias workingCopy: workingCopy
    readonly property alias drawing: drawing
    readonly property alias distribution: distribution
    readonly property alias intervalList: intervalList
    readonly property int maxRibHeight: connHeight - 2 * Constants.reinforcement.getMinConcreteToRibDistance(false)

    signal dataChanged()

    function changed() {
        modified = true
        refusal = ""
        drawing.requestPaint()
    }

    function copyFromBoundary() {
        workingCopy.copyFrom(connectorIntervals)
        drawing.requestPaint()
    }

    function clearAll() {
        workingCopy.clearAutomatic(connectorSettings, false)
        changed()
    }

    function distributeAll() {
        openDistribution(workingCopy.clearAutomatic(connectorSettings, true))
        changed()
    }

    function resetAutomatic() {
        workingCopy.automatic(connectorSettings)
        changed()
    }

    function cancel() {
        copyFromBoundary()
        modified = false
        close()
    }

    function finish() {
        if (boundaryLength !== workingCopy.totalLength()) {
            console.error("lengths do not match")
            refusal = qsTr("Die Intervalle sind zusammen %1\u00a0%3 lang, der Rand %2\u00a0%3. Sie müssen den Rand genau füllen.")
                      .arg(workingCopy.totalLength()).arg(boundaryLength).arg(Units.length.name)
            return
        }
        workingCopy.mergeGaps()
        connectorIntervals.copyIntervalsFrom(workingCopy)
        close()
    }

    function openDistribution(interval) {
        distribution.intervalId = interval
        distribution.open()
    }

    function remaining() {
        return boundaryLength - workingCopy.totalLength()
    }

    function insertAfter(index) {
        var rest = remaining()
        if (workingCopy.typeOf(index) === "FREE" && rest > 0)
            workingCopy.newGap(index, Math.min(1000, rest))
        else
            workingCopy.newConnector(connectorSettings, index)
        changed()
    }

    function isFixedRegion(index) {
        var type = workingCopy.typeOf(index)
        return type === "BLOCKED" || type === "CORNER"
    }

    function moveBy(index, step) {
        var target = index + step
        if (target < 0 || target >= workingCopy.count || isFixedRegion(target))
            return
        workingCopy.move(index, target, 1)
        changed()
    }

    // The support entry of a type: BLOCKED and CORNER show as free.
    function supportIndex(type) {
        for (var i = 0; i < Ravelo.support.count; ++i) {
            if (Ravelo.support.get(i).type === type)
                return i
        }
        if (type === "BLOCKED" || type === "CORNER")
            return Ravelo.support.freeIndex
        console.error("Failed to initialise choiceConnType")
        return -1
    }

    // A clamped support needs a support width the hinged one does not, where the page shows one.
    function fixedOffered() {
        return geometry !== undefined && geometry !== null
                && (!Constants.ribHeights.supportWidthCounts(geometry.connType, geometry.connUpDown)
                    || geometry.suppWidth >= Limits.supportWidth.min)
    }

    function chooseSupport(index, type, ribByHand) {
        workingCopy.setProperty(index, "type", type)
        if (!ribByHand && (type === "V" || type === "MV"))
            chooseRibHeight(index, type === "V" ? 1 : 0)
        changed()
    }

    function chooseRibHeight(index, entry) {
        var standard = entry === 0
        workingCopy.setProperty(index, "alt", !standard)
        workingCopy.setProperty(index, "ribHeight", standard ? connectorSettings.profileDist
                                                             : Ravelo.ribWithDefault.get(entry).ribHeight)
        changed()
    }

    function ribEntry(index) {
        var item = index >= 0 && index < workingCopy.count ? workingCopy.get(index) : undefined
        if (item === undefined)
            return 0
        if (!item.alt)
            return 0
        for (var i = 1; i < Ravelo.ribWithDefault.count; ++i) {
            if (Ravelo.ribWithDefault.get(i).ribHeight === item.ribHeight)
                return i
        }
        return 0
    }

    // The largest rib height the connector height leaves room for.
    function limitRibHeights() {
        for (var i = 0; i < workingCopy.count; ++i) {
            var item = workingCopy.get(i)
            if (!item.alt || item.ribHeight <= maxRibHeight)
                continue
            for (var k = Ravelo.ribWithDefault.count - 1; k >= 1; --k) {
                if (Ravelo.ribWithDefault.get(k).ribHeight <= maxRibHeight) {
                    workingCopy.setProperty(i, "ribHeight", Ravelo.ribWithDefault.get(k).ribHeight)
                    break
                }
            }
        }
        drawing.requestPaint()
    }

    function sizes() {
        return connectorSettings && connectorSettings.fireProtection ? Ravelo.sizePlusFireProtection : Ravelo.size
    }

    function sizeIndex(length) {
        var list = sizes()
        for (var i = 0; i < list.count; ++i) {
            if (list.get(i).size === length)
                return i
        }
        return -1
    }

    modal: true
    focus: true
    background: Rectangle {
        color: "white"
        border.color: DesignSettings.page.colors.controlFrame
    }
    closePolicy: Popup.NoAutoClose
    padding: 10
    onConnHeightChanged: limitRibHeights()

    onAboutToShow: {
        copyFromBoundary()
        modified = false
        refusal = ""
    }

    onClosed: {
        if (modified)
            dataChanged()
    }

    ConnectorIntervals {
        id: workingCopy

        defaultRibHeight: root.connectorSettings ? root.connectorSettings.profileDist : 0
        blockedCorner: root.connectorIntervals ? root.connectorIntervals.blockedCorner : false
        cornersInList: root.connectorIntervals ? root.connectorIntervals.cornersInList : true
    }

    ConnectorDistribution {
        id: distribution

        parent: root.contentItem
        connectorIntervals: workingCopy
        connectorSettings: root.connectorSettings
        firstLabel: root.firstLabel
        onApply: root.changed()
        onReset: root.changed()
        onCancel: root.changed()
        onDone: root.changed()
    }

    contentItem: Column {
        spacing: 6

        Row {
            spacing: 6

            BorderedButton {
                text: qsTr("Alle löschen")
                onClicked: root.clearAll()
            }
            BorderedButton {
                text: qsTr("Verteilen")
                onClicked: root.distributeAll()
            }
            BorderedButton {
                text: qsTr("Zurücksetzen")
                onClicked: root.resetAutomatic()
            }
            BorderedButton {
                text: qsTr("Abbruch")
                onClicked: root.cancel()
            }
            BorderedButton {
                text: qsTr("Fertig")
                onClicked: root.finish()
            }
        }

        Text {
            objectName: "refusal"
            visible: root.refusal !== ""
            width: root.availableWidth
            wrapMode: Text.WordWrap
            text: root.refusal
            color: DesignSettings.page.colors.invalid
        }

        CustomGroupBox {
            title: qsTr("Einbausituation")
            width: root.availableWidth
            contentHeight: drawing.height

            RibDistanceDrawing {
                id: drawing

                width: parent.width
                height: 220
                fillY: 0.5
                label: root.boundaryLabel
                firstLabel: root.firstLabel
                axisName: root.axisName
                boundaryID: root.boundaryID
                boundaryLength: root.boundaryLength
                boundaryHeight: root.connHeight
                connectorIntervals: workingCopy
                showIntervalLabelDescription: false
            }
        }

        CustomGroupBox {
            title: qsTr("Intervalle")
            width: root.availableWidth
            contentHeight: intervalList.height

            ListView {
                id: intervalList

                width: parent.width
                height: Math.min(contentHeight, 320)
                clip: true
                model: workingCopy
                spacing: 2
                headerPositioning: ListView.OverlayHeader

                header: Row {
                    z: 2
                    spacing: 6
                    height: 34

                    Repeater {
                        model: [[qsTr("Nr."), 30], [qsTr("Lagerung"), 140], [qsTr("Breite"), 80],
                                [qsTr("Rippenhöhe"), 100]]

                        Text {
                            width: modelData[1]
                            height: 30
                            verticalAlignment: Text.AlignVCenter
                            font.weight: Font.DemiBold
                            text: modelData[0]
                        }
                    }
                    BorderedButton {
                        objectName: "firstConnector"
                        visible: workingCopy.count === 0
                        iWidth: 30
                        text: "+"
                        onClicked: {
                            workingCopy.newConnector(root.connectorSettings, 0)
                            root.changed()
                        }
                    }
                    BorderedButton {
                        objectName: "distributeWhole"
                        visible: workingCopy.count === 0
                        iWidth: 30
                        text: "\u2194"
                        onClicked: {
                            workingCopy.newGap(0, root.boundaryLength)
                            root.changed()
                            root.openDistribution(0)
                        }
                    }
                }

                delegate: IntervalRow {}
            }
        }
    }

    component IntervalRow: Row {
        id: row

        required property int index
        required property string type
        required property real length
        readonly property bool connector: type === "MV" || type === "V"
        // A gap of an earlier version may be shorter than the program now allows.
        readonly property bool shortGap: !connector && length < workingCopy.minGap
        property bool ribByHand: false

        objectName: "interval" + index
        spacing: 6
        height: 30

        Text {
            width: 30
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: root.firstLabel + row.index + 1
        }

        ChoiceBox {
            objectName: "support"
            font.pixelSize: 12
            width: 140
            height: parent.height
            model: Ravelo.support
            textRole: "name"
            enabled: row.type !== "CORNER"
            currentIndex: root.supportIndex(row.type)
            displayText: currentIndex === Ravelo.support.freeIndex
                         ? qsTr("frei", "Lagerungsart") + (row.type === "BLOCKED" ? " \u26a0" : "") : currentText
            delegate: ItemDelegate {
                width: parent ? parent.width : 0
                text: model.name
                enabled: index !== Ravelo.support.fixedIndex || root.fixedOffered()
            }
            onActivated: root.chooseSupport(row.index, Ravelo.support.get(index).type, row.ribByHand)
        }

        ChoiceBox {
            objectName: "width"
            font.pixelSize: 12
            visible: row.connector
            width: 80
            height: parent.height
            model: root.sizes()
            textRole: "size"
            currentIndex: root.sizeIndex(row.length)
            onVisibleChanged: {
                if (visible && currentIndex < 0) {
                    var index = workingCopy.floor(root.connectorSettings, row.length)
                    workingCopy.setProperty(row.index, "length", root.sizes().get(index).size)
                    root.changed()
                }
            }
            Component.onCompleted: visibleChanged()
            onActivated: {
                workingCopy.setProperty(row.index, "length", root.sizes().get(index).size)
                root.changed()
            }
        }

        ChoiceBox {
            objectName: "ribHeight"
            font.pixelSize: 12
            visible: row.connector
            width: 100
            height: parent.height
            model: Ravelo.ribWithDefault
            textRole: "description"
            currentIndex: { row.length; row.type; return root.ribEntry(row.index) }
            delegate: RibHeightDelegate {
                geometry: root.geometry
            }
            onActivated: {
                row.ribByHand = true
                root.chooseRibHeight(row.index, index)
            }
        }

        DimensionSpinBox {
            objectName: "gap"
            followsFile: false
            visible: !row.connector
            width: 146
            height: parent.height
            nameWidth: 0
            prefixWidth: 0
            suffix: Units.length.name
            labelColor: row.shortGap ? DesignSettings.page.colors.invalid : DesignSettings.page.colors.text
            // The box shows a short gap as held and steps from it; it goes no shorter.
            minimum: Math.min(workingCopy.minGap, row.length)
            maximum: root.boundaryLength
            value: row.length
            onValueModified: {
                workingCopy.setGap(row.index, value)
                root.changed()
            }
        }

        BorderedButton {
            objectName: "fill"
            visible: !row.connector
            iWidth: 30
            text: "\u21e5"
            onClicked: {
                workingCopy.setGap(row.index, Math.max(root.remaining() + row.length, workingCopy.minGap))
                root.changed()
            }
        }

        BorderedButton {
            objectName: "insert"
            iWidth: 30
            text: "+"
            onClicked: root.insertAfter(row.index)
        }
        BorderedButton {
            objectName: "remove"
            iWidth: 30
            text: "\u2212"
            onClicked: {
                workingCopy.remove(row.index)
                root.changed()
            }
        }
        BorderedButton {
            objectName: "left"
            iWidth: 30
            text: "\u25c0"
            onClicked: root.moveBy(row.index, -1)
        }
        BorderedButton {
            objectName: "right"
            iWidth: 30
            text: "\u25b6"
            onClicked: root.moveBy(row.index, 1)
        }
        BorderedButton {
            objectName: "distribute"
            visible: row.connector ? root.sizeIndex(row.length) > 1 : row.length >= 200
            iWidth: 30
            text: "\u2194"
            onClicked: root.openDistribution(row.index)
        }

        Text {
            objectName: "shortGap"
            visible: row.shortGap
            height: parent.height
            font.pixelSize: 12
            verticalAlignment: Text.AlignVCenter
            text: qsTr("unter %1\u00a0%2").arg(workingCopy.minGap).arg(Units.length.name)
            color: DesignSettings.page.colors.invalid
        }
    }
}
