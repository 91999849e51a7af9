import QtQuick 2.12
import MORVANE.Backend 1.0
import "../components/controls"
import "../components/layout"
import "../settings"
import "../data"

// The block "Anschluss": how the slab meets the building. Its choices follow
// the data objects, and every input writes straight into them.
CustomGroupBox {
    id: root

    required property ConnectorSettings connectorSettings
    required property var geometry
    // The slab may be thinner at its free edge.
    property bool vaulted: false
    property bool blockedCorner: false
    property bool blockedInsideBuilding: false
    property bool allowBlockedCorner: false
    property bool showBlockedCornerMessage: false
    property bool noAlternateRibHeight: false
    readonly property int sumMinConcreteCover: 2 * Constants.reinforcement.getMinConcreteToRibDistance(false)
    readonly property bool rvaStandard: connectorSettings.simplySupported
                                        && geometry.connType === "PP" && geometry.connUpDown === 0
    readonly property bool plateToPlate: geometry.connType === "PP"
    readonly property bool levelChanged: geometry.connUpDown !== 0
    // Set while a hinged slab's support is narrower than a clamped one allows.
    property bool narrowSupport: false
    // The free edge's thickness is set apart from the support's.
    readonly property bool freeEdgeSet: thickOutChoice.checked
    // The key of the value open on a drawing: the box of that key is highlighted.
    property string twinFocus: ""

    property alias connectionChoice: connectionChoice
    property alias levelChangeChoice: levelChangeChoice
    property alias upDownChoice: upDownChoice
    property alias thickInChoice: thickInChoice
    property alias thickOutChoice: thickOutChoice
    property alias thickPlateChoice: thickPlateChoice
    property alias levelChangeDistChoice: levelChangeDistChoice
    property alias supportWidthChoice: supportWidthChoice
    property alias profileDistChoice: profileDistChoice
    property alias exposureChoice: exposureChoice
    property alias supportChoice: supportChoice

    signal dataChanged()
    signal refreshConnectors()
    signal sideView()
    signal topView()
    // The box of key took or lost the keyboard focus.
    signal focusMoved(string key, bool focused)

    function hmin() {
        var h = thickInChoice.value
        if (plateToPlate && !levelChanged)
            return Math.min(h, geometry.thicknessPlate)
        return h
    }

    function adaptToHeight(height) {
        if (rvaStandard || connectorSettings.simplySupported) {
            chooseRibHeight(0)
            return
        }
        for (var i = Ravelo.rib.count - 1; i >= 0; --i) {
            if (Ravelo.rib.get(i).ribHeight <= height - sumMinConcreteCover) {
                chooseRibHeight(i)
                return
            }
        }
    }

    // The free edge's thickness, typed on a drawing, is set apart from the support's.
    function setFreeEdge() {
        thickOutChoice.checked = true
    }

    // A box of a value that a drawing shows took or lost the focus.
    function boxFocusMoved_(key, focused) {
        focusMoved(key, focused)
        if (focused)
            sideView()
    }

    function updateVaulted() {
        if (geometry.thicknessIn !== geometry.thicknessOut && !thickOutChoice.checked) {
            thickOutChoice.checked = true
            thickOutChoice.value = geometry.thicknessOut
        }
    }

    // The row of key in model, or -1.
    function rowOfKey(model, key) {
        for (var i = 0; i < model.count; ++i) {
            if (model.get(i).key === key)
                return i
        }
        return -1
    }

    function indexOfKey(model, key) {
        var row = rowOfKey(model, key)
        if (row < 0)
            throw new Error("Cannot find key")
        return row
    }

    function ribIndex(height) {
        for (var i = 0; i < Ravelo.rib.count; ++i) {
            if (Ravelo.rib.get(i).ribHeight === height)
                return i
        }
        return -1
    }

    // The alternative rib height near a corner: the next lower one (the
    // second for the lowest), when the slab takes it.
    function validAlternative(candidate) {
        if (plateToPlate && !levelChanged)
            return candidate <= Math.min(geometry.thicknessIn, geometry.thicknessPlate) - sumMinConcreteCover
        return candidate <= geometry.thicknessIn - sumMinConcreteCover
    }

    function setNoAlternateRibHeight(value) {
        if (noAlternateRibHeight === value)
            return
        noAlternateRibHeight = value
        dataChanged()
        refreshConnectors()
    }

    // Selects the rib height of the index as the user would; the one
    // already chosen changes nothing.
    function chooseRibHeight(index) {
        if (profileDistChoice.currentIndex === index)
            return
        profileDistChoice.currentIndex = index
        applyRibHeight(index)
    }

    function applyRibHeight(index) {
        var height = Ravelo.rib.get(index).ribHeight
        connectorSettings.profileDist = height
        var candidate = Ravelo.rib.get(index === 0 ? 1 : index - 1).ribHeight
        if (levelChanged && blockedInsideBuilding) {
            connectorSettings.profileDistAlt = height
            blockedCorner = false
            showBlockedCornerMessage = false
            setNoAlternateRibHeight(false)
        } else if (validAlternative(candidate)) {
            connectorSettings.profileDistAlt = candidate
            blockedCorner = false
            showBlockedCornerMessage = false
        } else {
            connectorSettings.profileDistAlt = height
            blockedCorner = allowBlockedCorner
            showBlockedCornerMessage = true
            setNoAlternateRibHeight(true)
        }
        dataChanged()
        refreshConnectors()
    }

    function heightsChanged() {
        connectorSettings.height = hmin()
        adaptToHeight(hmin())
        dataChanged()
    }

    // While a file is read a choice of no row waits for the end of the
    // reading (settleChoices).
    function followConnType() {
        if (LoadAdjustments.readsInto(root) && rowOfKey(connectionModel, geometry.connType) < 0)
            return
        connectionChoice.currentIndex = indexOfKey(connectionModel, geometry.connType)
    }

    function followConnUpDown() {
        if (LoadAdjustments.readsInto(root) && rowOfKey(levelModel, geometry.connUpDown) < 0)
            return
        levelChangeChoice.currentIndex = indexOfKey(levelModel, geometry.connUpDown)
        if (geometry.connUpDown !== 0)
            upDownChoice.currentIndex = indexOfKey(directionModel, geometry.connUpDown)
        else if (geometry.connType === "PW" && !LoadAdjustments.readsInto(root))
            throw new Error("Cannot have 0")
    }

    // A file's connection type, level step or direction of no row becomes
    // the first row of its box, its rib height of no row the one the slab
    // takes; the load's message names each.
    function settleChoices() {
        if (rowOfKey(connectionModel, geometry.connType) < 0) {
            LoadAdjustments.note(connectionChoice, geometry.connType, connectionModel.get(0).name)
            geometry.connType = connectionModel.get(0).key
            dataChanged()
        }
        var levels = plateToPlate ? levelModel : directionModel
        if (rowOfKey(levels, geometry.connUpDown) < 0) {
            LoadAdjustments.note(plateToPlate ? levelChangeChoice : upDownChoice, String(geometry.connUpDown),
                                 levels.get(0).name)
            geometry.connUpDown = levels.get(0).key
            dataChanged()
        }
        var fileHeight = connectorSettings.profileDist
        if (ribIndex(fileHeight) < 0) {
            adaptToHeight(hmin())
            LoadAdjustments.note(profileDistChoice, String(fileHeight), String(connectorSettings.profileDist))
        }
    }

    // The connector is as high as the slab where it meets the building
    // (hmin), which the page shows; a file's other height would reach the
    // design and the report unseen. It becomes that height, and the load's
    // message names it, once every thickness holds what its box shows.
    function settleHeight() {
        var height = hmin()
        if (connectorSettings.height === height)
            return
        LoadAdjustments.note({ name: qsTr("Höhe des Anschlusses"), prefix: "", suffix: Units.length.name,
                               parent: root }, String(connectorSettings.height), String(height))
        connectorSettings.height = height
        dataChanged()
    }

    // A slab that the page does not let taper is as thick at its free edge
    // as at its support; a file's other free-edge thickness would reach the
    // analysis and the report unseen. It becomes that thickness, named.
    function settleFreeEdge() {
        if (vaulted || geometry.thicknessOut === geometry.thicknessIn)
            return
        LoadAdjustments.note(thickOutChoice, String(geometry.thicknessOut), String(geometry.thicknessIn))
        geometry.thicknessOut = geometry.thicknessIn
        dataChanged()
    }

    function followProfileDist() {
        profileDistChoice.currentIndex = ribIndex(connectorSettings.profileDist)
    }

    function followSimplySupported() {
        supportChoice.currentIndex = connectorSettings.simplySupported ? Ravelo.defaultSupport.simpleIndex
                                                                       : Ravelo.defaultSupport.fixedIndex
    }

    title: qsTr("Anschluss")

    Component.onCompleted: {
        followConnType()
        followConnUpDown()
        followProfileDist()
        followSimplySupported()
    }

    Connections {
        target: LoadAdjustments

        function onEnding() {
            if (LoadAdjustments.readsInto(root))
                root.settleChoices()
        }

        function onSettling() {
            if (!LoadAdjustments.notesFor(root))
                return
            root.settleFreeEdge()
            root.settleHeight()
        }
    }

    Connections {
        target: root.geometry

        function onConnTypeChanged() { root.followConnType() }
        function onConnUpDownChanged() { root.followConnUpDown() }
    }

    Connections {
        target: root.connectorSettings

        function onProfileDistChanged() { root.followProfileDist() }
        function onSimplySupportedChanged() { root.followSimplySupported() }
    }

    ListModel {
        id: connectionModel

        ListElement { name: qsTr("Platte-Platte"); key: "PP" }
        ListElement { name: qsTr("Platte-Wand"); key: "PW" }
    }

    ListModel {
        id: levelModel

        ListElement { name: qsTr("ohne", "Niveausprung"); key: 0 }
        ListElement { name: qsTr("nach oben", "Niveausprung"); key: 1 }
        ListElement { name: qsTr("nach unten", "Niveausprung"); key: -1 }
    }

    ListModel {
        id: directionModel

        ListElement { name: qsTr("oben", "Anschlussrichtung"); key: 1 }
        ListElement { name: qsTr("unten", "Anschlussrichtung"); key: -1 }
    }

    Column {
        spacing: 2

        CustomComboBox {
            id: supportChoice

            name: qsTr("Standardlagerung")
            model: Ravelo.defaultSupport
            textRole: "name"
            onActivated: {
                root.connectorSettings.simplySupported = Ravelo.defaultSupport.get(index).type === "V"
                root.adaptToHeight(root.hmin())
                root.refreshConnectors()
                root.dataChanged()
            }
        }

        CustomComboBox {
            id: connectionChoice

            name: qsTr("Anschlussart")
            model: connectionModel
            textRole: "name"
            onComboBoxFocusChanged: if (comboBoxFocus) root.sideView()
            onActivated: {
                var key = connectionModel.get(index).key
                root.geometry.connType = key
                if (key === "PW") {
                    root.geometry.connUpDown = directionModel.get(upDownChoice.currentIndex).key
                } else {
                    levelChangeChoice.currentIndex = 0
                    root.geometry.connUpDown = 0
                }
                root.dataChanged()
            }
        }

        CustomComboBox {
            id: levelChangeChoice

            visible: root.plateToPlate
            name: qsTr("Auswahl Niveausprung")
            model: levelModel
            textRole: "name"
            onComboBoxFocusChanged: if (comboBoxFocus) root.sideView()
            onActivated: {
                var key = levelModel.get(index).key
                root.geometry.connUpDown = key
                if (key !== 0)
                    root.geometry.levelChange = Math.max(root.geometry.levelChange, Initial.levelChange)
                root.connectorSettings.height = root.hmin()
                root.adaptToHeight(root.hmin())
                root.dataChanged()
            }
        }

        CustomComboBox {
            id: upDownChoice

            visible: !root.plateToPlate
            name: qsTr("Anschlussrichtung")
            model: directionModel
            textRole: "name"
            onComboBoxFocusChanged: if (comboBoxFocus) root.sideView()
            onActivated: {
                root.geometry.connUpDown = directionModel.get(index).key
                root.dataChanged()
            }
        }

        DimensionSpinBox {
            id: thickInChoice

            name: qsTr("Plattendicke am Auflager")
            prefix: Symbols.thickI.arg(root.vaulted ? "a1" : "a")
            suffix: Units.length.name
            minimum: Limits.thicknessIn.min
            maximum: Limits.thicknessIn.max
            step: Limits.thicknessIn.step
            value: root.geometry.thicknessIn
            otherFocus: root.twinFocus === "thicknessIn"
            onSpinBoxFocusChanged: root.boxFocusMoved_("thicknessIn", spinBoxFocus)
            onValueChanged: {
                if (root.geometry.thicknessIn === value)
                    return
                root.geometry.thicknessIn = value
                if (!thickOutChoice.checked)
                    root.geometry.thicknessOut = value
                root.heightsChanged()
            }
        }

        CheckableDimensionSpinBox {
            id: thickOutChoice

            visible: root.vaulted
            // Hidden, it names no file's value: settleFreeEdge does.
            followsFile: root.vaulted
            name: qsTr("Plattendicke am freien Rand")
            prefix: Symbols.thickI.arg("a2")
            suffix: Units.length.name
            minimum: Limits.thicknessOut.min
            maximum: Limits.thicknessOut.max
            step: Limits.thicknessOut.step
            value: root.geometry.thicknessOut
            checked: false
            otherFocus: root.twinFocus === "thicknessOut"
            onSpinBoxFocusChanged: root.boxFocusMoved_("thicknessOut", spinBoxFocus)
            onValueChanged: {
                if (!checked || root.geometry.thicknessOut === value)
                    return
                root.geometry.thicknessOut = value
                root.dataChanged()
            }
            onClicked: {
                if (!checked)
                    root.geometry.thicknessOut = root.geometry.thicknessIn
                root.dataChanged()
            }
        }

        DimensionSpinBox {
            id: thickPlateChoice

            visible: root.plateToPlate
            name: qsTr("Plattendicke im Gebäude")
            prefix: Symbols.thickI.arg("i")
            suffix: Units.length.name
            minimum: Limits.thicknessPlate.min
            maximum: Limits.thicknessPlate.max
            step: Limits.thicknessPlate.step
            value: root.geometry.thicknessPlate
            otherFocus: root.twinFocus === "thicknessPlate"
            onSpinBoxFocusChanged: root.boxFocusMoved_("thicknessPlate", spinBoxFocus)
            onValueChanged: {
                if (root.geometry.thicknessPlate === value)
                    return
                root.geometry.thicknessPlate = value
                root.heightsChanged()
            }
        }

        DimensionSpinBox {
            id: levelChangeDistChoice

            visible: root.plateToPlate && root.levelChanged
            name: qsTr("Höhenversatz")
            prefix: Symbols.thickI.arg("s")
            suffix: Units.length.name
            minimum: Limits.levelChange.min
            maximum: Limits.levelChange.max
            step: Limits.levelChange.step
            value: root.geometry.levelChange
            otherFocus: root.twinFocus === "levelChange"
            onSpinBoxFocusChanged: root.boxFocusMoved_("levelChange", spinBoxFocus)
            onValueChanged: {
                if (root.geometry.levelChange === value)
                    return
                root.geometry.levelChange = value
                if (value <= 0)
                    root.geometry.connUpDown = 0
                root.dataChanged()
            }
        }

        DimensionSpinBox {
            id: supportWidthChoice

            readonly property bool hinged: supportChoice.currentIndex === Ravelo.defaultSupport.simpleIndex

            visible: !root.plateToPlate || root.levelChanged
            name: root.plateToPlate ? qsTr("Sockelbreite") : qsTr("Wandstärke")
            prefix: Symbols.widthI.arg("s")
            suffix: Units.length.name
            minimum: hinged ? Limits.supportWidth.minQ : Limits.supportWidth.min
            maximum: Limits.supportWidth.max
            step: Limits.supportWidth.step
            value: root.geometry.suppWidth
            otherFocus: root.twinFocus === "suppWidth"
            onSpinBoxFocusChanged: root.boxFocusMoved_("suppWidth", spinBoxFocus)
            onValueChanged: {
                if (root.geometry.suppWidth === value)
                    return
                root.geometry.suppWidth = value
                var shearMinimum = Math.min(Ravelo.typeRVAV1.minSupportWidth, Ravelo.typeRVAV2.minSupportWidth)
                if (value < shearMinimum)
                    root.chooseRibHeight(0)
                var narrow = hinged && value < Limits.supportWidth.min
                if (narrow && !root.narrowSupport)
                    root.refreshConnectors()
                root.narrowSupport = narrow
                root.dataChanged()
            }
        }

        CustomComboBox {
            id: profileDistChoice

            name: qsTr("Standard Rippenhöhe")
            prefix: Symbols.ribHeight
            suffix: Units.length.name
            model: Ravelo.rib
            textRole: "description"
            delegate: RibHeightDelegate {
                geometry: root.geometry
            }
            onComboBoxFocusChanged: if (comboBoxFocus) root.sideView()
            onActivated: root.applyRibHeight(index)
        }

        CustomCheckBox {
            id: exposureChoice

            prefix: qsTr("Körbe vorgesetzt")
            checked: root.connectorSettings.outside
            onClicked: {
                root.connectorSettings.outside = checked
                root.dataChanged()
                root.refreshConnectors()
            }
        }

        InformationText {
            objectName: "rvaNote"
            topPadding: 20
            visible: root.rvaStandard && profileDistChoice.currentIndex > 0
            text: TextModules.rvaRibHeight.arg("110 " + Units.length.name)
        }

        InformationText {
            objectName: "collisionNote"
            topPadding: 20
            visible: root.showBlockedCornerMessage
            text: TextModules.possibleCollision
        }
    }
}
