import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../components/layout"
import "../fonts"
import "../settings"

// The first page: the edition's picture, logo and product in its colour.
CustomPage {
    id: root

    readonly property string name: qsTr("Start")
    // The ratio of width to height the background picture is made for.
    readonly property real pictureRatio_: 1.580016935
    readonly property real ratio_: height > 0 ? width / height : pictureRatio_

    function loadDefaults() {
    }

    function openUrl_(url) {
        Qt.openUrlExternally(url)
        Matomo.sendExternalPageView(url)
    }

    basename: "start"
    anchors.fill: parent
    content: pageContent
    columnWidths: [width]

    PageContent {
        id: pageContent

        anchors.leftMargin: 0
        anchors.rightMargin: 0

        Rectangle {
            width: root.width
            height: root.height
            color: SettingsCustomer.color
            clip: true

            Image {
                anchors.centerIn: parent
                source: SettingsCustomer.backgroundImage
                width: root.ratio_ > root.pictureRatio_ ? root.width
                                                        : root.width * root.pictureRatio_ / root.ratio_
                fillMode: Image.PreserveAspectFit
            }

            Image {
                id: logo
                objectName: "startLogo"
                x: 30
                y: 60
                source: SettingsCustomer.start.logo
                width: SettingsCustomer.start.logoWidth
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 2 * SettingsCustomer.start.logoWidth

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.openUrl_(SettingsCustomer.links.frontpage)
                }
            }

            Text {
                anchors.top: logo.bottom
                anchors.topMargin: 10
                anchors.left: logo.left
                anchors.leftMargin: 30
                text: SettingsCustomer.start.company
                font: Fonts.start.kolm
                color: SettingsCustomer.start.textColor
            }

            Text {
                id: shortCut
                objectName: "startProduct"
                anchors.right: parent.right
                anchors.rightMargin: 30
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 125
                text: ConnectorName.getShortCut()
                font: Fonts.start.appName
                color: SettingsCustomer.start.textColor

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.openUrl_(SettingsCustomer.links.productpage)
                }
            }

            Text {
                objectName: "startSubLine"
                anchors.right: shortCut.right
                anchors.top: shortCut.bottom
                anchors.topMargin: -10
                horizontalAlignment: Text.AlignRight
                text: ConnectorName.getProductName(false) + "\n" + qsTr("Bemessungssoftware")
                      + " (V" + AppSettings.appVersion() + ")"
                      + (AppSettings.releaseVersion() ? ""
                         : "\n" + qsTr("Entwicklerversion - nicht zur Veröffentlichung geeignet"))
                font: Fonts.start.appSubTitle
                color: SettingsCustomer.start.textColor
            }
        }
    }
}
