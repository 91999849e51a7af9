import QtQuick 2.12
import QtQuick.Layouts 1.12
import QtQuick.Controls 2.12
import QtTest 1.2
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/components/dialogs"
import "qrc:/pages"
import "Find.js" as Find
import "FixtureState.js" as State
import ".."

// The tool bar and the pages' lifecycle over a stack of fixture pages, built
// as the main window builds its own: page loaders, their Repeater, then the
// settings page.
Item {
    id: root

    width: 1000
    height: 600

    ListModel {
        id: pageList
        Component.onCompleted: {
            append({ name: "Start", sourceFile: Qt.resolvedUrl("FixtureStart.qml"), section: "start" })
            append({ name: "A", sourceFile: Qt.resolvedUrl("FixturePage.qml"), section: "geometry" })
            append({ name: "B", sourceFile: Qt.resolvedUrl("FixturePage.qml"), section: "forces" })
        }
    }

    StackLayout {
        id: stack
        anchors.fill: parent
        anchors.topMargin: toolBar.height
        Repeater {
            model: pageList
            Loader { source: sourceFile }
        }
        Loader { source: "FixtureStart.qml" }
    }

    PageLifecycle {
        id: pageLifecycle
        pages: stack
        model: pageList
    }

    MenuBar {
        id: toolBar
        width: parent.width
        lifecycle: pageLifecycle
        menuDrawer: drawer
    }

    MenuDrawer {
        id: drawer
        height: root.height - toolBar.height
        pages: stack
        model: pageList
    }

    // The tool bar and its pages as a first start makes them: the window
    // asks for the defaults to be replaced before the pages load theirs.
    Component {
        id: firstStart

        Item {
            property alias stack: freshStack
            property alias lifecycle: freshLifecycle

            width: 1000
            height: 600

            ListModel {
                id: freshList
                Component.onCompleted: {
                    append({ name: "Start", sourceFile: Qt.resolvedUrl("FixtureStart.qml"), section: "start" })
                    append({ name: "A", sourceFile: Qt.resolvedUrl("FixturePage.qml"), section: "geometry" })
                    append({ name: "B", sourceFile: Qt.resolvedUrl("FixturePage.qml"), section: "forces" })
                }
            }

            StackLayout {
                id: freshStack
                anchors.fill: parent
                Repeater {
                    model: freshList
                    Loader { source: sourceFile }
                }
                Loader { source: "FixtureStart.qml" }
            }

            PageLifecycle {
                id: freshLifecycle
                pages: freshStack
                model: freshList
                Component.onCompleted: replaceAllDefaults()
            }

            MenuBar {
                width: parent.width
                lifecycle: freshLifecycle
            }
        }
    }

    UserTestCase {
        name: "MenuBar"
        when: windowShown

        // Shows the page at index as the drawer does.
        function openPage(index) {
            drawer.currentIndex = index
            stack.currentIndex = index
        }

        function init() {
            State.calls = []
            State.defaultsReadable = true
            State.defaultsWritable = true
            AppSettings.debugMode = false
            drawer.currentIndex = -1
        }

        function test_startHasNoPage() {
            compare(toolBar.getCurrentPage(), false)
            compare(named(toolBar, "pageTitle").text, "")
            verify(!named(toolBar, "calculateButton").visible, "no calculate button")
            verify(!named(toolBar, "previewButton").visible, "no preview button")
        }

        function test_designUntilComputed() {
            openPage(1)
            compare(named(toolBar, "pageTitle").text, "Fixture fixture")
            verify(named(toolBar, "calculateButton").visible, "the calculate button shows")
            verify(!named(toolBar, "previewButton").visible, "no preview button before a calculation")
            verify(named(toolBar, "saveButton").visible, "the save button shows")
            mouseClick(named(toolBar, "calculateButton"))
            compare(State.calls, ["calculate fixture"])
            toolBar.currentPage.computed = true
            toolBar.refresh()
            verify(!named(toolBar, "calculateButton").visible, "no calculate button once calculated")
            verify(named(toolBar, "previewButton").visible, "the preview button shows once calculated")
            verify(named(toolBar, "reportButton").visible, "the report button shows once calculated")
            mouseClick(named(toolBar, "reportButton"))
            compare(State.calls, ["calculate fixture", "print fixture"])
        }

        function test_settingsIsOnePastTheLastPage() {
            openPage(3)
            compare(toolBar.currentPage.basename, "start")
            compare(toolBar.currentPage, stack.children[4].item)
        }

        function test_resetAllReloadsAndSaves() {
            stack.children[1].item.input = 3
            stack.children[0].item.marker = 5
            pageLifecycle.resetAllDefaults()
            compare(stack.children[1].item.input, 0)
            compare(stack.children[0].item.marker, 5)
            compare(State.calls, ["save fixture", "save fixture"])
        }

        // A first start stores the inputs the pages were made with, in place
        // of loading the defaults an older version stored, and makes no page
        // anew; a cache folder that takes nothing tells one message.
        function test_firstStartStoresTheInputsThePagesWereMadeWith_data() {
            return [
                { tag: "stored", writable: true, shown: [] },
                { tag: "unwritable", writable: false, shown: [1] }
            ]
        }

        function test_firstStartStoresTheInputsThePagesWereMadeWith(data) {
            State.defaultsWritable = data.writable
            var started = createTemporaryObject(firstStart, root)
            var made = [1, 2].map(function(index) { return started.stack.children[index].item })
            tryCompare(State, "calls", ["save fixture", "save fixture"])
            compare([1, 2].map(function(index) { return started.stack.children[index].item }), made)
            compare([1, 2].filter(function(index) { return made[index - 1].errorMessage.visible }), data.shown)
            made[0].errorMessage.close()
            // A later replacement finds the defaults loaded: the pages are
            // made anew, with their fresh inputs.
            made[0].input = 3
            State.calls = []
            State.defaultsWritable = true
            started.lifecycle.replaceAllDefaults()
            tryCompare(State, "calls", ["save fixture", "save fixture"])
            verify(started.stack.children[1].item !== made[0], "the page made anew")
            compare(started.stack.children[1].item.input, 0)
        }

        function optionsMenu() {
            for (var i = 0; i < toolBar.contentData.length; ++i) {
                if (toolBar.contentData[i].objectName === "optionsMenu")
                    return toolBar.contentData[i]
            }
            return null
        }

        function chooseOption(text) {
            var menu = optionsMenu()
            mouseClick(named(toolBar, "optionsButton"))
            tryCompare(menu, "opened", true)
            // The items take their places when the menu is first drawn.
            tryVerify(function() { return menu.itemAt(menu.count - 1).y > 0 }, 5000, "the menu's last item laid out")
            var found = false
            for (var i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).text === text) {
                    found = true
                    tryCompare(menu.itemAt(i), "visible", true)
                    mouseClick(menu.itemAt(i))
                }
            }
            verify(found, text)
            tryCompare(menu, "opened", false)
        }

        function test_loadDefaultsFailingLeavesReloadedPage() {
            openPage(1)
            toolBar.currentPage.input = 3
            State.defaultsReadable = false
            chooseOption("Standard laden")
            compare(State.calls, ["load fixture"])
            compare(toolBar.currentPage.input, 0)
            State.defaultsReadable = true
            chooseOption("Standard laden")
            compare(toolBar.currentPage.input, 7)
        }

        function test_loadAllDefaultsSavesFreshWhereUnreadable() {
            State.defaultsReadable = false
            pageLifecycle.loadAllDefaults()
            compare(State.calls, ["load fixture", "save fixture", "load fixture", "save fixture"])
        }

        function shownMessages() {
            return [1, 2].filter(function(index) { return pageLifecycle.pageAt(index).errorMessage.visible })
        }

        // A cache folder that takes no file fails every page alike.
        function test_defaultsStoredTogetherFailingTellOnce_data() {
            return [
                { tag: "reset", store: function() { pageLifecycle.resetAllDefaults() },
                  calls: ["save fixture", "save fixture"] },
                { tag: "unreadable", store: function() {
                    State.defaultsReadable = false
                    pageLifecycle.loadAllDefaults()
                }, calls: ["load fixture", "save fixture", "load fixture", "save fixture"] }
            ]
        }

        function test_defaultsStoredTogetherFailingTellOnce(data) {
            State.defaultsWritable = false
            data.store()
            compare(State.calls, data.calls)
            compare(shownMessages(), [1])
            pageLifecycle.pageAt(1).errorMessage.close()
        }

        // "Alles zurücksetzen" makes the shown page anew too: the buttons act
        // on the new page, not on the one that is gone.
        function test_resetAllLeavesTheToolBarOnTheNewPage() {
            openPage(1)
            var old = toolBar.currentPage
            pageLifecycle.resetAllDefaults()
            verify(toolBar.currentPage !== old, "the tool bar on the new page")
            compare(toolBar.currentPage, stack.children[1].item)
            mouseClick(named(toolBar, "calculateButton"))
            compare(State.calls, ["save fixture", "save fixture", "calculate fixture"])
        }

        function test_debugItemsFollowDebugMode() {
            openPage(1)
            var menu = optionsMenu()
            function shown(text) {
                for (var j = 0; j < menu.count; ++j) {
                    if (menu.itemAt(j).text === text)
                        return menu.itemAt(j).visible
                }
                return undefined
            }
            mouseClick(named(toolBar, "optionsButton"))
            tryCompare(menu, "opened", true)
            compare(shown("Zurücksetzen"), true)
            compare(shown("Alles zurücksetzen"), false)
            AppSettings.debugMode = true
            toolBar.refresh()
            compare(shown("Alles zurücksetzen"), true)
            compare(shown("Info"), true)
            compare(shown("Log"), true)
            AppSettings.debugMode = false
            toolBar.refresh()
            compare(shown("Alles zurücksetzen"), false)
            mouseClick(named(toolBar, "optionsButton"))
            tryCompare(menu, "opened", false)
        }

        // The menu follows debug mode while it stays on one page, as it does
        // while the settings page takes the access code.
        function test_debugItemsFollowDebugModeAtOnce() {
            openPage(1)
            var menu = optionsMenu()
            AppSettings.debugMode = true
            mouseClick(named(toolBar, "optionsButton"))
            tryCompare(menu, "opened", true)
            verify(menu.debugVisible, "the debug entries show in debug mode")
            AppSettings.debugMode = false
            verify(!menu.debugVisible, "the debug entries gone")
            mouseClick(named(toolBar, "optionsButton"))
            tryCompare(menu, "opened", false)
        }

        // A press beside the menu closes it; the next click on the button
        // opens it again.
        // The French entries are longer than the German ones: each stands
        // whole in the options menu and in the languages menu.
        function test_entriesAreWholeInFrench_data() {
            return [{ tag: "options", menu: "optionsMenu" }, { tag: "languages", menu: "toolBarLanguagesMenu" }]
        }

        function test_entriesAreWholeInFrench(data) {
            verify(Catalogue.install("fr_fr"), "the French catalogue installed")
            var component = Qt.createComponent("qrc:/components/dialogs/MenuBar.qml")
            compare(component.status, Component.Ready, component.errorString())
            var bar = createTemporaryObject(component, root, { width: root.width, lifecycle: pageLifecycle })
            Catalogue.remove()
            var menu = null
            for (var i = 0; i < bar.contentData.length; ++i) {
                if (bar.contentData[i].objectName === data.menu)
                    menu = bar.contentData[i]
            }
            var button = named(bar, "languageButton")
            for (var k = 0; !menu && k < button.data.length; ++k) {
                if (button.data[k].objectName === data.menu)
                    menu = button.data[k]
            }
            verify(menu, data.menu)
            if (menu.defaultsVisible !== undefined)
                menu.defaultsVisible = true
            menu.open()
            tryCompare(menu, "opened", true, 5000, "the menu opened")
            tryVerify(function() { return menu.itemAt(menu.count - 1).y > 0 }, 5000, "the menu's last item laid out")
            var entries = 0
            for (var j = 0; j < menu.count; ++j) {
                var item = menu.itemAt(j)
                if (!item.visible || item.text === undefined)
                    continue
                ++entries
                verify(item.contentItem.implicitWidth <= item.availableWidth,
                       item.text + ": " + item.contentItem.implicitWidth + " > " + item.availableWidth)
            }
            verify(entries >= 3, "the entries shown: " + entries)
            menu.close()
        }

        function test_pressBesideTheMenuClosesIt() {
            var menu = optionsMenu()
            var button = named(toolBar, "optionsButton")
            mouseClick(button)
            tryCompare(menu, "opened", true)
            mouseMove(stack, 10, stack.height - 10)
            mouseClick(stack, 10, stack.height - 10)
            tryCompare(menu, "visible", false)
            mouseMove(button)
            mouseClick(button)
            tryCompare(menu, "opened", true)
            mouseClick(button)
            tryCompare(menu, "opened", false)
        }

        // The language button toggles its menu as the options button does,
        // also after a press beside the menu closed it.
        function test_languageMenuOpensAgainAfterAPressBesideIt() {
            var button = named(toolBar, "languageButton")
            button.visible = true
            var menu = null
            for (var i = 0; i < button.data.length; ++i)
                if (button.data[i].objectName === "toolBarLanguagesMenu")
                    menu = button.data[i]
            verify(menu !== null, "the options menu found")
            mouseClick(button)
            tryCompare(menu, "opened", true)
            mouseMove(stack, 10, stack.height - 10)
            mouseClick(stack, 10, stack.height - 10)
            tryCompare(menu, "visible", false)
            mouseMove(button)
            mouseClick(button)
            tryCompare(menu, "opened", true)
            mouseClick(button)
            tryCompare(menu, "opened", false)
            button.visible = false
        }
    }
}
