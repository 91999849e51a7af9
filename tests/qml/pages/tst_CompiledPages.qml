import QtQuick 2.12
import QtTest 1.2
import QuarixTest 1.0

// The page tests load the pages in the form the program ships: compiled
// ahead of time, so that the engine compiles none of them at run time.
TestCase {
    name: "CompiledPages"

    function initTestCase() {
        verify(QmlCache.clear(), "the QML cache cleared")
    }

    function load(url) {
        var component = Qt.createComponent(url)
        compare(component.status, Component.Ready, component.errorString())
    }

    // The cache is watched: a file of the tests, which the program does not
    // hold, is compiled at run time and lands in it.
    function test_aTestFileIsCompiledAtRunTime() {
        var url = Qt.resolvedUrl("FixtureMenuPage.qml")
        load(url)
        verify(QmlCache.holds(url), "the cache holds the page")
    }

    function test_thePagesAreListed() {
        verify(QmlCache.resourceFiles(":/pages").indexOf("qrc:/pages/Rectangular.qml") >= 0,
               "the resources list the rectangular page")
    }

    function test_everyPageIsCompiledAheadOfTime_data() {
        return QmlCache.resourceFiles(":/pages").map(function(url) { return { tag: url, url: url } })
    }

    function test_everyPageIsCompiledAheadOfTime(data) {
        load(data.url)
        verify(!QmlCache.holds(data.url), data.url + " was compiled at run time")
    }
}
