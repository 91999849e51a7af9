import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../data"
import "../settings"
import "../components/controls"
import "../components/layout"
import "../js/numeric.js" as Numeric

// The "Ergebnis" group of the line-load page: the connectors the analysis
// found, the one chosen with its anchoring force, slab reinforcement and
// camber, and the remarks on spacing, joints and reinforcement. Dimmed and
// not choosable until the page is computed.
CustomGroupBox {
    id: root

    required property KragData kragData
    required property ConnectorSettings connectorSettings
    property bool computed: false
    property ConnectorListModel model: ConnectorListModel {}
    property alias connectorChoice: connectorInput
    property alias anchorForceInfo: anchorForceLine
    property alias reinforcementInfo: reinforcementLine
    property alias elevationInfo: elevationLine
    property alias remarks: remarkList

    readonly property string type: connectorSettings.type
    readonly property bool shearType: ConnectorName.getVersion(type) === "" && ConnectorName.getType(type) === Ravelo.rvA
    readonly property bool ignoreDistances: kragData.ignoreDistances
    property real elevation: 0
    property real reinforcementForce: 0
    property real reinforcementArea: 0
    property bool ribType: false
    property int ribs: 0
    // Follows from the slab and the rib height alone: known before a
    // calculation, it follows them at once. The binding reads the rib
    // height itself, which the call depends on unseen.
    readonly property int concreteCover: connectorSettings.profileDist > 0
                                         ? connectorSettings.concreteCover(kragData.plateThickness) : 0
    // Millimetres, and the same three in metres.
    property int maxDistanceConnectors: 0
    property real maxDistanceBorder: 0
    property real maxDistanceConnectorsM: 0
    property real maxDistanceBorderM: 0
    property real maxDistance: 0

    function initialise() {
        if (model.count > 0)
            connectorInput.currentIndex = 0
    }

    // A stored row outside the list chooses the first: a result is never
    // read from a missing connector.
    function update() {
        if (model.count === 0)
            return
        var row = kragData.selected
        connectorInput.currentIndex = row >= 0 && row < model.count ? row : 0
        var connector = exportConnector()
        elevation = connector.extra[Connector.ELEVATION]
        reinforcementForce = connector.extra[Connector.REINFORCEMENT_FORCE]
        reinforcementArea = connector.extra[Connector.REINFORCEMENT_AREA]
        ribType = connector.flags[Connector.RIBTYPE]
        ribs = connector.ribs
        maxDistanceConnectors = Constants.connectorDistance.getMaxDistance(ribs, ribType, kragData.plateThickness)
        maxDistanceBorder = maxDistanceConnectors / 2
        maxDistanceConnectorsM = maxDistanceConnectors * Units.length.toSI
        maxDistanceBorderM = maxDistanceBorder * Units.length.toSI
        maxDistance = maxDistanceConnectorsM
        var distance = connector.capacities[Connector.DISTANCE]
        if (distance > 0)
            maxDistance = 1 / distance
        if (!kragData.ignoreDistances)
            maxDistance = Math.min(maxDistance, maxDistanceConnectorsM)
    }

    function exportConnector() {
        return connectorInput.currentIndex < 0 ? null : model.get(connectorInput.currentIndex)
    }

    function rounded(value, unit) {
        return Numeric.displayText(value, unit.decimals, Numeric.interfaceLocale(AppSettings.language.name))
    }

    // A number and its unit never part at a line end.
    function metres(value, decimals) {
        return Numeric.displayText(value, decimals, Numeric.interfaceLocale(AppSettings.language.name)) + "\u00a0"
                + Units.length.siName
    }

    function fireAddition() {
        return ribType ? Constants.fireProtectionRibType.delta : Constants.fireProtection.delta
    }

    // The distances and the fire addition belong to the chosen connector:
    // they are told only once there is one.
    function remarkTexts() {
        var texts = [TextModules.defaultNorm]
        if (!shearType)
            texts.push(TextModules.recommendedElevationRemark)
        texts.push(TextModules.averageConcreteCover
                   .arg(Symbols.concreteCover + "=" + concreteCover + "\u00a0" + Units.length.name)
                   .arg(kragData.plateThickness + "\u00a0" + Units.length.name))
        if (computed && ignoreDistances) {
            texts.push(TextModules.maximalDistanceRVignoreDist.arg(metres(maxDistance, 2)))
            texts.push(TextModules.maximalDistanceKragIgnoreDist.arg(metres(maxDistanceConnectorsM, 2))
                       .arg(metres(maxDistanceBorderM, 2)))
        } else if (computed) {
            texts.push(TextModules.maximalDistanceRV.arg(metres(maxDistance, 2)).arg(metres(maxDistance / 2, 2)))
        }
        texts.push(TextModules.expansionJointDistance
                   .arg(metres(Constants.plate.expansionJointDistance * Units.length.toSI, 0)))
        if (computed && connectorSettings.fireProtection && fireAddition() > 0)
            texts.push(TextModules.fireProtectedConnectorsAreLonger.arg(ConnectorName.fireProtection(connectorSettings))
                       .arg(fireAddition()))
        texts.push(TextModules.limitDistanceOfReinforcement1 + " " + TextModules.limitDistanceOfReinforcement2)
        if (TextModules.polishRibTypeRemark !== "[polish_ribtype_remark]")
            texts.push(TextModules.polishRibTypeRemark)
        return texts
    }

    title: qsTr("Ergebnis")
    opacity: computed ? 1 : 0.4

    onComputedChanged: update()

    Column {
        spacing: DesignSettings.page.blocks.spacing

        CustomComboBox {
            id: connectorInput

            width: root.availableWidth
            nameWidth: 0
            prefixWidth: 0
            suffixWidth: 0
            model: root.model
            textRole: "pos+prefix+label+postfix+capacity"
            lines: 2
            enabled: root.computed
            currentIndex: -1
            onCurrentIndexChanged: {
                if (root.kragData && currentIndex >= 0)
                    root.kragData.selected = currentIndex
            }
            onActivated: root.update()
        }

        DimensionInfoBox {
            id: anchorForceLine

            width: root.availableWidth
            nameWidth: 320
            prefixWidth: 0
            suffixWidth: 120

            name: qsTr("Zu verankernde Kraft")
            suffix: Units.force.name + "/&oslash;10&nbsp;mm"
            value: root.computed ? root.rounded(root.reinforcementForce, Units.force) : ""
        }

        DimensionInfoBox {
            id: reinforcementLine

            width: root.availableWidth
            nameWidth: 320
            prefixWidth: 0
            suffixWidth: 120

            name: qsTr("Biegebewehrung in der Platte")
            suffix: Units.area.name + "/" + Ravelo.shortCut
            value: root.computed ? root.rounded(root.reinforcementArea, Units.area) : ""
        }

        DimensionInfoBox {
            id: elevationLine

            objectName: "elevationLine"
            width: root.availableWidth
            nameWidth: 320
            prefixWidth: 0
            suffixWidth: 120
            suffixLines: 2

            name: qsTr("Empfohlene zusätzliche Überhöhung am freien Rand")
            suffix: Units.length.name + "/m " + qsTr("Auskragung")
            visible: !root.shearType
            value: root.computed ? root.rounded(root.elevation, Units.length) : ""
        }

        Repeater {
            id: remarkList

            model: root.remarkTexts()

            InformationText {
                width: root.availableWidth
                text: modelData
            }
        }
    }
}
