import QtQuick 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "../components/Find.js" as Find
import ".."

// The connection and geometry blocks of the line-load page, driven as a
// user drives them: type, connection kind, level change, rib height,
// insulation height and the two flags. The grab with the special-form type
// on a wall is saved as KragConnection.png in the working folder.
Item {
    id: root

    width: 1140
    height: 900

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: blocksComponent
        KragBlocks {}
    }

    UserTestCase {
        name: "KragConnection"
        when: windowShown

        property var blocks
        property var connection
        property var data
        property var settings
        property var log

        function init() {
            ConsoleLog.clear()
            blocks = createTemporaryObject(blocksComponent, root)
            verify(blocks !== null, "the blocks made")
            connection = blocks.connection
            data = blocks.kragData
            settings = blocks.settings
            var signals = []
            ;["dataChanged", "refreshConnectors"].forEach(function(name) {
                connection[name].connect(function() { signals.push(name) })
            })
            log = signals
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function chooseType(name) {
            var box = Find.comboBox(connection.typeChoice)
            chooseWithKeys(box, box.find(name) - box.currentIndex)
            compare(settings.type, name)
        }

        function clickCheck(line) {
            mouseClick(Find.checkBox(line))
        }

        function test_theFirstTypeIsTakenAndTheLevelChangeCleared() {
            compare(settings.type, "D")
            compare(connection.typeChoice.value, "D")
            compare(data.connUpDown, 0)
            verify(!data.plateWall, "plate to wall not chosen")
            compare(settings.profileDist, 110)
            verify(!connection.connectionKindChoice.visible, "no connection kind")
            verify(!connection.levelChangeChoice.visible, "no level change")
        }

        function test_theSpecialFormChoosesALevelChangeUp() {
            chooseType("DP")
            verify(connection.connectionKindChoice.visible, "the connection kind shows")
            verify(connection.levelChangeChoice.visible, "the level change shows")
            compare(connection.connectionKindChoice.value, "Platte-Platte")
            compare(connection.levelChangeChoice.name, "Auswahl Niveausprung")
            compare(connection.levelChangeChoice.value, "nach oben")
            compare(data.connUpDown, 1)
            verify(log.indexOf("dataChanged") >= 0, "the block told of the change")
            chooseWithKeys(Find.comboBox(connection.levelChangeChoice), 1)
            compare(data.connUpDown, -1)
        }

        function test_aWallConnectionAsksForTheDirection() {
            chooseType("DP")
            chooseWithKeys(Find.comboBox(connection.connectionKindChoice), 1)
            verify(data.plateWall, "plate to wall chosen")
            compare(connection.levelChangeChoice.name, "Anschlussrichtung")
            compare(connection.levelChangeChoice.value, "oben")
            log.length = 0
            chooseWithKeys(Find.comboBox(connection.levelChangeChoice), 1)
            compare(data.connUpDown, -1)
            compare(log, ["dataChanged"])
        }

        function test_leavingTheSpecialFormClearsLevelChangeAndWall() {
            chooseType("DP")
            chooseWithKeys(Find.comboBox(connection.connectionKindChoice), 1)
            chooseType("D")
            compare(data.connUpDown, 0)
            verify(!data.plateWall, "plate to wall no longer chosen")
            verify(!connection.connectionKindChoice.visible, "no connection kind")
            compare(connection.connectionKindChoice.value, "Platte-Platte")
            compare(connection.levelChangeChoice.currentIndex, -1)
        }

        // 160 mm leave 110 for the ribs.
        function test_aThinSlabAllowsOnlyTheLowestRibHeight() {
            compare(data.plateThickness, 160)
            chooseWithKeys(Find.comboBox(connection.profileDistChoice), 1)
            compare(settings.profileDist, 110)
            compare(connection.profileDistChoice.value, "110")
        }

        function test_aThickerSlabTakesTheHighestRibThatFits_data() {
            return [
                { tag: "200", thickness: 200, rib: 150 },
                { tag: "210", thickness: 210, rib: 150 },
                { tag: "240", thickness: 240, rib: 190 },
                { tag: "400", thickness: 400, rib: 190 }
            ]
        }

        function test_aThickerSlabTakesTheHighestRibThatFits(data) {
            typeInto(blocks.geometry.thickPlateChoice, String(data.thickness))
            compare(blocks.kragData.plateThickness, data.thickness)
            compare(settings.profileDist, data.rib)
        }

        // The insulation height follows the rib height; its least value too.
        function test_theEpsHeightFollowsTheRibHeight() {
            data.plateThickness = 300
            chooseWithKeys(Find.comboBox(connection.profileDistChoice), -2)
            compare(settings.profileDist, 150)
            compare(settings.height, 200)
            compare(connection.epsHeightChoice.minimum, 200)
            compare(connection.epsHeightChoice.value, 200)
        }

        function test_aCustomEpsHeightIsKeptUntilTheTickIsRemoved() {
            data.plateThickness = 300
            log.length = 0
            clickCheck(connection.epsHeightChoice)
            verify(settings.customEPSHeight, "an own EPS height chosen")
            compare(log, ["dataChanged"])
            typeInto(connection.epsHeightChoice, "280")
            compare(settings.height, 280)
            clickCheck(connection.epsHeightChoice)
            verify(!settings.customEPSHeight, "no own EPS height")
            compare(settings.height, settings.profileDist + 50)
        }

        function test_theShearTypeHasOneRibHeight() {
            data.plateThickness = 300
            compare(settings.profileDist, 190)
            chooseType("H")
            compare(settings.profileDist, 110)
            chooseWithKeys(Find.comboBox(connection.profileDistChoice), 2)
            compare(settings.profileDist, 110)
            chooseType("D")
            compare(settings.profileDist, 190)
        }

        function test_theFlagsAreWritten_data() {
            return [
                { tag: "bent", check: "bentCheck", property: "bent" },
                { tag: "distances", check: "ignoreDistancesCheck", property: "ignoreDistances" }
            ]
        }

        function test_theFlagsAreWritten(data) {
            clickCheck(connection[data.check])
            verify(blocks.kragData[data.property], data.property + " switched on")
            compare(log, ["dataChanged", "refreshConnectors"])
            clickCheck(connection[data.check])
            verify(!blocks.kragData[data.property], data.property + " switched off")
        }

        // A loaded level change shows in its box.
        function test_theBoxesFollowALoadedLevelChange() {
            settings.type = "DP"
            data.plateWall = true
            data.connUpDown = -1
            compare(connection.typeChoice.value, "DP")
            compare(connection.connectionKindChoice.value, "Platte-Wand")
            compare(connection.levelChangeChoice.value, "unten")
        }

        // The insulation-only type raises a thin slab once the user agrees.
        function test_theInsulationOnlyTypeAsksForAThickerSlab() {
            connection.chooseType("J", 0)
            verify(connection.plateThicknessQuestion.visible, "the question about the plate thickness shows")
            compare(data.plateThickness, 160)
            connection.plateThicknessQuestion.click(StandardButton.Ok)
            compare(data.plateThickness, 180)
            compare(settings.type, "J")
            compare(settings.profileDist, 130)
            verify(!data.bent, "the connector not bent")
        }

        function test_screenshot() {
            data.plateThickness = 250
            chooseType("DP")
            chooseWithKeys(Find.comboBox(connection.connectionKindChoice), 1)
            var saved = false
            root.grabToImage(function(result) { saved = result.saveToFile("KragConnection.png") })
            tryVerify(function() { return saved }, 5000, "KragConnection.png saved")
        }
    }
}
