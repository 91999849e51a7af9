import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../settings"
import "../components/controls"
import "../components/layout"
import "../js/numeric.js" as Numeric

// The "Ergebnis" group of the bracket page: the configurations the analysis
// accepted, the one chosen with the force to anchor, and the remarks on the
// norm, the lateral concrete cover and the reinforcement.
CustomGroupBox {
    id: root

    required property KonsoleData konsoleData
    required property ConnectorSettings connectorSettings
    // Follows from the bracket's width and the rib height alone: known
    // before a calculation, it follows them at once. The binding reads the
    // rib height itself, which the call depends on unseen.
    readonly property int concreteCover: connectorSettings.profileDist > 0
                                         ? connectorSettings.concreteCover(konsoleData.width) : 0
    property alias model: listModel
    property alias which: connectorInput.currentIndex
    property alias connectorChoice: connectorInput
    property alias anchorForceInfo: anchorForceLine
    property alias remarks: remarkList

    // The user chose another row.
    signal changed()

    // The most utilised configuration of two elements, the first of equals;
    // the first row when there is none.
    function initialise() {
        if (listModel.count === 0)
            return
        var best = 0
        var highest = 0
        for (var i = 0; i < listModel.count; ++i) {
            var connector = listModel.get(i)
            var capacity = connector.capacities[Connector.ALL]
            if (connector.multiplicity !== 1 && capacity > highest) {
                highest = capacity
                best = i
            }
        }
        choose(best)
    }

    // After a file was read: its chosen row, the first when that is none.
    function update() {
        if (listModel.count === 0)
            return
        var row = konsoleData.selected
        choose(row >= 0 && row < listModel.count ? row : 0)
    }

    function choose(row) {
        connectorInput.currentIndex = row
    }

    function exportConnector() {
        return connectorInput.currentIndex < 0 ? null : listModel.get(connectorInput.currentIndex)
    }

    function anchorForce() {
        var connector = exportConnector()
        if (!connector)
            return "-"
        return Numeric.displayText(connector.extra[Connector.REINFORCEMENT_FORCE], Units.force.decimals,
                                   Numeric.interfaceLocale(AppSettings.language.name))
    }

    function remarkTexts() {
        var texts = [TextModules.defaultNorm,
                     TextModules.averageConcreteCoverKonsole.arg(Symbols.concreteCover + "=" + concreteCover
                                                                 + "\u00a0" + Units.length.name),
                     TextModules.limitDistanceOfReinforcement1]
        if (TextModules.polishRibTypeRemark !== "[polish_ribtype_remark]")
            texts.push(TextModules.polishRibTypeRemark)
        return texts
    }

    title: qsTr("Ergebnis")

    ConnectorListModel {
        id: listModel

        // An emptied list chooses nothing.
        onCountChanged: {
            if (count === 0)
                connectorInput.currentIndex = -1
        }
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        CustomComboBox {
            id: connectorInput

            width: root.availableWidth
            nameWidth: 0
            prefixWidth: 0
            suffixWidth: 0
            model: listModel
            textRole: "pos+prefix+label+postfix+capacity"
            lines: 2
            enabled: listModel.count > 0
            currentIndex: -1
            onCurrentIndexChanged: {
                if (root.konsoleData && currentIndex >= 0)
                    root.konsoleData.selected = currentIndex
                anchorForceLine.value = root.anchorForce()
            }
            onActivated: root.changed()
        }

        DimensionInfoBox {
            id: anchorForceLine

            width: root.availableWidth
            nameWidth: 300
            prefixWidth: 80
            suffixWidth: 100
            name: qsTr("Zu verankernde Kraft")
            prefix: Symbols.reinforcementForce + "="
            suffix: Units.force.name + "/&oslash;10&nbsp;mm"
            value: "-"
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
