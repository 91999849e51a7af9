import QtQuick 2.12
import MORVANE.Backend 1.0
import "../components/controls"
import "../components/layout"
import "../settings"
import "../data"

// The block "Anschluss": how the slab meets the building. Its choices follow
// the data objects, and every input writes straight into them. What follows
// from its inputs (the connector's height, the free edge of a slab that does
// not taper, the alternative rib height, the blocked corner and its note)
// follows them in one place whatever changed them: a box, the same value
// typed on a drawing (take), a choice, a file's load (settle), the defaults.
CustomGroupBox {
    id: root

    required property ConnectorSettings connectorSettings
    required property var geometry
    // The slab may be thinner at its free edge.
    property bool vaulted: false
    // A connector of the neighbouring boundary would collide in the corner,
    // which stays free of connectors where allowBlockedCorner is set; the
    // collision note shows (followRibHeight_).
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
    readonly property bool freeEdgeSet: vaulted && thickOutChoice.checked
    // The key of the value open on a drawing: the box of that key is highlighted.
    property string twinFocus: ""
    // The rib heights the slab holds, as the rib height choice enables them.
    readonly property RibHeightFit ribFit: RibHeightFit {
        geometry: root.geometry
    }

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

    // The rib height that typing a thickness of height chooses: the first
    // one (110) for a hinged slab, else the highest that the slab holds with
    // the concrete cover below and above it; -1 where none does.
    function adaptedRibIndex_(height) {
        if (rvaStandard || connectorSettings.simplySupported)
            return 0
        for (var i = Ravelo.rib.count - 1; i >= 0; --i) {
            var ribHeight = Ravelo.rib.get(i).ribHeight
            if (ribHeight <= height - sumMinConcreteCover && ribFit.fits(ribHeight))
                return i
        }
        return -1
    }

    // Selects the rib height that typing a thickness of height chooses;
    // true when that is another one. The caller signals the change.
    function adaptToHeight(height) {
        var index = adaptedRibIndex_(height)
        if (index < 0 || chosenRibIndex_() === index)
            return false
        selectRibHeight_(index)
        return true
    }

    // A box of a value that a drawing shows took or lost the focus.
    function boxFocusMoved_(key, focused) {
        focusMoved(key, focused)
        if (focused)
            sideView()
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

    // What the standard rib height gives where the slab is as the block
    // shows it: the alternative rib height, whether the corner is blocked
    // and whether connectors may collide there.
    function alternativeOf(height) {
        var index = ribIndex(height)
        var candidate = Ravelo.rib.get(index <= 0 ? 1 : index - 1).ribHeight
        if (levelChanged && blockedInsideBuilding)
            return { height: height, blocked: false, collides: false }
        if (validAlternative(candidate))
            return { height: candidate, blocked: false, collides: false }
        return { height: height, blocked: allowBlockedCorner, collides: true }
    }

    // The one place where the alternative rib height, the blocked corner and
    // the collision note follow the standard rib height and the slab; true
    // when one that the arrangement follows changed.
    function followRibHeight_() {
        var derived = alternativeOf(connectorSettings.profileDist)
        var changed = connectorSettings.profileDistAlt !== derived.height || blockedCorner !== derived.blocked
                || noAlternateRibHeight !== derived.collides
        connectorSettings.profileDistAlt = derived.height
        blockedCorner = derived.blocked
        showBlockedCornerMessage = derived.collides
        noAlternateRibHeight = derived.collides
        return changed
    }

    // An input of the block changed: what follows from it follows, and the
    // connectors are arranged anew where the arrangement follows a value
    // that changed.
    function edited_(arrangementFollows) {
        var follows = followRibHeight_()
        dataChanged()
        if (follows || arrangementFollows)
            refreshConnectors()
    }

    // Selects the rib height of the index as the user would; the one
    // already chosen, or none (-1), changes nothing.
    function chooseRibHeight(index) {
        if (index < 0 || chosenRibIndex_() === index)
            return
        applyRibHeight(index)
    }

    function applyRibHeight(index) {
        selectRibHeight_(index)
        edited_(true)
    }

    // The row of the standard rib height the settings hold, -1 for none.
    function chosenRibIndex_() {
        return ribIndex(connectorSettings.profileDist)
    }

    function selectRibHeight_(index) {
        profileDistChoice.currentIndex = index
        connectorSettings.profileDist = Ravelo.rib.get(index).ribHeight
    }

    // A thickness or the connection changed hmin: the connector is as high,
    // and the rib height is the one that typing the thickness chooses. While
    // a file is read, what follows waits for the end of the reading (settle).
    function followHeights() {
        if (LoadAdjustments.notesFor(root)) {
            dataChanged()
            return
        }
        connectorSettings.height = hmin()
        edited_(adaptToHeight(hmin()))
    }

    // A value of the block typed on a drawing takes the path of its box;
    // false for a key that is none of the block's.
    function take(key, value) {
        var handlers = {
            thicknessIn: takeThicknessIn,
            thicknessOut: takeThicknessOut,
            thicknessPlate: takeThicknessPlate,
            levelChange: takeLevelChange,
            suppWidth: takeSupportWidth
        }
        if (!handlers.hasOwnProperty(key))
            return false
        handlers[key](value)
        return true
    }

    // A slab whose free edge is not set apart is as thick there as at its support.
    function takeThicknessIn(value) {
        if (geometry.thicknessIn === value)
            return
        geometry.thicknessIn = value
        if (!freeEdgeSet)
            geometry.thicknessOut = value
        followHeights()
    }

    // The free edge's thickness, typed, is set apart from the support's.
    function takeThicknessOut(value) {
        thickOutChoice.checked = true
        if (geometry.thicknessOut === value)
            return
        geometry.thicknessOut = value
        dataChanged()
    }

    function takeThicknessPlate(value) {
        if (geometry.thicknessPlate === value)
            return
        geometry.thicknessPlate = value
        followHeights()
    }

    // A step of 0 or less is no level step.
    function takeLevelChange(value) {
        if (geometry.levelChange === value)
            return
        geometry.levelChange = value
        if (value > 0) {
            dataChanged()
            return
        }
        geometry.connUpDown = 0
        followHeights()
    }

    // A support narrower than either supported type takes the first rib
    // height, as a file's does once it is read (settle).
    function takeSupportWidth(value) {
        if (geometry.suppWidth === value)
            return
        geometry.suppWidth = value
        var shearMinimum = Math.min(Ravelo.typeRVAV1.minSupportWidth, Ravelo.typeRVAV2.minSupportWidth)
        if (value < shearMinimum && !LoadAdjustments.notesFor(root))
            chooseRibHeight(0)
        var narrow = supportWidthChoice.hinged && value < Limits.supportWidth.min
        if (narrow && !narrowSupport)
            refreshConnectors()
        narrowSupport = narrow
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
    // the first row of its box, and the load's message names each. The free
    // edge's box is checked where the file's free edge is set apart, and
    // only there: before the boxes take the file's thicknesses, which follow
    // it.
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
        if (vaulted)
            thickOutChoice.checked = geometry.thicknessOut !== geometry.thicknessIn
    }

    // Once every box holds what it shows, a file's values that follow from
    // them become what they follow from, and the load's message names each
    // the file held otherwise. The page settles its intervals after them,
    // which follow the blocked corner and the alternative rib height.
    function settle() {
        settleFreeEdge()
        settleHeight()
        settleRibHeight()
        settleAlternative()
    }

    // A slab that the page does not let taper is as thick at its free edge
    // as at its support; a file's other free-edge thickness would reach the
    // analysis and the report unseen.
    function settleFreeEdge() {
        if (vaulted || geometry.thicknessOut === geometry.thicknessIn)
            return
        LoadAdjustments.noteOwn(thickOutChoice, String(geometry.thicknessOut), String(geometry.thicknessIn))
        geometry.thicknessOut = geometry.thicknessIn
        dataChanged()
    }

    // The connector is as high as the slab where it meets the building
    // (hmin), which the page shows; a file's other height would reach the
    // design and the report unseen.
    function settleHeight() {
        var height = hmin()
        if (connectorSettings.height === height)
            return
        LoadAdjustments.noteOwn({ name: qsTr("Höhe des Anschlusses"), prefix: "", suffix: Units.length.name,
                               parent: root }, String(connectorSettings.height), String(height))
        connectorSettings.height = height
        dataChanged()
    }

    // A file's standard rib height stays where the slab holds it, as a
    // user's lower choice does; another one, or one of no row, becomes the
    // one that typing the thickness chooses. The intervals that follow the
    // standard rib height follow it (ConnectorIntervals.updateRibHeights):
    // the message names the rib height alone, one of a row as one the page
    // does not offer here.
    function settleRibHeight() {
        var fileHeight = connectorSettings.profileDist
        var ofARow = ribIndex(fileHeight) >= 0
        if (ofARow && ribFit.fits(fileHeight))
            return
        selectRibHeight_(Math.max(adaptedRibIndex_(hmin()), 0))
        if (ofARow)
            LoadAdjustments.noteOwn(profileDistChoice, String(fileHeight), String(connectorSettings.profileDist))
        else
            LoadAdjustments.note(profileDistChoice, String(fileHeight), String(connectorSettings.profileDist))
        dataChanged()
    }

    // The alternative rib height, the blocked corner and the collision note
    // follow the standard rib height; a file's other alternative rib height
    // is named, the corner and the note, which no file holds, change silently.
    function settleAlternative() {
        var fileAlternative = connectorSettings.profileDistAlt
        if (!followRibHeight_())
            return
        dataChanged()
        if (fileAlternative !== connectorSettings.profileDistAlt)
            LoadAdjustments.noteOwn({ name: qsTr("Alternative Rippenhöhe"), prefix: "", suffix: Units.length.name,
                                   parent: root }, String(fileAlternative), String(connectorSettings.profileDistAlt))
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
                root.edited_(true)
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
                root.followHeights()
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
                root.followHeights()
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
            onValueChanged: root.takeThicknessIn(value)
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
                if (checked)
                    root.takeThicknessOut(value)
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
            onValueChanged: root.takeThicknessPlate(value)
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
            onValueChanged: root.takeLevelChange(value)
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
            onValueChanged: root.takeSupportWidth(value)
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
            text: TextModules.rvaRibHeight.arg("110\u00a0" + Units.length.name)
        }

        InformationText {
            objectName: "collisionNote"
            topPadding: 20
            visible: root.showBlockedCornerMessage
            text: TextModules.possibleCollision
        }
    }
}
