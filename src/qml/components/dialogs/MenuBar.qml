import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../fonts"
import "../../settings"

// The tool bar: logo, product, the current page's title and the actions it
// offers, and the options menu. What it offers of the pages' life (a page
// made anew, the defaults loaded or stored) the page lifecycle does.
ToolBar {
    id: toolBar

    property bool showText: true
    property bool showIcon: false
    property bool showAppName: SettingsCustomer.menu.showAppName
    property real fontFactor: 0.9
    // The pages' lifecycle (PageLifecycle of pages/, which the window holds
    // beside the pages): the tool bar offers what it does.
    property QtObject lifecycle
    property var currentPage: false
    property MenuDrawer menuDrawer
    property alias aboutDialog: aboutDialog
    readonly property int currentIndex: menuDrawer ? menuDrawer.currentIndex : -1

    function getCurrentPage() {
        var page = lifecycle ? lifecycle.pageAt(currentIndex) : null
        return page === null ? false : page
    }

    function updateButtons(page) {
        calculateButton.visible = page.withCalculate === true && !page.computed
        previewButton.visible = page.withReport === true && page.computed === true
        reportButton.visible = previewButton.visible
        loadButton.visible = page.withTextFileIO === true
        saveButton.visible = loadButton.visible
        languageButton.visible = page.withLanguagesButton === true
    }

    function updateMenu(page) {
        optionsMenu.defaultsVisible = page.withSaveDefaults === true
        optionsMenu.debugVisible = AppSettings.debugMode
    }

    function refresh() {
        currentPage = getCurrentPage()
        if (!currentPage)
            return
        updateButtons(currentPage)
        updateMenu(currentPage)
    }

    function reloadCurrentPage() {
        lifecycle.reload(currentIndex)
    }

    // Runs action, which replaces the current page's input, once input the
    // user has not saved is saved or given up.
    function afterUnsavedWork_(action) {
        lifecycle.afterUnsavedWork(currentPage, action)
    }

    function openUrl_(url) {
        Qt.openUrlExternally(url)
        Matomo.sendExternalPageView(url)
    }

    height: DesignSettings.menuBar.height
    onCurrentIndexChanged: refresh()
    Component.onCompleted: refresh()

    background: Rectangle {
        color: SettingsCustomer.menu.color
    }

    // The settings page switches debug mode while it is shown: its menu
    // entries follow at once, not only at the next change of page.
    Connections {
        target: AppSettings

        function onDebugModeChanged() {
            toolBar.refresh()
        }
    }

    // The page shown was made anew: the buttons and menu act on the new one.
    Connections {
        target: toolBar.lifecycle

        function onReloaded(index) {
            if (index === toolBar.currentIndex)
                toolBar.refresh()
        }
    }

    LogView {
        id: logView
    }

    AboutDialog {
        id: aboutDialog
    }

    RowLayout {
        anchors.fill: parent
        spacing: DesignSettings.menuBar.spacing

        MenuBarButton {
            id: menuButton
            objectName: "menuButton"
            source: "qrc:/images/Menu.svg"
            onClicked: {
                if (menuDrawer.position === 0)
                    menuDrawer.open()
                else
                    menuDrawer.close()
            }
        }

        Image {
            id: logo
            objectName: "menuLogo"
            source: SettingsCustomer.menu.logo
            fillMode: Image.PreserveAspectFit
            Layout.preferredHeight: toolBar.height / 2
            Layout.preferredWidth: toolBar.height / 2 * 4
            sourceSize.height: 2 * Layout.preferredHeight
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: toolBar.openUrl_(SettingsCustomer.links.frontpage)
            }
        }

        Label {
            objectName: "productLabel"
            visible: toolBar.showAppName
            text: SettingsCustomer.menu.label
            font: Fonts.toolBarAppName
            color: "white"
            elide: Text.ElideRight
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: toolBar.openUrl_(SettingsCustomer.links.productpage)
            }
        }

        Rectangle {
            color: "white"
            Layout.preferredWidth: 1
            Layout.preferredHeight: toolBar.height * 0.8
        }

        Label {
            objectName: "pageTitle"
            text: toolBar.currentPage ? toolBar.currentPage.name : ""
            font.pixelSize: logo.height * toolBar.fontFactor
            color: "white"
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        MenuBarButton {
            id: calculateButton
            objectName: "calculateButton"
            visible: false
            text: qsTr("Bemessen")
            source: "qrc:/images/Run.svg"
            font: Fonts.toolBarButton
            showText: toolBar.showText
            showIcon: toolBar.showIcon
            onClicked: {
                console.log("Bemessen")
                toolBar.currentPage.calculate()
            }
        }

        MenuBarButton {
            id: previewButton
            objectName: "previewButton"
            visible: false
            text: qsTr("Vorschau")
            source: "qrc:/images/Preview.svg"
            font: Fonts.toolBarButton
            showText: toolBar.showText
            showIcon: toolBar.showIcon
            onClicked: {
                console.log("Vorschau")
                toolBar.currentPage.preview()
            }
        }

        MenuBarButton {
            id: reportButton
            objectName: "reportButton"
            visible: false
            text: qsTr("Bericht")
            source: "qrc:/images/Print.svg"
            font: Fonts.toolBarButton
            showText: toolBar.showText
            showIcon: toolBar.showIcon
            onClicked: {
                console.log("Drucken")
                toolBar.currentPage.printToFile()
            }
        }

        MenuBarButton {
            id: loadButton
            objectName: "loadButton"
            visible: false
            text: qsTr("Laden")
            source: "qrc:/images/Load.svg"
            font: Fonts.toolBarButton
            showText: toolBar.showText
            showIcon: toolBar.showIcon
            onClicked: {
                console.log("Laden")
                toolBar.currentPage.loadFile()
            }
        }

        MenuBarButton {
            id: saveButton
            objectName: "saveButton"
            visible: false
            text: qsTr("Speichern")
            source: "qrc:/images/Save.svg"
            font: Fonts.toolBarButton
            showText: toolBar.showText
            showIcon: toolBar.showIcon
            onClicked: {
                console.log("Speichern")
                toolBar.currentPage.saveFile()
            }
        }

        MenuBarButton {
            id: languageButton
            objectName: "languageButton"

            visible: false
            text: AppSettings.language.name
            source: "qrc:/images/Globe.svg"
            font: Fonts.toolBarButton
            showText: true
            showIcon: true
            onClicked: {
                if (languagesMenu.opened)
                    languagesMenu.close()
                else
                    languagesMenu.open()
            }

            LanguagesMenu {
                id: languagesMenu
                objectName: "toolBarLanguagesMenu"
                y: toolBar.height
                // As with the options menu: a press on the button is left
                // to the button, which closes the menu.
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
            }
        }

        MenuBarButton {
            id: optionsButton
            objectName: "optionsButton"

            source: "qrc:/images/Settings.svg"
            onClicked: {
                if (optionsMenu.opened)
                    optionsMenu.close()
                else
                    optionsMenu.open()
            }
        }
    }

    EntryWideMenu {
        id: optionsMenu
        objectName: "optionsMenu"

        property bool defaultsVisible: false
        property bool debugVisible: false

        x: toolBar.width - width
        y: toolBar.height
        modal: false
        transformOrigin: Menu.TopRight
        // A press outside the tool bar closes the menu; a press on its button
        // is left to the button, which closes it.
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

        MenuItem {
            text: qsTr("Zurücksetzen")
            visible: optionsMenu.defaultsVisible
            height: optionsMenu.defaultsVisible ? implicitHeight : 0
            onTriggered: toolBar.afterUnsavedWork_(toolBar.reloadCurrentPage)
        }
        MenuItem {
            text: qsTr("Als Standard setzen")
            visible: optionsMenu.defaultsVisible
            height: optionsMenu.defaultsVisible ? implicitHeight : 0
            onTriggered: toolBar.currentPage.saveDefaults()
        }
        MenuItem {
            text: qsTr("Standard laden")
            visible: optionsMenu.defaultsVisible
            height: optionsMenu.defaultsVisible ? implicitHeight : 0
            onTriggered: toolBar.afterUnsavedWork_(function() {
                toolBar.reloadCurrentPage()
                toolBar.currentPage.loadDefaults()
            })
        }
        MenuSeparator {
            visible: optionsMenu.debugVisible
            height: optionsMenu.debugVisible ? implicitHeight : 0
        }
        MenuItem {
            text: qsTr("Alles zurücksetzen")
            visible: optionsMenu.debugVisible
            height: optionsMenu.debugVisible ? implicitHeight : 0
            onTriggered: {
                console.log("reset all")
                toolBar.lifecycle.afterAllUnsavedWork(toolBar.lifecycle.resetAllDefaults)
            }
        }
        MenuItem {
            text: qsTr("Screenshot")
            visible: optionsMenu.debugVisible
            height: optionsMenu.debugVisible ? implicitHeight : 0
            onTriggered: {
                console.log("Screenshot")
                toolBar.currentPage.capture()
            }
        }
        MenuItem {
            text: "Log"
            visible: optionsMenu.debugVisible
            height: optionsMenu.debugVisible ? implicitHeight : 0
            onTriggered: {
                console.log("Log")
                logView.open()
            }
        }
        MenuSeparator {
            visible: optionsMenu.defaultsVisible
            height: optionsMenu.defaultsVisible ? implicitHeight : 0
        }
        MenuItem {
            text: qsTr("Info")
            onTriggered: aboutDialog.open()
        }
    }
}
