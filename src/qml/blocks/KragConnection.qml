import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components/controls"
import "../components/layout"
import "../js/string.js" as StringLib

// The "Anschluss" group of the line-load page: connector type, the kind
// and level change of the special-form type, rib height, insulation height,
// bent-up lower chord and whether the spacing limits count. Every input
// writes the data objects it was given and reports a change.
CustomGroupBox {
    id: root

    required property KragData kragData
    required property ConnectorSettings connectorSettings
    property bool bentChoice: true
    property bool epsChoice: true
    property alias profileDistChoice: ribHeightInput
    property alias typeChoice: typeInput
    property alias connectionKindChoice: kindInput
    property alias levelChangeChoice: levelInput
    property alias epsHeightChoice: epsInput
    property alias bentCheck: bentInput
    property alias ignoreDistancesCheck: ignoreInput
    property alias plateThicknessQuestion: thicknessQuestion

    // Concrete above and below the ribs, together.
    readonly property int sumMinConcreteCover: 2 * Constants.reinforcement.getMinConcreteToRibDistance(false)
    readonly property string type: connectorSettings.type
    readonly property bool shearType: ConnectorName.getVersion(type) === "" && ConnectorName.getType(type) === Ravelo.rvA
    readonly property bool rvfType: type.substring(0, 3) === Ravelo.rvF
    readonly property bool kindShown: type === Ravelo.rvM_SF
    readonly property bool wall: kragData.plateWall
    // The rib heights the current type offers.
    property int minRibHeight: Ravelo.typeDefault.minRibHeight
    property int maxRibHeight: Ravelo.typeDefault.maxRibHeight
    property int typeIndex: 0

    signal dataChanged()
    signal refreshConnectors()

    function adaptToHeight(height) {
        ribHeightInput.adaptToHeight(height)
    }

    function takeRange(range) {
        minRibHeight = range.minRibHeight
        maxRibHeight = range.maxRibHeight
    }

    function indexOfType(name) {
        for (var i = 0; i < Ravelo.allTypes.count; ++i) {
            if (Ravelo.allTypes.get(i).name === name)
                return i
        }
        return -1
    }

    // The box follows the stored type and offers its rib heights; nothing is
    // written, so that a loaded rib height stays.
    function showType() {
        typeInput.currentIndex = Math.max(0, indexOfType(type))
        if (shearType)
            takeRange(Ravelo.typeRVA)
        else
            takeRange(rvfType ? Ravelo.typeRVF : Ravelo.typeDefault)
    }

    // The type at index of the box, name, chosen by the user.
    function chooseType(name, index) {
        if (ConnectorName.getType(name) === Ravelo.rvF && !raiseThicknessFor(name, index))
            return
        typeIndex = index
        connectorSettings.type = name
        typeInput.currentIndex = index
        if (shearType) {
            takeRange(Ravelo.typeRVA)
            ribHeightInput.choose(0)
        } else {
            adaptToHeight(kragData.plateThickness)
            takeRange(Ravelo.typeDefault)
        }
        dataChanged()
    }

    // The insulation-only type needs a thicker slab: a thinner one is raised
    // only when the user agrees. false when the choice waits for the answer.
    function raiseThicknessFor(name, index) {
        var hmin = Ravelo.typeRVF.minRibHeight + sumMinConcreteCover
        if (kragData.plateThickness < hmin) {
            thicknessQuestion.ask(name, index, hmin)
            return false
        }
        kragData.plateThickness = Math.max(kragData.plateThickness, hmin)
        kragData.bent = false
        adaptToHeight(kragData.plateThickness)
        takeRange(Ravelo.typeRVF)
        return true
    }

    function levelModel(plateWall) {
        return plateWall ? [{ text: qsTr("oben"), key: 1 }, { text: qsTr("unten"), key: -1 }]
                         : [{ text: qsTr("nach oben"), key: 1 }, { text: qsTr("nach unten"), key: -1 }]
    }

    function showLevelChange() {
        var keys = [1, -1]
        levelInput.currentIndex = keys.indexOf(kragData.connUpDown)
    }

    title: qsTr("Anschluss")

    Component.onCompleted: {
        kragData.connUpDown = 0
        kragData.plateWall = false
        // A type that is no entry (none yet) becomes the first entry.
        if (indexOfType(type) < 0)
            connectorSettings.type = Ravelo.allTypes.get(0).name
        showType()
        adaptToHeight(connectorSettings.height)
    }

    onKindShownChanged: {
        if (!kindShown) {
            kindInput.currentIndex = 0
            levelInput.currentIndex = -1
            kragData.connUpDown = 0
            kragData.plateWall = false
            dataChanged()
        } else if (kragData.connUpDown === 0) {
            levelInput.currentIndex = 0
            kragData.connUpDown = 1
        }
    }

    Connections {
        target: root.connectorSettings
        ignoreUnknownSignals: true

        function onTypeChanged() {
            root.showType()
        }

        function onProfileDistChanged() {
            ribHeightInput.show()
        }
    }

    // A file's type of no entry becomes the first entry, which the box
    // shows; the settings take it too, and the user is told. Its rib height
    // settles once the thickness holds: one of no entry, or one the slab or
    // the type does not take, becomes the one the slab takes, noted; one of
    // an entry as a value the page does not offer here.
    Connections {
        target: LoadAdjustments

        property int fileRibHeight: 0

        function onEnding() {
            if (!LoadAdjustments.readsInto(root))
                return
            fileRibHeight = root.connectorSettings.profileDist
            if (root.indexOfType(root.type) < 0) {
                var stored = root.type
                root.connectorSettings.type = Ravelo.allTypes.get(0).name
                LoadAdjustments.note(typeInput, stored, typeInput.value)
            }
            // Before the limits hold, which follow the rib height.
            if (ribHeightInput.rowOf(root.connectorSettings.profileDist) < 0)
                root.adaptToHeight(root.kragData.plateThickness)
        }

        function onSettling() {
            if (!LoadAdjustments.notesFor(root))
                return
            var row = ribHeightInput.rowOf(root.connectorSettings.profileDist)
            if (row < 0 || !ribHeightInput.selectable(Ravelo.rib.get(row).ribHeight))
                root.adaptToHeight(root.kragData.plateThickness)
            if (root.connectorSettings.profileDist === fileRibHeight)
                return
            var used = String(root.connectorSettings.profileDist)
            if (ribHeightInput.rowOf(fileRibHeight) >= 0)
                LoadAdjustments.noteOwn(ribHeightInput, String(fileRibHeight), used)
            else
                LoadAdjustments.note(ribHeightInput, String(fileRibHeight), used)
        }
    }

    // A loaded case shows its level change and connection kind.
    Connections {
        target: root.kragData
        ignoreUnknownSignals: true

        function onConnUpDownChanged() {
            root.showLevelChange()
        }

        function onPlateWallChanged() {
            kindInput.currentIndex = root.kragData.plateWall ? 1 : 0
            root.showLevelChange()
        }
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        CustomComboBox {
            id: typeInput

            name: StringLib.capitalised(qsTr("%1-Typ").arg(Ravelo.ravelo))
            model: Ravelo.allTypes
            textRole: "name"
            currentIndex: 0
            onActivated: root.chooseType(Ravelo.allTypes.get(index).name, index)
        }

        CustomComboBox {
            id: kindInput

            name: qsTr("Anschlussart")
            visible: root.kindShown
            model: [{ text: qsTr("Platte-Platte"), key: "PP" }, { text: qsTr("Platte-Wand"), key: "PW" }]
            textRole: "text"
            currentIndex: 0
            onActivated: {
                root.kragData.plateWall = model[index].key === "PW"
                root.dataChanged()
            }
        }

        CustomComboBox {
            id: levelInput

            name: root.wall ? qsTr("Anschlussrichtung") : qsTr("Auswahl Niveausprung")
            visible: root.kindShown
            model: root.levelModel(root.wall)
            textRole: "text"
            currentIndex: -1
            onActivated: {
                if (index < 0)
                    return
                root.kragData.connUpDown = model[index].key
                root.dataChanged()
            }
        }

        CustomComboBox {
            id: ribHeightInput

            // The highest rib height the slab takes, the shear type's only
            // one, never the lowest for the insulation-only type.
            function adaptToHeight(height) {
                var index = 0
                for (var i = 0; i < Ravelo.rib.count; ++i) {
                    if (Ravelo.rib.get(i).ribHeight <= height - root.sumMinConcreteCover)
                        index = i
                }
                if (root.shearType)
                    index = 0
                else if (root.rvfType && index === 0)
                    index = 1
                choose(index)
            }

            function selectable(ribHeight) {
                return ribHeight <= root.kragData.plateThickness - root.sumMinConcreteCover
                        && ribHeight >= root.minRibHeight && ribHeight <= root.maxRibHeight
                        && (!root.rvfType || ribHeight > 110)
            }

            function choose(index) {
                currentIndex = index
                var ribHeight = Ravelo.rib.get(index).ribHeight
                root.connectorSettings.profileDist = ribHeight
                if (root.epsChoice)
                    root.connectorSettings.height = ribHeight + root.sumMinConcreteCover
                root.dataChanged()
            }

            function rowOf(ribHeight) {
                for (var i = 0; i < Ravelo.rib.count; ++i) {
                    if (Ravelo.rib.get(i).ribHeight === ribHeight)
                        return i
                }
                return -1
            }
            function show() {
                var row = rowOf(root.connectorSettings.profileDist)
                if (row >= 0)
                    currentIndex = row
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
                if (selectable(Ravelo.rib.get(index).ribHeight))
                    choose(index)
                else
                    show()
            }
        }

        CheckableDimensionSpinBox {
            id: epsInput

            readonly property int lowest: root.connectorSettings.profileDist + root.sumMinConcreteCover

            name: qsTr("EPS-Höhe")
            prefix: Symbols.thickI.arg("EPS")
            suffix: Units.length.name
            visible: root.epsChoice
            minimum: lowest
            maximum: Limits.thicknessIn.max
            step: Limits.thicknessIn.step
            valueStep: Limits.thicknessIn.valueStep
            value: root.connectorSettings.height
            checked: root.connectorSettings.customEPSHeight
            onValueModified: {
                root.connectorSettings.height = value
                root.dataChanged()
            }
            onClicked: {
                root.connectorSettings.customEPSHeight = checked
                if (!checked)
                    root.connectorSettings.height = lowest
                root.dataChanged()
            }
        }

        CustomCheckBox {
            id: bentInput

            prefix: qsTr("Druckgurt aufgebogen")
            visible: root.bentChoice && !root.rvfType
            checked: root.kragData.bent
            onClicked: {
                root.kragData.bent = checked
                root.dataChanged()
                root.refreshConnectors()
            }
        }

        CustomCheckBox {
            id: ignoreInput

            prefix: qsTr("Abstände ignorieren")
            checked: root.kragData.ignoreDistances
            onClicked: {
                root.kragData.ignoreDistances = checked
                root.dataChanged()
                root.refreshConnectors()
            }
        }
    }

    MessageDialog {
        id: thicknessQuestion

        property string typeName: ""
        property int typeIndex: 0
        property int thickness: 0

        function ask(name, index, hmin) {
            typeName = name
            typeIndex = index
            thickness = hmin
            open()
        }

        title: qsTr("Plattendicke")
        text: qsTr("Zu geringe Plattendicke für den ausgewählten %1. Möchten Sie diese auf %2%3 erhöhen?")
                  .arg(Ravelo.ravelo).arg(thickness).arg(Units.length.name)
        standardButtons: StandardButton.Ok | StandardButton.Cancel
        onAccepted: {
            root.kragData.plateThickness = thickness
            root.chooseType(typeName, typeIndex)
        }
        onRejected: typeInput.currentIndex = root.typeIndex
    }
}
