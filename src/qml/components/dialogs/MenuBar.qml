import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../blocks"
import "../../fonts"
import "../../settings"

// The tool bar: logo, product, the current page's title and the actions it
// offers, and the options menu. It also reloads pages and loads or resets
// their stored defaults.
ToolBar {
    id: toolBar

    property bool showText: true
    property bool showIcon: false
    property bool showAppName: SettingsCustomer.menu.showAppName
    property real fontFactor: 0.9
    property StackLayout pages
    property ListModel model
    readonly property int modelSize: model ? model.count : 0
    property var currentPage: false
    property MenuDrawer menuDrawer
    property alias aboutDialog: aboutDialog
    readonly property int currentIndex: menuDrawer ? menuDrawer.currentIndex : -1
    // Whether the pages have loaded their defaults since they were made;
    // set by replaceAllDefaults before, they store what they were made with.
    property bool defaultsLoaded_: false
    property bool storesMadeInputs_: false

    // The settings page follows the page loaders and the Repeater that makes them.
    function settingsIndex_() {
        return modelSize
    }

    function childAt_(index) {
        if (!pages || index < 0)
            return null
        var child = index === settingsIndex_() ? pages.children[index + 1] : pages.children[index]
        return child === undefined ? null : child
    }

    function pageAt_(index) {
        var child = childAt_(index)
        if (child === null)
            return null
        if (!child.item) {
            console.log("Page", index, "did not load:", child.source)
            return null
        }
        return child.item
    }

    function getCurrentPage() {
        var child = childAt_(currentIndex)
        return child === null ? false : child.item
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

    function reload_(index) {
        if (index === settingsIndex_())
            return null
        var child = childAt_(index)
        if (child === null)
            return null
        child.source = ""
        child.source = model.get(index).sourceFile
        return pageAt_(index)
    }

    function reloadCurrentPage() {
        reload_(currentIndex)
        refresh()
    }

    // Runs action, which replaces the current page's input, once input the
    // user has not saved is saved or given up.
    function afterUnsavedWork_(action) {
        if (currentPage && currentPage.afterUnsavedWork !== undefined)
            currentPage.afterUnsavedWork(action)
        else
            action()
    }

    // The first page of the stack with unsaved input that is not among
    // givenUp, or null.
    function unsavedPage_(givenUp) {
        for (var i = 0; i < pages.children.length; ++i) {
            var page = pages.children[i].item
            if (page && page.unsaved === true && givenUp.indexOf(page) < 0)
                return page
        }
        return null
    }

    function hasUnsavedWork() {
        return unsavedPage_([]) !== null
    }

    // Runs action, which replaces or closes the input of every page, once
    // each page's unsaved input is saved or given up, asking page by page; a
    // cancelled question stops there and runs nothing.
    function afterAllUnsavedWork(action) {
        afterUnsavedWorkOf_([], action)
    }

    function afterUnsavedWorkOf_(givenUp, action) {
        var page = unsavedPage_(givenUp)
        if (page === null) {
            action()
            return
        }
        page.afterUnsavedWork(function() {
            if (page.unsaved)
                givenUp.push(page)
            afterUnsavedWorkOf_(givenUp, action)
        })
    }

    // Stores the inputs the page at index holds as its defaults; the page
    // that could not store them, its message kept closed, else null.
    function storeInputs_(index) {
        var page = pageAt_(index)
        if (page && page.withSaveDefaults && page.saveDefaults(true) === false)
            return page
        return null
    }

    // The same with the fresh inputs of the page made anew.
    function saveFreshDefaults_(index) {
        reload_(index)
        return storeInputs_(index)
    }

    // Where the defaults of several pages are stored at once, one cause (a
    // full or unwritable cache folder) fails them all alike: only the first
    // page that failed tells the user, the others tell the log.
    function storeAll_(store) {
        var failed = null
        for (var i = 1; i < settingsIndex_(); ++i) {
            var unsaved = store(i)
            failed = failed || unsaved
        }
        if (failed)
            failed.errorMessage.open()
    }

    function loadAllDefaults() {
        defaultsLoaded_ = true
        if (storesMadeInputs_) {
            storesMadeInputs_ = false
            storeAll_(storeInputs_)
            return
        }
        storeAll_(function(index) {
            var page = pageAt_(index)
            return page && !page.loadDefaults() ? saveFreshDefaults_(index) : null
        })
    }

    function resetAllDefaults() {
        storeAll_(function(index) { return pageAt_(index) ? saveFreshDefaults_(index) : null })
    }

    // A first start after an install or update: the defaults an older
    // version stored give way to the inputs the pages are made with. Pages
    // about to be made, or made with nothing loaded into them yet, store
    // their inputs as they are, where they would have loaded the old ones;
    // pages that took the old ones are made anew (resetAllDefaults).
    function replaceAllDefaults() {
        if (defaultsLoaded_)
            Qt.callLater(resetAllDefaults)
        else
            storesMadeInputs_ = true
    }

    function openUrl_(url) {
        Qt.openUrlExternally(url)
        Matomo.sendExternalPageView(url)
    }

    height: DesignSettings.menuBar.height
    onCurrentIndexChanged: refresh()
    // Once the page list is filled and its pages are made.
    onModelSizeChanged: Qt.callLater(loadAllDefaults)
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

    Menu {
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
                toolBar.afterAllUnsavedWork(toolBar.resetAllDefaults)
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
