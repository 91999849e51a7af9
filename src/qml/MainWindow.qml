import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import QtQuick.Layouts 1.12
import QtQuick.Dialogs 1.2
import MORVANE.Qml 1.0
import MORVANE.Backend 1.0
import "./components/dialogs"
import "./settings"
import "./pages"
import "./js/placement.js" as Placement
import "./js/string.js" as StringLib

// The one window: the tool bar, the drawer and the stack of pages. It keeps
// its geometry between runs, finishes the analytics set-up and tells the
// user about new or obsolete versions.
ApplicationWindow {
    id: mainWindow

    readonly property int isHidden: 0
    readonly property int isWindowed: 2
    readonly property int isMaximized: 4
    readonly property int isFullScreen: 5

    property alias updater: softwareUpdater
    property alias updateDialog: softwareUpdateDialog
    property alias toolBarHeight: toolBar.height
    property alias toolBarIcon: toolBar.showIcon
    property alias toolBarText: toolBar.showText

    // The user agreed to give up the unsaved input of every page.
    property bool closingAgreed_: false
    // Until the window system has framed the window its frame counts nothing.
    property bool framed_: false

    property QtObject version: QtObject {
        property bool isInternal: AppSettings.internalVersion
    }

    function fillPageList_(list, withInternal) {
        list.append({ name: qsTr("Start"), sourceFile: "qrc:/pages/StartQX.qml", section: "start" })
        list.append({ name: qsTr("Rechteckbalkon"), sourceFile: "qrc:/pages/Rectangular.qml", section: "geometry" })
        list.append({ name: qsTr("Loggia"), sourceFile: "qrc:/pages/Loggia.qml", section: "geometry" })
        list.append({ name: qsTr("Außeneckbalkon"), sourceFile: "qrc:/pages/OuterCorner.qml", section: "geometry" })
        list.append({ name: qsTr("Inneneckbalkon"), sourceFile: "qrc:/pages/InnerCorner.qml", section: "geometry" })
        list.append({ name: qsTr("Schnittkrafteingabe"), sourceFile: "qrc:/pages/Krag.qml", section: "forces" })
        list.append({ name: qsTr("Schnittkrafteingabe 3D"), sourceFile: "qrc:/pages/Konsole.qml", section: "forces" })
        list.append({ name: qsTr("Attika"), sourceFile: "qrc:/pages/Attika.qml", section: "forces" })
        if (withInternal)
            list.append({ name: qsTr("Vergleichstabelle"), sourceFile: "qrc:/pages/Comparison.qml",
                          section: "internal" })
    }

    function screenRes_() {
        return Screen.width + "x" + Screen.height
    }

    // The geometry on the screen where a geometry puts the window, such that
    // its whole frame lies on that screen's available area: a window beyond
    // it hides its own tool bar and edges.
    function fittedOnScreen_(geometry) {
        return Placement.fitted(geometry, SystemInfo.frameMargins(mainWindow), SystemInfo.availableScreenAreas())
    }

    function placeAt_(geometry) {
        var fitted = fittedOnScreen_(geometry)
        x = fitted.x
        y = fitted.y
        width = fitted.width
        height = fitted.height
    }

    function restoreGeometry_() {
        var stored = AppSettings.mainWindow
        placeAt_({ x: stored.x, y: stored.y, width: stored.width, height: stored.height })
        visibility = stored.visibility
    }

    // The window's first size, centred on the screen it is on.
    function resetGeometry() {
        var width = DesignSettings.mainWindow.width
        var height = DesignSettings.mainWindow.height
        placeAt_({ x: Screen.virtualX + (Screen.width - width) / 2, y: Screen.virtualY + (Screen.height - height) / 2,
                   width: width, height: height })
    }

    function initialize() {
        restoreGeometry_()
        if (version.isInternal)
            console.log("Internal version")
        Matomo.sendInterval = 15000
        Matomo.screenRes = screenRes_()
        Matomo.sendCustomVariable(4, "Language", AppSettings.language.name + ", "
                                  + AppSettings.language.languageNameDefault() + ", "
                                  + AppSettings.language.languageNameSystem())
        Matomo.sendCustomVariable(5, "Product", ConnectorName.getProductName(true))
        Matomo.locked = true
        if (AppSettings.appVersionIsNewer()) {
            console.log("Reset defaults and initialize global stiffnesses because version is newer than the last run version")
            pageLifecycle.replaceAllDefaults()
            AppSettings.stiffness.initialize()
        }
        Qt.callLater(tellReplacedLanguage_)
    }

    // The stored language had no catalogue, and the default one took its
    // place: information, no error. Told once the window has loaded: opened
    // while it loads, the message held the loading up.
    function tellReplacedLanguage_() {
        var replaced = AppSettings.language.replacedName
        if (replaced === "")
            return
        languageMessage.message = qsTr("Für die gespeicherte Sprache %1 hat das Programm keine Übersetzung. Es zeigt seine Standardsprache %2.")
                                  .arg(replaced).arg(AppSettings.language.name)
        languageMessage.kind = "information"
        languageMessage.open()
    }

    // Windows 7 cannot show the window maximised or full screen; it gets a
    // large centred window instead.
    function keepsOutOfFullSize(productType, productVersion, state) {
        return productType === "windows" && (state === isMaximized || state === isFullScreen)
               && productVersion.charAt(0) === "7"
    }

    function storeGeometry_() {
        if (visibility === isWindowed) {
            AppSettings.mainWindow.width = width
            AppSettings.mainWindow.height = height
            AppSettings.mainWindow.x = x
            AppSettings.mainWindow.y = y
            AppSettings.mainWindow.visibility = visibility
            AppSettings.save()
        } else if (visibility === isMaximized) {
            AppSettings.mainWindow.visibility = visibility
            AppSettings.save()
        }
    }

    // Closing waits while a page holds unsaved input: the window closes once
    // the user saved or gave up each such page. A value typed into a box and
    // not yet confirmed is taken first, as Return would take it: it is an
    // edit like any other.
    function closing_(close) {
        pendingInputTaker.forceActiveFocus()
        if (!closingAgreed_ && pageLifecycle.hasUnsavedWork()) {
            close.accepted = false
            pageLifecycle.afterAllUnsavedWork(function() {
                closingAgreed_ = true
                mainWindow.close()
            })
            return
        }
        closingAgreed_ = false
        storeGeometry_()
    }

    function changeLogHeading_() {
        return qsTr("Folgende Änderungen wurden vorgenommen: ", "Change log")
    }

    function newVersionText_() {
        return qsTr("Es ist eine neue Version (%1) verfügbar und diese ist ab sofort zu verwenden. Diverse Optimierungen und Ergänzungen zur Verbesserung der Bedienbar- und Verständlichkeit wurden durchgeführt.")
               .arg(softwareUpdater.latestVersion)
    }

    function openToUpdate() {
        softwareUpdateDialog.text = newVersionText_() + " " + qsTr("Möchten Sie diese downloaden?")
        softwareUpdateDialog.informativeText = ""
        softwareUpdateDialog.detailedText = changeLogHeading_() + "\n\n" + softwareUpdater.changeLog
        softwareUpdateDialog.standardButtons = StandardButton.No | StandardButton.Yes
        softwareUpdateDialog.open()
    }

    function openChangeLog() {
        softwareUpdateDialog.text = qsTr("Die installierte Version ist v%1").arg(AppSettings.appVersion())
        // The change log is the server's text: shown as it stands, never as markup.
        softwareUpdateDialog.informativeText = softwareUpdater.connected
                ? StringLib.literal(changeLogHeading_() + "\n\n" + softwareUpdater.changeLog)
                : qsTr("Die Liste der Änderungen konnte nicht abgerufen werden: Der Software-Update-Server ist nicht erreichbar.")
        softwareUpdateDialog.detailedText = qsTr("Sie können die Aktualität der Software im Bereich \"Einstellungen\" manuell überprüfen.")
        softwareUpdateDialog.standardButtons = StandardButton.Ok
        softwareUpdateDialog.open()
    }

    function openToCloseObsolete() {
        Matomo.sendEvent("Software", "Obsolete", AppSettings.appVersion())
        softwareObsoleteDialog.text = newVersionText_() + " "
                + qsTr("Die installierte Version v%1 ist obsolet und sollte nicht mehr verwendet werden.")
                  .arg(AppSettings.appVersion())
        softwareObsoleteDialog.detailedText = changeLogHeading_() + "\n\n" + softwareUpdater.changeLog
        softwareObsoleteDialog.ask()
    }

    function openDownload_() {
        Qt.openUrlExternally(softwareUpdater.downloadLink)
        Matomo.sendExternalPageView(softwareUpdater.downloadLink)
    }

    // Ends the program as closing the window does: unsaved input is saved or
    // given up first, and the window keeps its place for the next start.
    function quitObsolete_() {
        openDownload_()
        mainWindow.close()
    }

    width: DesignSettings.mainWindow.width
    height: DesignSettings.mainWindow.height
    minimumWidth: DesignSettings.mainWindow.minimumWidth
    minimumHeight: DesignSettings.mainWindow.minimumHeight
    visible: false
    title: AppSettings.appName()

    onWidthChanged: Matomo.screenRes = screenRes_()
    onHeightChanged: Matomo.screenRes = screenRes_()
    onVisibilityChanged: {
        if (!keepsOutOfFullSize(SystemInfo.productType(), SystemInfo.productVersion(), visibility))
            return
        visibility = isWindowed
        width = 0.98 * Screen.width
        height = 0.92 * Screen.height
        x = 0.5 * (Screen.width - width)
        y = 0.5 * (Screen.height - height)
    }
    onClosing: closing_(close)
    // Placed before it was shown, the window may reach beyond its screen by
    // its frame: when it is first active, it is framed and moves onto it.
    onActiveChanged: {
        if (!active || framed_)
            return
        framed_ = true
        if (visibility === isWindowed)
            placeAt_({ x: x, y: y, width: width, height: height })
    }

    Component.onCompleted: {
        initialize()
        softwareUpdater.check()
    }

    ListModel {
        id: analysisCases
        Component.onCompleted: mainWindow.fillPageList_(analysisCases, false)
    }

    ListModel {
        id: analysisCasesInternal
        Component.onCompleted: mainWindow.fillPageList_(analysisCasesInternal, true)
    }

    // Takes the focus from the box that has it, which then takes its
    // typed value.
    TextInput {
        id: pendingInputTaker
        visible: false
    }

    StackLayout {
        id: stackLayout
        objectName: "pageStack"

        anchors.fill: parent
        anchors.topMargin: toolBar.height
        currentIndex: 0

        onCurrentIndexChanged: {
            if (currentIndex <= 0 || currentIndex >= count - 1)
                return
            var loader = children[currentIndex]
            if (loader && loader.item)
                loader.item.refreshView()
            else
                console.log("Page", currentIndex, "did not load")
        }

        Repeater {
            model: pageLifecycle.model

            // The layout sizes only the page it shows; the others take its
            // size too, so that each is laid out before it first shows.
            Loader {
                width: stackLayout.width
                height: stackLayout.height
                source: sourceFile
            }
        }

        Loader {
            id: settingsLoader

            property string name: "SettingsLoader"

            width: stackLayout.width
            height: stackLayout.height
            source: "qrc:/pages/Settings.qml"
            Component.onCompleted: {
                if (item)
                    name = item.name
            }
        }
    }

    PageLifecycle {
        id: pageLifecycle

        pages: stackLayout
        model: mainWindow.version.isInternal ? analysisCasesInternal : analysisCases
    }

    MenuBar {
        id: toolBar
        objectName: "menuBar"

        width: parent.width
        lifecycle: pageLifecycle
        menuDrawer: drawer
    }

    MenuDrawer {
        id: drawer

        height: mainWindow.height - toolBar.height
        y: toolBar.height
        position: 0
        topMargin: toolBar.height
        pages: stackLayout
        model: pageLifecycle.model
    }

    SoftwareUpdater {
        id: softwareUpdater

        url: AppSettings.appUpdateURL()
        timeout: AppSettings.appUpdateTimeout()
        logLength: 7

        onConnectedChanged: {
            if (isObsolete)
                mainWindow.openToCloseObsolete()
            else if (connected && isLatest)
                console.log("Latest version installed")
            else if (connected) {
                console.log("New version available")
                mainWindow.openToUpdate()
            }
        }
    }

    ErrorMessage {
        id: languageMessage
        objectName: "languageMessage"
        owner: mainWindow
    }

    LazyMessageDialog {
        id: softwareUpdateDialog
        owner: mainWindow

        title: qsTr("Software-Aktualisierung")
        icon: StandardIcon.NoIcon
        detailedText: qsTr("Sie können die Aktualität der Software im Bereich \"Einstellungen\" manuell überprüfen.")
        standardButtons: StandardButton.No | StandardButton.Yes
        onYes: mainWindow.openDownload_()
    }

    MessageDialog {
        id: softwareObsoleteDialog
        objectName: "obsoleteDialog"

        property bool pending: false

        function ask() {
            pending = true
            open()
        }

        // A press of one of Qt's message box buttons comes as two signals
        // (the button's and the closing's); each question is answered once.
        function answer_() {
            if (!pending)
                return
            pending = false
            mainWindow.quitObsolete_()
        }

        title: qsTr("Software obsolet")
        icon: StandardIcon.Critical
        informativeText: ""
        standardButtons: StandardButton.Ok
        onAccepted: answer_()
        onApply: answer_()
        onDiscard: answer_()
        onNo: answer_()
        onRejected: answer_()
        onReset: answer_()
        onYes: answer_()
    }
}
