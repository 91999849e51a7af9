import QtQuick 2.12

// Placeholder until the page's own inputs arrive: shows its title in the
// page list and has no stored defaults.
CustomPage {
    readonly property string name: qsTr("Schnittkrafteingabe")

    function loadDefaults() {
        return true
    }

    basename: "krag"
}
