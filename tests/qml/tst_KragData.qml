import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0

// The line-load case as its page declares, calculates, saves and loads it.
TestCase {
    id: root

    name: "KragData"

    readonly property int homeLocation: 8

    Component {
        id: pageComponent

        QtObject {
            id: page

            property TextFileIO io: TextFileIO {}
            property Project project: Project { type: "krag" }
            property Material material: Material {
                yieldStressConcrete: 11.33; avgTensileStrengthConcrete: 2.2; yieldStressSteel: 435
            }
            property ConnectorSettings settings: ConnectorSettings { thickness: 80; height: 160; profileDist: 110 }
            property ConnectorListModel model: ConnectorListModel {}
            property KragData data: KragData {
                plateThickness: 160; width: 1000; length: 1500
                model: page.model; connectorSettings: page.settings; material: page.material
            }
        }
    }

    function test_analyseSaveAndLoad() {
        var url = StandardPaths.fileUrl(homeLocation, "tst_KragData.cantilever.qxt")
        var saved = createTemporaryObject(pageComponent, root)
        saved.data.useDesignLoads = true
        saved.data.setDesignLoad(0, 25.2)
        saved.data.setDesignLoad(1, 18.9)
        var found = saved.data.analyse()
        verify(found > 0, "the analysis found connectors")
        compare(saved.model.count, found)
        saved.data.computed = true
        saved.data.selected = 1
        verify(saved.io.saveCase(url, saved.project, saved.material, saved.settings, saved.data),
               "the line-load case saved")

        var loaded = createTemporaryObject(pageComponent, root)
        verify(loaded.io.loadCase(url, true, loaded.project, loaded.material, loaded.settings, loaded.data),
               "the line-load case loaded")
        compare(loaded.model.count, found)
        compare(loaded.data.selected, 1)
        compare(loaded.data.getDesignLoad(1), 18.9)
        verify(loaded.data.computed, "the loaded case is calculated")
    }

    function test_loadIndexOutsideRaisesAnError() {
        var page = createTemporaryObject(pageComponent, root)
        page.data.setDeadLoad(1, 3)
        var message = ""
        try {
            page.data.setDeadLoad(2, 5)
        } catch (error) {
            message = error.message
        }
        compare(message, "invalid array<T, N> subscript")
        compare(page.data.getDeadLoad(1), 3)
    }
}
