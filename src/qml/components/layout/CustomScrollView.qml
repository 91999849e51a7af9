import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../settings"

// A page column that scrolls vertically only.
ScrollView {
    id: root

    width: DesignSettings.page.columns.width
    padding: DesignSettings.page.columns.margin
    clip: true
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    ScrollBar.vertical.policy: ScrollBar.AlwaysOn
}
