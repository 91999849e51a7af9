import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "../components/Find.js" as Find
import ".."

// The bracket's connection and geometry blocks driven as a user drives them:
// type and rib-height choices, the special-form type's kind and level
// change, the rib heights the width leaves, the lateral-cover note and the
// ranges of width and height.
Item {
    id: root

    width: 1140
    height: 1100

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: blocksComponent
        KonsoleBlocks {}
    }

    UserTestCase {
        name: "KonsoleConnection"
        when: windowShown

        property var blocks
        property var connection
        property var geometry
        property var data
        property var settings
        property int changes

        function init() {
            ConsoleLog.clear()
            blocks = createTemporaryObject(blocksComponent, root)
            verify(blocks !== null, "the blocks made")
            connection = blocks.connection
            geometry = blocks.geometry
            data = blocks.konsoleData
            settings = blocks.settings
            changes = 0
            connection.dataChanged.connect(function() { ++changes })
            geometry.dataChanged.connect(function() { ++changes })
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function test_theFirstTypeReplacesOneOfNoEntry() {
            compare(settings.type, "D")
            compare(connection.tkChoice.currentIndex, 0)
            compare(Find.comboBox(connection.profileDistChoice).currentText, "110")
            verify(!connection.connectionKindChoice.visible, "no connection kind")
        }

        function test_theShearTypeOffersOnlyTheLowestRib() {
            chooseWithKeys(Find.comboBox(connection.profileDistChoice), 2)
            compare(settings.profileDist, 150)
            chooseWithKeys(Find.comboBox(connection.tkChoice), 1)
            compare(settings.type, "H")
            compare(settings.profileDist, 110)
            compare(connection.profileDistChoice.currentIndex, 0)
            chooseWithKeys(Find.comboBox(connection.profileDistChoice), 1)
            compare(settings.profileDist, 110)
            verify(changes >= 2, "the block told of both changes")
            chooseWithKeys(Find.comboBox(connection.tkChoice), 1)
            compare(settings.type, "DUR")
            chooseWithKeys(Find.comboBox(connection.profileDistChoice), 1)
            compare(settings.profileDist, 130)
        }

        // The ribs need 25 mm of concrete above and below.
        function test_theWidthBoundsTheRibHeight_data() {
            return [
                { tag: "160", width: 160, highest: 110, index: 0 },
                { tag: "200", width: 200, highest: 150, index: 2 },
                { tag: "240", width: 240, highest: 190, index: 4 }
            ]
        }

        function test_theWidthBoundsTheRibHeight(row) {
            typeInto(geometry.widthChoice, String(row.width))
            compare(data.width, row.width)
            compare(settings.height, row.width)
            chooseWithKeys(Find.comboBox(connection.profileDistChoice), 4)
            compare(settings.profileDist, row.highest === 190 ? 190 : 110)
            chooseWithKeys(Find.comboBox(connection.profileDistChoice),
                           row.index - connection.profileDistChoice.currentIndex)
            compare(settings.profileDist, row.highest)
            var box = Find.comboBox(connection.profileDistChoice)
            mouseClick(box)
            tryVerify(function() { return box.popup.opened }, 5000, "the profile distance's list opened")
            var list = box.popup.contentItem
            for (var i = 0; i < list.count; ++i) {
                var entry = list.itemAtIndex(i)
                compare(entry.enabled, Number(entry.text) <= row.highest, entry.text)
            }
            keyClick(Qt.Key_Escape)
        }

        function test_theLateralCoverNote_data() {
            return [
                { tag: "170", width: 170, shown: true, cover: "=35" },
                { tag: "180", width: 180, shown: false, cover: "=40" }
            ]
        }

        function test_theLateralCoverNote(row) {
            typeInto(geometry.widthChoice, String(row.width))
            compare(connection.coverNote.visible, row.shown)
            verify(connection.coverNote.text.indexOf(row.cover + "\u00a0mm") > 0, connection.coverNote.text)
            verify(connection.coverNote.text.indexOf("d=10\u00a0mm") > 0, "the cover note names d=10\u00a0mm")
        }

        function test_theSpecialFormTypeTakesKindAndLevelChange() {
            settings.type = "DP"
            compare(connection.tkChoice.currentIndex, 0)
            verify(connection.connectionKindChoice.visible, "the connection kind shows")
            compare(data.connUpDown, 1)
            // The column places the lines shown now.
            tryVerify(function() { return connection.levelChangeChoice.y > connection.connectionKindChoice.y }, 5000,
                      "the level change's line laid out below the connection kind's")
            verify(connection.levelChangeChoice.visible, "the level change shows")
            compare(connection.levelChangeChoice.name, "Auswahl Niveausprung")
            chooseWithKeys(Find.comboBox(connection.connectionKindChoice), 1)
            verify(data.plateWall, "plate to wall chosen")
            compare(connection.levelChangeChoice.name, "Anschlussrichtung")
            compare(Find.comboBox(connection.levelChangeChoice).currentText, "oben")
            chooseWithKeys(Find.comboBox(connection.levelChangeChoice), 1)
            compare(data.connUpDown, -1)
            compare(Find.comboBox(connection.levelChangeChoice).currentText, "unten")
            chooseWithKeys(Find.comboBox(connection.tkChoice), 1)
            compare(settings.type, "H")
            verify(!connection.connectionKindChoice.visible, "no connection kind")
            verify(!data.plateWall, "plate to wall no longer chosen")
            compare(data.connUpDown, 0)
            compare(connection.connectionKindChoice.currentIndex, 0)
        }

        function test_aLoadedCaseShowsItsChoices() {
            settings.type = "DP"
            data.plateWall = true
            data.connUpDown = -1
            settings.profileDist = 130
            compare(connection.connectionKindChoice.currentIndex, 1)
            compare(connection.levelChangeChoice.currentIndex, 1)
            compare(Find.comboBox(connection.profileDistChoice).currentText, "130")
            settings.type = "DUS"
            compare(Find.comboBox(connection.tkChoice).currentText, "DUS")
        }

        function test_theHeightMinimumGrowsWithFireProtection() {
            compare(geometry.heightChoice.minimum, 230)
            settings.fireProtection = true
            compare(geometry.heightChoice.minimum, 260)
            typeInto(geometry.heightChoice, "200")
            compare(data.height, 260)
            typeInto(geometry.heightChoice, "2500")
            compare(data.height, 2500)
        }

        function test_theWidthMinimumLeavesRoomForTheRibs() {
            compare(geometry.widthChoice.minimum, 160)
            chooseWithKeys(Find.comboBox(connection.profileDistChoice), 4)
            compare(settings.profileDist, 190)
            compare(geometry.widthChoice.minimum, 240)
        }
    }
}
