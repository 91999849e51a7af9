import QtQuick 2.12
import "../js/numeric.js" as Numeric

// Numbers as the interface locale writes them, with exactly decimals places.
QtObject {
    id: root

    property int decimals: 0

    function apply(num) {
        return Number(Numeric.roundToDigit(num, Math.pow(10, decimals))).toLocaleString(Qt.locale(), "f", decimals)
    }
}
