import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0

// The parapet case as its page declares, calculates, saves and loads it.
TestCase {
    id: root

    name: "AttikaData"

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
            property ConnectorSettings settings: ConnectorSettings { thickness: 80; height: 160; profileDist: 110 }
            property ConnectorListModel model: ConnectorListModel {}
            property AttikaData attika: AttikaData {
                model: page.model; connectorSettings: page.settings; material: page.material
                plateThickness: 200; attikaThickness: 160; connectorType: "Y_UR"; useDesignLoads: true
            }
        }
    }

    function test_analyseSaveAndLoad() {
        var url = StandardPaths.fileUrl(homeLocation, "tst_AttikaData.attic.qxt")
        var saved = createTemporaryObject(pageComponent, root)
        compare(saved.attika.connectorLength, 300)
        compare([saved.attika.idxMz, saved.attika.idxQy, saved.attika.idxQx], [0, 1, 2])
        saved.attika.setDesignLoad(saved.attika.idxMz, 3)
        compare(saved.attika.analyse(), 4955)
        compare(saved.model.count, 1)
        saved.attika.computed = true
        verify(saved.io.saveCase(url, saved.project, saved.material, saved.settings, saved.attika), "the parapet saved")

        var loaded = createTemporaryObject(pageComponent, root)
        verify(loaded.io.loadCase(url, true, loaded.project, loaded.material, loaded.settings, loaded.attika),
               "the parapet loaded")
        compare(loaded.model.count, 1)
        verify(loaded.attika.computed, "the loaded parapet is calculated")
        compare(loaded.attika.connectorType, "Y_UR")
        compare(loaded.attika.getDesignLoad(loaded.attika.idxMz), 3)
    }

    function test_lengthFollowsTheType() {
        var page = createTemporaryObject(pageComponent, root)
        var lengths = []
        for (var type of ["H_US", "Z_UR", "Y_US"]) {
            page.attika.connectorType = type
            lengths.push(page.attika.connectorLength)
        }
        compare(lengths, [100, 160, 300])
    }

    function test_loadIndexOutsideRaisesAnError() {
        var page = createTemporaryObject(pageComponent, root)
        var message = ""
        try {
            page.attika.setLiveLoad(3, 1)
        } catch (error) {
            message = error.message
        }
        compare(message, "invalid array<T, N> subscript")
    }
}
