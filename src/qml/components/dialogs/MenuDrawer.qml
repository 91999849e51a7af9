import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../settings"
import "../layout"

// The page list by group, then the language menu and the settings page.
Drawer {
    id: drawer

    property ListModel model
    property StackLayout pages
    property alias currentIndex: listView.currentIndex
    property alias currentItem: listView.currentItem

    readonly property int settingsIndex_: model ? model.count : 0

    function headingOf_(section) {
        if (section === "geometry")
            return qsTr("Bemessung mit geometrischen Angaben", "Überschrift")
        if (section === "forces")
            return qsTr("Bemessung mit Schnittkräften", "Überschrift")
        if (section === "internal")
            return qsTr("Intern", "Überschrift")
        return ""
    }

    function show_(index, pageName) {
        pages.currentIndex = index
        listView.currentIndex = index
        Matomo.sendPageView(pageName)
        close()
    }

    width: DesignSettings.drawer.width + 40
    interactive: true
    dragMargin: 0

    // Until the drawer has slid out, its shade over the window takes every
    // click: a script that drives the program waits for this line before it
    // clicks the page or the tool bar.
    onClosed: console.log("Drawer closed")

    background: Rectangle {
        color: DesignSettings.drawer.backgroundColor
    }

    component DrawerButton: Rectangle {
        id: button

        property alias text: label.text
        property string iconSource: ""

        signal clicked()

        width: parent ? parent.width : 0
        height: DesignSettings.drawer.buttonHeight
        color: DesignSettings.drawer.color

        Rectangle {
            id: marker
            width: DesignSettings.drawer.markerWidth
            height: parent.height
            color: mouseArea.containsMouse ? DesignSettings.drawer.markerColor : DesignSettings.drawer.color
        }

        Rectangle {
            anchors.left: marker.right
            anchors.right: parent.right
            height: parent.height
            color: mouseArea.containsMouse ? DesignSettings.drawer.hoverColor : DesignSettings.drawer.color

            Row {
                anchors.left: parent.left
                anchors.leftMargin: DesignSettings.drawer.leftMargin
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignSettings.drawer.leftMargin

                SquareIcon {
                    visible: button.iconSource !== ""
                    source: button.iconSource
                    size: DesignSettings.drawer.buttonHeight * 0.7
                    anchors.verticalCenter: parent.verticalCenter
                }

                // Long page names (French, Italian) shrink to the drawer's room.
                Text {
                    id: label
                    width: button.width - DesignSettings.drawer.markerWidth - 2 * DesignSettings.drawer.leftMargin
                           - (button.iconSource !== "" ? DesignSettings.drawer.buttonHeight * 0.7 + parent.spacing : 0)
                    color: DesignSettings.drawer.fontColor
                    font.pointSize: DesignSettings.drawer.fontSize
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: DesignSettings.drawer.fontSize * 0.6
                    elide: Text.ElideRight
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.clicked()
        }
    }

    ListView {
        id: listView
        objectName: "pageList"

        anchors.fill: parent
        currentIndex: -1
        clip: true
        model: drawer.model
        footerPositioning: ListView.OverlayFooter
        ScrollIndicator.vertical: ScrollIndicator {}

        section.property: "section"
        section.criteria: ViewSection.FullString
        section.delegate: Rectangle {
            readonly property bool shown: section !== "start"

            width: listView.width
            height: shown ? 30 : 0
            visible: shown
            color: DesignSettings.drawer.sectionBackgroundColor

            Rectangle {
                width: parent.width
                height: 1
                color: DesignSettings.drawer.sectionColor
            }

            Text {
                x: DesignSettings.drawer.leftMargin + DesignSettings.drawer.markerWidth
                y: 6
                text: drawer.headingOf_(section).toUpperCase()
                font.pixelSize: 11
                color: DesignSettings.drawer.sectionColor
            }
        }

        delegate: DrawerButton {
            width: listView.width
            text: name
            onClicked: drawer.show_(index, name)
        }

        footer: Column {
            width: listView.width
            z: 2

            Rectangle {
                width: parent.width
                height: 1
                color: "white"
            }

            DrawerButton {
                id: languageEntry
                objectName: "languageEntry"
                text: qsTr("Sprache")
                iconSource: "qrc:/images/Globe.svg"
                onClicked: languagesMenu.open()

                LanguagesMenu {
                    id: languagesMenu
                    objectName: "drawerLanguagesMenu"
                    y: languageEntry.height
                }
            }

            DrawerButton {
                objectName: "settingsEntry"
                text: qsTr("Einstellungen")
                iconSource: "qrc:/images/SettingsDrawer.svg"
                onClicked: drawer.show_(drawer.settingsIndex_, "Settings")
            }
        }
    }
}
