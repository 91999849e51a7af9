import QtQuick 2.12
import "qrc:/pages"

// A page without stored defaults, as the start and settings pages are.
CustomPage {
    readonly property string name: "Start " + basename
    property int marker: 0

    function loadDefaults() {}

    basename: "start"
}
