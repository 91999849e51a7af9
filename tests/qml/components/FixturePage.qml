import QtQuick 2.12
import "qrc:/pages"
import "FixtureState.js" as State

// A model page as the menu bar sees it; its input starts at 0 on every load.
CustomPage {
    readonly property string name: "Fixture " + basename
    property bool computed: false
    property int input: 0

    signal dataChanged()

    function loadDefaults() {
        State.calls.push("load " + basename)
        if (State.defaultsReadable)
            input = 7
        return State.defaultsReadable
    }
    function saveDefaults(quiet) {
        State.calls.push("save " + basename)
        if (State.defaultsWritable)
            return true
        errorMessage.message = "Not stored"
        if (!quiet)
            errorMessage.open()
        return false
    }
    function calculate() { State.calls.push("calculate " + basename) }
    function preview() { State.calls.push("preview " + basename) }
    function printToFile() { State.calls.push("print " + basename) }
    function refreshView() {}

    basename: "fixture"
    withCalculate: true
    withReport: true
    withSaveDefaults: true
    withTextFileIO: true
}
