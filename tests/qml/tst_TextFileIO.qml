import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0

// A balcony page's save and load as its QML calls them.
TestCase {
    id: root

    name: "TextFileIO"

    readonly property int homeLocation: 8

    Component {
        id: pageComponent

        QtObject {
            property TextFileIO io: TextFileIO {}
            property Project project: Project { type: "loggia" }
            property CalculationParameters parameters: CalculationParameters {}
            property RectangularGeometry geometry: RectangularGeometry {}
            property Material material: Material {}
            property BalconyLoad load: BalconyLoad { numBoundaries: 4 }
            property ConnectorSettings settings: ConnectorSettings {}
            property ConnectorIntervalsContainer intervals: ConnectorIntervalsContainer {}
            property SupportReactions reactions: SupportReactions {}
            property ConnectorResultsContainer results: ConnectorResultsContainer {}
            property ConnectorResultsContainer resultsRVF: ConnectorResultsContainer { isRVF: true }

            function saveTo(url) {
                return io.saveRectangular(url, project, parameters, geometry, material, load, settings,
                                          intervals, reactions, results, resultsRVF)
            }
            function loadFrom(url) {
                return io.loadRectangular(url, true, project, parameters, geometry, material, load, settings,
                                          intervals, reactions, results, resultsRVF)
            }
        }
    }

    function test_saveAndLoadFromQml() {
        var url = StandardPaths.fileUrl(homeLocation, "tst_TextFileIO.loggia.qxt")
        var saved = createTemporaryObject(pageComponent, root)
        saved.io.scramble = true
        saved.project.name = "Haus A"
        saved.geometry.length1 = 4200
        saved.geometry.width1 = 1500
        verify(saved.saveTo(url), saved.io.err())

        var loaded = createTemporaryObject(pageComponent, root)
        verify(loaded.loadFrom(url), loaded.io.err())
        compare(loaded.project.name, "Haus A")
        compare(loaded.geometry.length1, 4200)
        verify(loaded.io.log().indexOf("(scr)\nsuccess\n") > 0, loaded.io.log())
        compare(loaded.io.err(), "Error reading project data\n")
    }

    function test_failedLoadLeavesThePage() {
        var page = createTemporaryObject(pageComponent, root)
        page.project.name = "Haus B"
        verify(!page.loadFrom(StandardPaths.fileUrl(homeLocation, "tst_TextFileIO.missing.qxt")),
               "a missing file does not load")
        compare(page.project.name, "Haus B")
    }
}
