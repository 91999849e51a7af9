import QtQuick 2.12
import "../../settings"

// A page's content: columns side by side, scrolled horizontally only, with
// the page's margins left and right. Scrolling glides instead of jumping.
Flickable {
    id: root

    // Off while a wheel or touchpad moves the view, which it follows at once.
    property bool gliding: true

    anchors.fill: parent
    anchors.leftMargin: DesignSettings.page.columns.margin
    anchors.rightMargin: DesignSettings.page.columns.margin
    clip: true
    flickableDirection: Flickable.HorizontalFlick
    contentHeight: height

    Behavior on contentX {
        enabled: root.gliding

        SmoothedAnimation { velocity: 1000 }
    }
}
