import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/blocks"
import "../components/Find.js" as Find
import ".."

// The connection block: rib heights following support and thicknesses, the
// blocked corner, and choices that follow the data objects.
UserTestCase {
    id: root

    name: "BalconyConnection"
    when: windowShown
    visible: true
    width: 700
    height: 900

    Rectangle {
        id: sheet

        width: 520
        height: 700
        color: "white"
    }

    Component {
        id: blockComponent

        BalconyConnection {
            width: 500
            vaulted: true
            connectorSettings: ConnectorSettings {
                height: 200
                profileDist: 130
                profileDistAlt: 110
            }
            geometry: RectangularGeometry {
                thicknessIn: 200
                thicknessOut: 200
                thicknessPlate: 200
                connType: "PP"
                connUpDown: 0
                suppWidth: 250
                levelChange: 0
            }
        }
    }

    function block(properties) {
        return createTemporaryObject(blockComponent, sheet, properties || {})
    }

    function spy(item, signalName) {
        return createTemporaryObject(spyComponent, root, { target: item, signalName: signalName })
    }

    function test_hingedSlabToSlabTakesTheLowestRib() {
        var item = block()
        compare(item.profileDistChoice.currentIndex, 1)
        choose(Find.comboBox(item.supportChoice), 1)
        verify(item.connectorSettings.simplySupported, "the connector simply supported")
        compare(item.connectorSettings.profileDist, 110)
        compare(item.profileDistChoice.currentIndex, 0)
        verify(!named(item, "rvaNote").visible, "no RVA note")
        choose(Find.comboBox(item.profileDistChoice), 2)
        compare(item.connectorSettings.profileDist, 150)
        verify(named(item, "rvaNote").visible, "the RVA note shows")
    }

    function test_thinnerSupportBlocksTheCorner_data() {
        return [{ tag: "corner may be blocked", allow: true }, { tag: "note only", allow: false }]
    }

    function test_thinnerSupportBlocksTheCorner(data) {
        var item = block({ allowBlockedCorner: data.allow })
        var connectors = spy(item, "refreshConnectors")
        item.thickInChoice.value = 170
        compare(item.geometry.thicknessIn, 170)
        compare(item.geometry.thicknessOut, 170)
        compare(item.connectorSettings.height, 170)
        compare(item.connectorSettings.profileDist, 110)
        compare(item.connectorSettings.profileDistAlt, 110)
        compare(item.blockedCorner, data.allow)
        verify(item.showBlockedCornerMessage, "the block tells of the blocked corner")
        verify(item.noAlternateRibHeight, "no alternative rib height")
        verify(named(item, "collisionNote").visible, "the collision note shows")
        verify(connectors.count > 0, "connectors arranged")
    }

    // 110 chosen by hand on a 200 mm slab keeps 130 as its alternative; a
    // thinner slab chooses no other rib height, but the alternative, the
    // blocked corner and the note follow the slab, and the connectors are
    // arranged anew. Thick again, the corner is free again.
    function test_theCornerFollowsTheSlabWhateverRibIsChosen_data() {
        return [{ tag: "corner may be blocked", allow: true }, { tag: "note only", allow: false }]
    }

    function test_theCornerFollowsTheSlabWhateverRibIsChosen(data) {
        var item = block({ allowBlockedCorner: data.allow })
        choose(Find.comboBox(item.profileDistChoice), 0)
        compare(item.connectorSettings.profileDist, 110)
        compare(item.connectorSettings.profileDistAlt, 130)
        verify(!item.blockedCorner, "the corner not blocked")
        var connectors = spy(item, "refreshConnectors")
        item.thickInChoice.value = 170
        compare(item.connectorSettings.profileDist, 110)
        compare(item.connectorSettings.profileDistAlt, 110)
        compare(item.blockedCorner, data.allow)
        verify(named(item, "collisionNote").visible, "the collision note shows")
        compare(connectors.count, 1)
        item.thickInChoice.value = 200
        compare(item.connectorSettings.profileDist, 150)
        compare(item.connectorSettings.profileDistAlt, 130)
        verify(!item.blockedCorner, "the corner not blocked")
        verify(!named(item, "collisionNote").visible, "no collision note")
    }

    function test_narrowWallTakesTheLowestRib() {
        var item = block()
        choose(Find.comboBox(item.supportChoice), 1)
        choose(Find.comboBox(item.connectionChoice), 1)
        compare(item.geometry.connType, "PW")
        compare(item.geometry.connUpDown, 1)
        verify(item.supportWidthChoice.visible, "the support width shows")
        choose(Find.comboBox(item.profileDistChoice), 1)
        compare(item.connectorSettings.profileDist, 130)
        var connectors = spy(item, "refreshConnectors")
        item.supportWidthChoice.value = 150
        compare(item.geometry.suppWidth, 150)
        compare(item.connectorSettings.profileDist, 110)
        var before = connectors.count
        verify(before > 0, "connectors arranged before the support narrows")
        item.supportWidthChoice.value = 160
        compare(connectors.count, before, "once while the wall stays narrow")
        item.supportWidthChoice.value = 200
        item.supportWidthChoice.value = 150
        verify(connectors.count > before, "again after the wall was wide enough")
        var box = Find.comboBox(item.profileDistChoice)
        mouseClick(box)
        tryVerify(function() { return box.popup.opened }, 5000, "the profile distance's list opened")
        verify(box.popup.contentItem.itemAtIndex(0).enabled, "the first profile distance enabled")
        verify(!box.popup.contentItem.itemAtIndex(1).enabled, "130 needs a wider support")
        box.popup.close()
    }

    function test_choicesFollowTheObjects() {
        var item = block()
        item.geometry.connType = "PW"
        item.geometry.connUpDown = -1
        compare(item.connectionChoice.currentIndex, 1)
        compare(item.upDownChoice.currentIndex, 1)
        item.geometry.connType = "PP"
        item.geometry.connUpDown = 1
        compare(item.connectionChoice.currentIndex, 0)
        compare(item.levelChangeChoice.currentIndex, 1)
        item.connectorSettings.profileDist = 170
        compare(item.profileDistChoice.currentIndex, 3)
        item.connectorSettings.simplySupported = true
        compare(item.supportChoice.currentIndex, 1)
        item.connectorSettings.simplySupported = false
        compare(item.supportChoice.currentIndex, 0)
    }

    function test_screenshot() {
        var item = block()
        choose(Find.comboBox(item.levelChangeChoice), 1)
        var saved = false
        sheet.grabToImage(function(result) { saved = result.saveToFile("BalconyConnection.png") })
        tryVerify(function() { return saved }, 5000, "BalconyConnection.png saved")
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
