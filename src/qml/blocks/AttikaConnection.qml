import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../data"
import "../settings"
import "../components/controls"
import "../components/layout"
import "../js/string.js" as StringLib

// The "Anschluss" group of the parapet page: the element type, the slab and
// the parapet thickness. It offers the shear element in its two versions;
// the slab must be at least as thick as the chosen version's support width.
CustomGroupBox {
    id: root

    required property AttikaData attikaData
    required property ConnectorSettings connectorSettings
    property ConnectorListModel model: ConnectorListModel {}
    property int minPlateHeight: Ravelo.typeRVAV1.minSupportWidth
    property alias thickChoice: plateInput
    property alias attikaChoice: attikaInput
    property alias rvChoice: typeInput
    readonly property alias attikaMinimum: attikaInput.minimum
    readonly property alias plateMinimum: plateInput.minimum

    // The shear element in its two versions.
    readonly property var tokens: [attikaData.shearBase + "_" + attikaData.version1,
                                   attikaData.shearBase + "_" + attikaData.version2]
    readonly property string type: attikaData.connectorType
    readonly property bool transverse: baseOf(type) === attikaData.transverseBase

    signal dataChanged()
    // The box of key took or lost the keyboard focus.
    signal focusMoved(string key, bool focused)

    function baseOf(token) {
        return token.split("_")[0]
    }

    function versionOf(token) {
        var parts = token.split("_")
        return parts[parts.length - 1]
    }

    function designation(token) {
        var base = baseOf(token)
        if (base === attikaData.transverseBase)
            return Ravelo.rvA_R1
        if (base === attikaData.parapetBase)
            return Ravelo.at
        var version = versionOf(token)
        return version === attikaData.version1 ? Ravelo.rvA_V1 : version === attikaData.version2 ? Ravelo.rvA_V2 : "?"
    }

    function displayName(token) {
        var parts = [designation(token)]
        if (baseOf(token) === attikaData.transverseBase)
            parts.push("(" + qsTr("quer") + ")")
        return parts.join(" ")
    }

    function supportWidth(token) {
        return versionOf(token) === attikaData.version2 ? Ravelo.typeRVAV2.minSupportWidth
                                                       : Ravelo.typeRVAV1.minSupportWidth
    }

    // The box follows the stored type; a type that is not offered is a fault.
    function showType() {
        var index = tokens.indexOf(type)
        if (index < 0 && LoadAdjustments.readsInto(root))
            return
        if (index < 0) {
            console.error("Failed to initialise RV choice with: " + type)
            return
        }
        typeInput.currentIndex = index
        minPlateHeight = supportWidth(type)
    }

    // The element is as high as the parapet it sits in, a transverse one
    // 160 mm.
    function connectorHeight() {
        return transverse ? 160 : attikaData.attikaThickness
    }

    // The one place where the element's height follows the type and the
    // parapet, whatever changed them; a file's height settles once the file
    // is read (settleHiddenValues), so that its message can name it.
    function followHeight() {
        if (!LoadAdjustments.notesFor(root))
            connectorSettings.height = connectorHeight()
    }

    // A minimum that rises past the stored thickness takes the thickness
    // along, so that the page draws, saves and prints what the box shows.
    // The input that moved the minimum reports the change.
    function followMinimums() {
        if (attikaData.attikaThickness < attikaInput.minimum)
            attikaData.attikaThickness = attikaInput.minimum
        attikaData.plateThickness = Math.max(attikaData.plateThickness, plateInput.minimum)
        followHeight()
    }

    // A thickness typed on the sketch takes the path of its box.
    function take(key, value) {
        var handlers = { attikaThickness: takeAttikaThickness, plateThickness: takePlateThickness }
        if (!handlers.hasOwnProperty(key))
            return false
        handlers[key](value)
        return true
    }

    function takeAttikaThickness(value) {
        attikaData.attikaThickness = value
        followHeight()
        dataChanged()
    }

    function takePlateThickness(value) {
        attikaData.plateThickness = value
        dataChanged()
    }

    function chooseType(index) {
        var token = tokens[index]
        attikaData.connectorType = token
        followHeight()
        minPlateHeight = supportWidth(token)
        dataChanged()
    }

    // The element's rib height and its height follow from the page's own
    // rib height and the parapet, which is all the page shows of them; a
    // file's other values would reach the analysis and the report unseen.
    // They become the page's, and the load's message names each.
    function settleHiddenValues() {
        var ribHeight = Math.round(Initial.attika.ribHeight)
        if (connectorSettings.profileDist !== ribHeight) {
            LoadAdjustments.noteOwn({ name: qsTr("Rippenhöhe"), prefix: "", suffix: Units.length.name, parent: root },
                                 String(connectorSettings.profileDist), String(ribHeight))
            connectorSettings.profileDist = ribHeight
            dataChanged()
        }
        var height = connectorHeight()
        if (connectorSettings.height !== height) {
            LoadAdjustments.noteOwn({ name: qsTr("Höhe des Anschlusses"), prefix: "", suffix: Units.length.name,
                                   parent: root }, String(connectorSettings.height), String(height))
            connectorSettings.height = height
            dataChanged()
        }
    }

    title: qsTr("Anschluss")

    Component.onCompleted: {
        if (tokens.indexOf(type) < 0)
            attikaData.connectorType = tokens[0]
        showType()
        followHeight()
    }

    // A file's type that is not offered becomes the first one, noted.
    Connections {
        target: LoadAdjustments

        function onEnding() {
            if (!LoadAdjustments.readsInto(root) || root.tokens.indexOf(root.type) >= 0)
                return
            var stored = root.type
            root.chooseType(0)
            LoadAdjustments.note(typeInput, stored, root.displayName(root.tokens[0]))
        }

        function onSettling() {
            if (LoadAdjustments.notesFor(root))
                root.settleHiddenValues()
        }
    }

    Connections {
        target: root.attikaData
        ignoreUnknownSignals: true

        function onConnectorTypeChanged() {
            root.showType()
        }

        function onPlateThicknessChanged() {
            root.followMinimums()
        }

        function onAttikaThicknessChanged() {
            root.followMinimums()
        }
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        CustomComboBox {
            id: typeInput

            name: StringLib.capitalised(qsTr("%1-Typ", "1=Ravelo").arg(Ravelo.ravelo))
            model: root.tokens.map(root.displayName)
            onActivated: root.chooseType(index)
        }

        DimensionSpinBox {
            id: plateInput

            name: qsTr("Plattendicke")
            prefix: Symbols.thickI.arg("p")
            suffix: Units.length.name
            minimum: Math.max(attikaInput.minimum, Limits.attika.thicknessIn.min, root.minPlateHeight)
            maximum: Limits.attika.thicknessIn.max
            step: Limits.attika.thicknessIn.step
            valueStep: Limits.attika.thicknessIn.valueStep
            value: root.attikaData.plateThickness
            onMinimumChanged: root.followMinimums()
            onSpinBoxFocusChanged: root.focusMoved("plateThickness", spinBoxFocus)
            onValueModified: root.takePlateThickness(value)
        }

        DimensionSpinBox {
            id: attikaInput

            name: qsTr("Attikadicke")
            prefix: Symbols.thickI.arg("a")
            suffix: Units.length.name
            minimum: root.transverse ? Constants.connectorGeometry.ribTypeWidth
                                       + (root.connectorSettings.fireProtection
                                          ? Constants.fireProtectionRibType.delta : 20)
                                     : Limits.attika.thickness.min
            maximum: Limits.attika.thickness.max
            step: Limits.attika.thickness.step
            valueStep: Limits.attika.thickness.valueStep
            value: root.attikaData.attikaThickness
            onMinimumChanged: root.followMinimums()
            onSpinBoxFocusChanged: root.focusMoved("attikaThickness", spinBoxFocus)
            onValueModified: root.takeAttikaThickness(value)
        }
    }
}
