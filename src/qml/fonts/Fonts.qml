pragma Singleton
import QtQuick 2.12
import MORVANE.Qml 1.0

// The named fonts of the tool bar, the drawer and the start page. A font
// without a family of its own takes the application font's.
QtObject {
    id: root

    readonly property FontsCustomer fonts_: FontsCustomer {}
    readonly property string mediumFamily: fonts_.medium.normal.name

    readonly property font zeb: Qt.font({ family: mediumFamily, weight: Font.Medium, pointSize: 32 })
    readonly property font toolBarLabel: Qt.font({ weight: Font.DemiBold, pointSize: 16 })
    readonly property font toolBarAppName: Qt.font({ family: mediumFamily, weight: Font.Medium, pointSize: 16 })
    readonly property font toolBarButton: Qt.font({ pointSize: 10 })
    readonly property font drawerButton: Qt.font({ weight: Font.DemiBold, pointSize: 16 })

    readonly property QtObject start: QtObject {
        // Company line, sub-title and product name of the start page.
        readonly property var pointSizes: AppSettings.appPlatform() === "Windows" ? [12, 16, 60] : [17, 20, 90]
        readonly property font kolm: Qt.font({ family: root.mediumFamily, pointSize: pointSizes[0],
                                               capitalization: Font.AllUppercase })
        readonly property font appName: Qt.font({ family: root.mediumFamily, pointSize: pointSizes[2],
                                                  capitalization: Font.AllUppercase })
        readonly property font appSubTitle: Qt.font({ family: root.mediumFamily, pointSize: pointSizes[1],
                                                      capitalization: Font.AllUppercase })
    }
}
