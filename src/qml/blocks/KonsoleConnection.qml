import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components/controls"
import "../components/layout"
import "../js/string.js" as StringLib

// The "Anschluss" group of the bracket page: connector type, the kind and
// level change of the special-form type, and the rib height, which the
// bracket width bounds: the ribs need concrete above and below them. A note
// warns when stirrups would eat into the lateral concrete cover.
CustomGroupBox {
    id: root

    required property KonsoleData konsoleData
    required property ConnectorSettings connectorSettings
    property alias tkChoice: typeInput
    property alias profileDistChoice: ribHeightInput
    property alias connectionKindChoice: kindInput
    property alias levelChangeChoice: levelInput
    property alias coverNote: coverText

    readonly property int sumMinConcreteCover: 2 * Constants.reinforcement.getMinConcreteToRibDistance(false)
    readonly property string type: connectorSettings.type
    readonly property bool shearType: type === Ravelo.rvA
    readonly property bool kindShown: type === Ravelo.rvM_SF
    readonly property bool wall: konsoleData.plateWall
    readonly property int bracketWidth: konsoleData.width
    // The rib heights the current type offers.
    readonly property QtObject range: shearType ? Ravelo.typeRVA : Ravelo.typeDefault
    // Concrete beside the ribs, both sides together, without and with stirrups.
    readonly property int coverWithoutStirrups: connectorSettings.height - connectorSettings.profileDist
                                                + 2 * Constants.connectorGeometry.profileEdgeToReinforcementDistance
    readonly property int coverWithStirrups: coverWithoutStirrups - 2 * Constants.reinforcement.diamStirrup

    // The connector height as a load's message names it; it sits in this
    // block as the page's own lines do.
    property var fileHeight_: null
    readonly property var heightLine: ({ name: qsTr("Höhe des Anschlusses"), prefix: "",
                                         suffix: Units.length.name, parent: root })

    signal dataChanged()

    function indexOfType(name) {
        for (var i = 0; i < Ravelo.noRVF.count; ++i) {
            if (Ravelo.noRVF.get(i).name === name)
                return i
        }
        return -1
    }

    function chooseType(index) {
        connectorSettings.type = Ravelo.noRVF.get(index).name
        if (shearType)
            ribHeightInput.choose(0)
        dataChanged()
    }

    function settleType() {
        if (indexOfType(type) >= 0)
            return
        var stored = type
        connectorSettings.type = Ravelo.noRVF.get(0).name
        LoadAdjustments.note(typeInput, stored, connectorSettings.type)
        dataChanged()
    }

    function settleRibHeight() {
        var stored = connectorSettings.profileDist
        if (ribHeightInput.show())
            return
        var row = 0
        for (var i = 0; i < Ravelo.rib.count; ++i) {
            if (ribHeightInput.selectable(Ravelo.rib.get(i).ribHeight))
                row = i
        }
        ribHeightInput.choose(row)
        LoadAdjustments.note(ribHeightInput, String(stored), String(connectorSettings.profileDist))
        dataChanged()
    }

    function levelModel(plateWall) {
        return plateWall ? [{ text: qsTr("oben", "Richtung des Anschlusses (Platte-Wand)"), key: 1 },
                            { text: qsTr("unten", "Richtung des Anschlusses (Platte-Wand)"), key: -1 }]
                         : [{ text: qsTr("nach oben", "Richtung des Niveausprungs"), key: 1 },
                            { text: qsTr("nach unten", "Richtung des Niveausprungs"), key: -1 }]
    }

    function showLevelChange() {
        levelInput.currentIndex = Math.max(0, [1, -1].indexOf(konsoleData.connUpDown))
    }

    title: qsTr("Anschluss")

    // The settings start with a type of no entry: the first entry replaces it.
    Component.onCompleted: {
        if (indexOfType(type) < 0)
            connectorSettings.type = Ravelo.noRVF.get(0).name
        typeInput.currentIndex = indexOfType(type)
        // So does a rib height of no entry.
        if (!ribHeightInput.show())
            ribHeightInput.choose(0)
    }

    // The level change shows its first entry: the data holds it too.
    onKindShownChanged: {
        if (kindShown) {
            if (konsoleData.connUpDown === 0)
                konsoleData.connUpDown = 1
            return
        }
        kindInput.currentIndex = 0
        levelInput.currentIndex = 0
        konsoleData.plateWall = false
        konsoleData.connUpDown = 0
    }

    // A file's type of no entry becomes the first entry and its rib height
    // of no entry the highest the bracket's width takes, before the width's
    // limits hold; the connector height is the bracket's width. Each
    // change is noted.
    Connections {
        target: LoadAdjustments

        function onEnding() {
            if (!LoadAdjustments.readsInto(root))
                return
            root.settleType()
            root.settleRibHeight()
        }

        function onSettling() {
            if (!LoadAdjustments.notesFor(root))
                return
            var fileHeight = root.fileHeight_ !== null ? root.fileHeight_ : root.connectorSettings.height
            root.fileHeight_ = null
            if (root.connectorSettings.height !== root.konsoleData.width) {
                root.connectorSettings.height = root.konsoleData.width
                root.dataChanged()
            }
            if (fileHeight !== root.konsoleData.width)
                LoadAdjustments.noteOwn(root.heightLine, String(fileHeight), String(root.konsoleData.width))
        }
    }

    // The file's connector height, before the page's binding to the width
    // replaced it.
    Connections {
        target: root.connectorSettings
        ignoreUnknownSignals: true

        function onHeightChanged() {
            if (root.fileHeight_ === null && LoadAdjustments.readsInto(root))
                root.fileHeight_ = root.connectorSettings.height
        }
    }

    Connections {
        target: root.connectorSettings
        ignoreUnknownSignals: true

        function onTypeChanged() {
            var index = root.indexOfType(root.type)
            if (index >= 0)
                typeInput.currentIndex = index
        }

        function onProfileDistChanged() {
            ribHeightInput.show()
        }
    }

    // A loaded case shows its connection kind and level change.
    Connections {
        target: root.konsoleData
        ignoreUnknownSignals: true

        function onConnUpDownChanged() {
            root.showLevelChange()
        }

        function onPlateWallChanged() {
            kindInput.currentIndex = root.konsoleData.plateWall ? 1 : 0
        }
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        CustomComboBox {
            id: typeInput

            name: StringLib.capitalised(qsTr("%1-Typ").arg(Ravelo.ravelo))
            model: Ravelo.noRVF
            textRole: "name"
            currentIndex: 0
            onActivated: root.chooseType(index)
        }

        CustomComboBox {
            id: kindInput

            name: qsTr("Anschlussart")
            visible: root.kindShown
            model: [{ text: qsTr("Platte-Platte", "Eine Anschlussart"), key: "PP" },
                    { text: qsTr("Platte-Wand", "Eine Anschlussart"), key: "PW" }]
            textRole: "text"
            currentIndex: 0
            onActivated: {
                root.konsoleData.plateWall = model[index].key === "PW"
                root.dataChanged()
            }
        }

        CustomComboBox {
            id: levelInput

            name: root.wall ? qsTr("Anschlussrichtung") : qsTr("Auswahl Niveausprung")
            visible: root.kindShown
            model: root.levelModel(root.wall)
            textRole: "text"
            currentIndex: 0
            onActivated: {
                root.konsoleData.connUpDown = model[index].key
                root.dataChanged()
            }
        }

        CustomComboBox {
            id: ribHeightInput

            function selectable(ribHeight) {
                return ribHeight <= root.bracketWidth - root.sumMinConcreteCover
                        && ribHeight >= root.range.minRibHeight && ribHeight <= root.range.maxRibHeight
            }

            function choose(index) {
                currentIndex = index
                root.connectorSettings.profileDist = Ravelo.rib.get(index).ribHeight
            }

            // false when the stored rib height is no entry.
            function show() {
                for (var i = 0; i < Ravelo.rib.count; ++i) {
                    if (Ravelo.rib.get(i).ribHeight === root.connectorSettings.profileDist) {
                        currentIndex = i
                        return true
                    }
                }
                return false
            }

            name: qsTr("Rippenhöhe")
            prefix: Symbols.ribHeight
            suffix: Units.length.name
            model: Ravelo.rib
            textRole: "description"
            delegate: ItemDelegate {
                width: parent ? parent.width : 0
                text: description
                enabled: ribHeightInput.selectable(ribHeight)
                highlighted: ribHeightInput.currentIndex === index
            }
            onActivated: {
                if (!selectable(Ravelo.rib.get(index).ribHeight)) {
                    show()
                    return
                }
                choose(index)
                root.dataChanged()
            }
        }

        InformationText {
            id: coverText

            width: root.availableWidth
            visible: root.coverWithStirrups < 2 * Constants.reinforcement.minConcreteCover
            text: qsTr("Bitte beachten Sie die seitliche Betondeckung von %1\u00a0mm. Bei Verwendung von Bügeln (d=%2\u00a0mm) könnte die erforderliche Betondeckung unterschritten werden")
                      .arg(Symbols.concreteCover + "=" + Math.floor(root.coverWithoutStirrups / 2))
                      .arg(Constants.reinforcement.diamStirrup)
        }
    }
}
