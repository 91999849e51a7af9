import QtQuick 2.12
import MORVANE.Qml 1.0
import "../../js/numeric.js" as Numeric

// Numbers as the interface locale writes them for display, with its group
// separator and exactly decimals places.
QtObject {
    id: root

    property int decimals: 0

    function apply(num) {
        return Numeric.displayText(num, decimals, Numeric.interfaceLocale(AppSettings.language.name))
    }
}
