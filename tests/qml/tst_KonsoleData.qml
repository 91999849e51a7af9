import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0

// The bracket case as its page declares, calculates, saves and loads it.
TestCase {
    id: root

    name: "KonsoleData"

    readonly property int homeLocation: 8

    Component {
        id: pageComponent

        QtObject {
            id: page

            property TextFileIO io: TextFileIO {}
            property Project project: Project {}
            property Material material: Material {
                yieldStressConcrete: 11.33; avgTensileStrengthConcrete: 2.2; yieldStressSteel: 435
            }
            property ConnectorSettings settings: ConnectorSettings { thickness: 80; height: 300; profileDist: 110 }
            property ConnectorListModel model: ConnectorListModel {}
            property KonsoleData konsole: KonsoleData {
                width: 300; height: 1200
                model: page.model; connectorSettings: page.settings; material: page.material
                useDesignLoads: true
            }
        }
    }

    function test_konsole() {
        var url = StandardPaths.fileUrl(homeLocation, "tst_KonsoleData.console.qxt")
        var saved = createTemporaryObject(pageComponent, root)
        compare(saved.konsole.width, 300)
        compare(saved.konsole.height, 1200)
        saved.konsole.setDesignMoment(2, 10)
        compare(saved.konsole.analyse(), 1)
        compare(saved.model.count, 22)
        compare(saved.konsole.getBoundaryGap(3, true, false), 15)
        saved.konsole.computed = true
        saved.konsole.selected = 4
        verify(saved.io.saveCase(url, saved.project, saved.material, saved.settings, saved.konsole),
               "the bracket saved")

        var loaded = createTemporaryObject(pageComponent, root)
        verify(loaded.io.loadCase(url, true, loaded.project, loaded.material, loaded.settings, loaded.konsole),
               "the bracket loaded")
        compare(loaded.model.count, 22)
        compare(loaded.konsole.selected, 4)
        compare(loaded.konsole.getDesignMoment(2), 10)
    }

    function test_loadIndexOutsideRaisesAnError() {
        var page = createTemporaryObject(pageComponent, root)
        var message = ""
        try {
            page.konsole.setDeadForce(3, 1)
        } catch (error) {
            message = error.message
        }
        compare(message, "invalid array<T, N> subscript")
    }
}
