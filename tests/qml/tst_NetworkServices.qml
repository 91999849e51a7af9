import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0

// The analytics client and the update check as QML sees them; nothing here
// starts a request.
TestCase {
    id: root

    name: "NetworkServices"

    Component {
        id: updaterComponent
        SoftwareUpdater {}
    }

    function test_analyticsSingleton() {
        compare(Matomo.sendInterval, 30000)
        compare(Matomo.enabled, false)
        compare(Matomo.screenRes, "666x666")
        verify(/^[0-9a-f]{16}$/.test(Matomo.clientID), "the client id is 16 hexadecimal digits")
    }

    function test_updaterType() {
        var updater = createTemporaryObject(updaterComponent, root, {timeout: 15000, logLength: 7})
        verify(updater !== null, "the updater made")
        compare(updater.timeout, 15000)
        compare(updater.logLength, 7)
        compare(updater.connected, false)
        compare(updater.checking, false)
        compare(updater.isLatest, true)
        compare(updater.isObsolete, false)
        compare(updater.changeLog, "")
    }
}
