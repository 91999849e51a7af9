import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../data"
import "../settings"
import "../components/layout"
import "../js/numeric.js" as Numeric
import "../js/string.js" as StringLib

// The "Ergebnis" group of the parapet page: the element the analysis
// checked, the admissible axis distance, the force to anchor, the slab
// reinforcement and the remarks. Dimmed until the page is computed.
CustomGroupBox {
    id: root

    required property AttikaData attikaData
    required property ConnectorSettings connectorSettings
    property Connector connector: null
    property int axisDist: 0
    property string reinforcementArea: ""
    property string reinforcementForce: ""
    // Follows from the connector's height and the rib height alone: known
    // before a calculation, it follows them at once. The binding reads the
    // rib height itself, which the call depends on unseen.
    readonly property int concreteCover: connectorSettings.profileDist > 0
                                         ? connectorSettings.concreteCover(connectorSettings.height) : 0
    property bool computed: false
    property string rvName: ""
    property alias axisDistInfo: axisDistLine
    property alias anchorForceInfo: anchorForceLine
    property alias reinforcementInfo: reinforcementLine
    property alias remarks: remarkList

    function rounded(value, unit) {
        return Numeric.displayText(value, unit.decimals, Numeric.interfaceLocale(AppSettings.language.name))
    }

    // The axis distance follows from the stored distance capacity, so a
    // connector read from a file shows the same as one just calculated.
    function update() {
        if (!connector)
            return
        rvName = ConnectorName.create(connector)
        reinforcementArea = rounded(connector.extra[Connector.REINFORCEMENT_AREA], Units.area)
        reinforcementForce = rounded(connector.extra[Connector.REINFORCEMENT_FORCE], Units.force)
        var distance = connector.capacities[Connector.DISTANCE]
        axisDist = distance > 0 ? Math.round(1000 / distance) : 0
    }

    function remarkTexts() {
        var texts = [TextModules.averageConcreteCover
                     .arg(Symbols.concreteCover + "=" + concreteCover + "\u00a0" + Units.length.name)
                     .arg(connectorSettings.height + "\u00a0" + Units.length.name),
                     TextModules.defaultNorm]
        if (TextModules.polishRibTypeRemark !== "[polish_ribtype_remark]")
            texts.push(TextModules.polishRibTypeRemark)
        return texts
    }

    title: qsTr("Ergebnis")

    onConnectorChanged: update()
    onComputedChanged: update()

    Column {
        spacing: DesignSettings.page.blocks.spacing
        opacity: root.computed ? 1 : 0.4

        Text {
            objectName: "connectorName"
            width: root.availableWidth
            text: StringLib.capitalised(Ravelo.ravelo + " " + root.rvName)
            textFormat: Text.PlainText
            font.weight: Font.DemiBold
            color: DesignSettings.page.colors.text
        }

        DimensionInfoBox {
            id: axisDistLine

            width: root.availableWidth
            nameWidth: 250
            prefixWidth: 60
            suffixWidth: 120
            name: qsTr("Maximal zulässiger Achsabstand")
            prefix: Symbols.lengthI.arg("max") + " ="
            value: root.connector ? String(root.axisDist) : ""
            suffix: Units.length.name
        }

        DimensionInfoBox {
            id: anchorForceLine

            width: root.availableWidth
            nameWidth: 250
            prefixWidth: 60
            suffixWidth: 120
            name: qsTr("Zu verankernde Kraft")
            prefix: Symbols.reinforcementForce + " ="
            value: root.reinforcementForce
            suffix: Units.force.name + "/&oslash;10&nbsp;mm"
        }

        DimensionInfoBox {
            id: reinforcementLine

            width: root.availableWidth
            nameWidth: 250
            prefixWidth: 60
            suffixWidth: 120
            name: qsTr("Biegebewehrung in der Platte")
            prefix: Symbols.reinforcementArea.arg("") + " ="
            value: root.reinforcementArea
            suffix: Units.area.name + "/" + Ravelo.shortCut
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
