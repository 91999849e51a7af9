import QtQuick 2.12
import QtQuick.Controls 2.12

// A menu as wide as its widest entry needs, so that no translation is
// elided; count makes the width follow the entries as they come.
Menu {
    id: root

    function entriesWidth_() {
        var widest = 0
        for (var i = 0; i < count; ++i)
            widest = Math.max(widest, itemAt(i).implicitWidth)
        return widest + leftPadding + rightPadding
    }

    width: Math.max(implicitWidth, entriesWidth_())
}
