import QtQuick 2.12
import QtQuick.Dialogs 1.3
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "components/Find.js" as Find
import "qrc:/js/string.js" as StringLib

// The dialogs of the main window and its pages as a user answers them, with
// Qt's widget dialogs as in the program, from a first start on: a save that
// the user would not let replace a file comes back with the name as typed,
// the save dialog proposes the page's file, every answer to an obsolete
// version asks about unsaved input, a reset gives the settings of a first
// start, and each message is titled by what it is.
Item {
    id: root

    UserTestCase {
        id: test

        name: "DialogAnswers"
        when: windowShown

        readonly property string extension: ".balcony.qxt"
        // The settings groups that a reset returns to a first start's values.
        readonly property var resetGroups: ["mainWindow", "stiffness", "analysis", "user", "report", "drawings", "io"]
        property var window: null
        // The settings of the first start this test runs, by "group.name".
        property var firstStart: ({})

        function toolBarItem(name) { return named(window.contentItem, name) }
        function page() { return toolBarItem("menuBar").getCurrentPage() }

        // The page's dialogs are no items: they sit in its content data.
        function dialogOf(page, name) {
            var list = page.contentData
            for (var i = 0; i < list.length; ++i) {
                if (list[i].objectName === name)
                    return list[i]
            }
            return null
        }

        function folderUrl(path) {
            return "file://" + path
        }

        // The offscreen platform, which opens a report itself when no
        // program takes it, says that it cannot.
        function expectNoViewer(url) {
            ignoreWarning("This plugin does not support QPlatformServices::openDocument() for '" + url + "'.")
        }

        function manifest(latest, minimum) {
            var entry = { latest: latest, min: minimum, download: "https://dl.example/quarix",
                          changes: { "3.1.0": { de: "Schnellere Berechnung" } } }
            var document = {}
            document[AppSettings.appPlatform()] = entry
            return JSON.stringify(document)
        }

        // The names of the settings that object holds.
        function settingNames(object) {
            var names = []
            for (var key in object) {
                if (key !== "objectName" && typeof object[key] !== "function")
                    names.push(key)
            }
            return names
        }

        // Every setting of the reset groups but the installation's ID.
        function settings() {
            var values = {}
            resetGroups.forEach(function(group) {
                var object = AppSettings[group]
                settingNames(object).forEach(function(key) {
                    if (key !== "id")
                        values[group + "." + key] = object[key]
                })
            })
            return values
        }

        function changeEverySetting() {
            resetGroups.forEach(function(group) {
                var object = AppSettings[group]
                settingNames(object).forEach(function(key) {
                    var value = object[key]
                    if (typeof value === "boolean")
                        object[key] = !value
                    else if (typeof value === "number")
                        object[key] = value === 0 ? 1 : 2 * value
                    else
                        object[key] = value + "x"
                })
            })
        }

        // Clicks a button of the tool bar once its row has placed it.
        function clickToolBar(name) {
            var button = toolBarItem(name)
            tryVerify(function() { return button.visible && !isPolishScheduled(button.parent) }, 5000, name)
            mouseClick(button)
        }

        function openDrawer() {
            clickToolBar("menuButton")
            tryCompare(toolBarItem("menuBar").menuDrawer, "position", 1, 5000)
        }

        function closedDrawer() {
            tryCompare(toolBarItem("menuBar").menuDrawer, "position", 0, 5000)
            tryCompare(toolBarItem("menuBar").menuDrawer, "visible", false, 5000)
        }

        function showPage(index, title) {
            if (toolBarItem("pageTitle").text === title)
                return
            openDrawer()
            mouseClick(named(window.overlay, "pageList").itemAtIndex(index))
            closedDrawer()
            compare(toolBarItem("pageTitle").text, title)
        }

        function showSettings() {
            openDrawer()
            mouseClick(named(window.overlay, "settingsEntry"))
            closedDrawer()
            compare(toolBarItem("pageTitle").text, "Einstellungen")
        }

        function clickLink(name) {
            var link = named(page(), name)
            reveal(link)
            mouseClick(link, 5, link.height / 2)
        }

        // Clicks the tool bar's button and waits for the file dialog it opens.
        function openDialog(button) {
            clickToolBar(button)
            tryVerify(function() { return WidgetDialogs.shownFolder() !== "" }, 5000, button)
        }

        function dialogClosed() {
            tryVerify(function() { return WidgetDialogs.shownFolder() === "" }, 5000, "the file dialog closed")
        }

        function saveAs(name) {
            openDialog("saveButton")
            var file = folderUrl(WidgetDialogs.shownFolder() + "/" + name + extension)
            verify(WidgetDialogs.typeAndAccept(name), "the file dialog took the name")
            dialogClosed()
            tryVerify(function() { return TestFiles.size(file) > 0 }, 5000, file)
        }

        function calculate() {
            if (!toolBarItem("calculateButton").visible)
                return
            clickToolBar("calculateButton")
            tryVerify(function() { return toolBarItem("reportButton").visible }, 30000,
                      "the calculation done: the report button shows")
            // The report draws the page's pictures, which need a frame first.
            verify(waitForRendering(window.contentItem), "the window drawn")
        }

        // The fire protection switched on the general block.
        function edit() {
            var line = Find.item(page().generalBlock, function(c) { return c.prefix === "Erhöhter Brandwiderstand" })
            mouseClick(Find.item(line, function(c) { return c.inbetween !== undefined }))
            verify(page().unsaved, "the page counts as unsaved")
        }

        function initTestCase() {
            firstStart = settings()
            Matomo.locked = true
            AppSettings.set("AppSettings", "updateURL", ManifestServer.serve(manifest("3.0.0", "2.0.0")))
            // The window's update check gives up after an hour, not after the
            // 15 s that a starved test may take for its server's answer.
            AppSettings.set("AppSettings", "updateTimeout", 3600000)
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem), "the window drawn")
            updateCheckEnded(window.updater)
            showPage(1, "Rechteckbalkon")
        }

        function cleanupTestCase() {
            TestFiles.limitFileSizes(-1)
            UrlLog.setRefusing(false)
            Matomo.locked = false
            window.destroy()
        }

        // Answers the question whether the file chosen by choose may be
        // replaced: Qt's dialog asks itself about a name it added the
        // extension to, in a loop of its own; the page asks about a name with
        // a point, whose extension it adds.
        function answerReplacement(row, answer, choose) {
            if (row.askedByQt) {
                WidgetDialogs.pressWhenShown(answer)
                choose()
                return
            }
            choose()
            var question = dialogOf(page(), "fileDialogSave").replaceQuestion
            tryVerify(function() { return question.visible }, 5000,
                      "the save dialog's question to replace the file shows")
            verify(WidgetDialogs.press(answer), "the answer pressed")
        }

        function test_1_noToReplacingProposesTheNameAsTyped_data() {
            return [
                { tag: "a point", typed: "Haus.v2", askedByQt: false },
                { tag: "points and blanks", typed: "Projekt 3.1 final", askedByQt: false },
                { tag: "no point", typed: "Haus", askedByQt: true }
            ]
        }

        function test_1_noToReplacingProposesTheNameAsTyped(row) {
            openDialog("saveButton")
            var folder = WidgetDialogs.shownFolder()
            var existing = folderUrl(folder + "/" + row.typed + extension)
            verify(TestFiles.write(existing, "an earlier project"), "the earlier project written")
            var files = TestFiles.fileNames(folderUrl(folder))

            answerReplacement(row, "No", function() { verify(WidgetDialogs.typeAndAccept(row.typed),
                                                             "the file dialog took the typed name") })
            tryVerify(function() { return WidgetDialogs.shownFolder() === folder }, 5000, "shown again")
            compare(WidgetDialogs.proposedName(), row.typed)
            compare(TestFiles.read(existing), "an earlier project")

            answerReplacement(row, "Yes", function() { verify(WidgetDialogs.accept(), "the file dialog accepted") })
            dialogClosed()
            tryVerify(function() { return TestFiles.size(existing) > 100 }, 5000, "the replaced file holds the project")
            compare(TestFiles.fileNames(folderUrl(folder)), files)
        }

        function test_2_saveProposesTheFileLastLoadedOrSaved() {
            saveAs("B-Haus")
            saveAs("A-Haus")
            openDialog("saveButton")
            compare(WidgetDialogs.proposedName(), "A-Haus" + extension)
            verify(WidgetDialogs.cancel(), "the file dialog cancelled")
            dialogClosed()

            openDialog("loadButton")
            var folder = WidgetDialogs.shownFolder()
            verify(WidgetDialogs.typeAndAccept("B-Haus" + extension), "the file dialog took B-Haus")
            dialogClosed()
            openDialog("saveButton")
            compare(WidgetDialogs.proposedName(), "B-Haus" + extension)
            compare(WidgetDialogs.shownFolder(), folder)
            verify(WidgetDialogs.cancel(), "the file dialog cancelled")
            dialogClosed()
        }

        function test_3_messagesAreTitledByWhatTheyAre_data() {
            return [
                { tag: "report saved, no viewer to show it", page: 1, pageName: "Rechteckbalkon", title: "Warnung", show: function() {
                    calculate()
                    UrlLog.setRefusing(true)
                    openDialog("reportButton")
                    expectNoViewer(folderUrl(WidgetDialogs.shownFolder() + "/Bericht.pdf"))
                    verify(WidgetDialogs.typeAndAccept("Bericht"), "the file dialog took Bericht")
                } },
                { tag: "preview, no viewer to show it", page: 1, pageName: "Rechteckbalkon", title: "Warnung", show: function() {
                    calculate()
                    UrlLog.setRefusing(true)
                    expectNoViewer(StandardPaths.fileUrl(StandardPaths.CacheLocation, "preview.pdf"))
                    clickToolBar("previewButton")
                } },
                { tag: "project not saved", page: 1, pageName: "Rechteckbalkon", title: "Fehler", show: function() {
                    openDialog("saveButton")
                    TestFiles.limitFileSizes(200)
                    verify(WidgetDialogs.typeAndAccept("Voll"), "the file dialog took Voll")
                } },
                { tag: "project not loaded", page: 1, pageName: "Rechteckbalkon", title: "Fehler", show: function() {
                    openDialog("loadButton")
                    verify(TestFiles.write(folderUrl(WidgetDialogs.shownFolder() + "/Notiz" + extension), "kein Projekt"),
                           "the note file written")
                    verify(WidgetDialogs.typeAndAccept("Notiz" + extension), "the file dialog took Notiz")
                } },
                { tag: "nothing to design", page: 6, pageName: "Schnittkrafteingabe 3D", title: "Information", show: function() {
                    clickToolBar("calculateButton")
                } }
            ]
        }

        function test_3_messagesAreTitledByWhatTheyAre(row) {
            showPage(row.page, row.pageName)
            var message = page().errorMessage
            row.show()
            tryVerify(function() { return message.visible }, 30000, "the error message shows")
            TestFiles.limitFileSizes(-1)
            UrlLog.setRefusing(false)
            compare(message.title, row.title, message.message)
            verify(WidgetDialogs.press("OK"), "OK pressed")
            tryVerify(function() { return !message.visible }, 5000, "the error message closed")
        }

        // The page's save, refused for a full disk: its message holds the
        // file's log as its details.
        function failSave() {
            var message = page().errorMessage
            openDialog("saveButton")
            TestFiles.limitFileSizes(200)
            verify(WidgetDialogs.typeAndAccept("Voll"), "the file dialog took Voll")
            tryVerify(function() { return message.visible }, 30000, "the message of the failed save shows")
            TestFiles.limitFileSizes(-1)
            var shown = WidgetDialogs.shownMessage()
            verify(shown.detailedText !== "", JSON.stringify(shown))
            verify(shown.buttons.length > 1, JSON.stringify(shown))
            verify(WidgetDialogs.press("OK"), "OK pressed")
            tryVerify(function() { return !message.visible }, 5000, "the message of the failed save closed")
        }

        function chooseSupport(index) {
            var box = Find.comboBox(page().connectionBlock.supportChoice)
            reveal(box)
            choose(box, index)
        }

        // The page's own file with the keys of edits set to their values.
        function savedWith(name, edits) {
            var file = folderUrl(StandardPaths.writableLocation(StandardPaths.HomeLocation) + "/" + name
                                 + page().fileExtension)
            page().textFileIO.scramble = false
            verify(page().writeTextFile(file), "the page wrote its file")
            var text = TestFiles.read(file)
            for (var key in edits)
                text = text.replace(new RegExp("^(" + key + " +).*$", "m"), "$1" + edits[key])
            verify(TestFiles.write(file, text), "the file written")
            return file
        }

        // After a save that failed with its log as details, every other
        // message shows its own text alone, without a button for details.
        function test_3b_aMessageAfterAFailedSaveHasNoDetails_data() {
            return [
                { tag: "report saved, no viewer to show it", page: 1, pageName: "Rechteckbalkon", show: function() {
                    calculate()
                    UrlLog.setRefusing(true)
                    openDialog("reportButton")
                    expectNoViewer(folderUrl(WidgetDialogs.shownFolder() + "/Ohne Betrachter.pdf"))
                    verify(WidgetDialogs.typeAndAccept("Ohne Betrachter"), "the file dialog took Ohne Betrachter")
                } },
                { tag: "balcony not sufficiently supported", page: 1, pageName: "Rechteckbalkon", show: function() {
                    chooseSupport(1)
                    clickToolBar("calculateButton")
                }, after: function() { chooseSupport(0) } },
                { tag: "report cut after nine pages", page: 2, pageName: "Loggia", show: function() {
                    var file = folderUrl(StandardPaths.writableLocation(StandardPaths.HomeLocation) + "/Lang.loggia.qxt")
                    verify(TestFiles.write(file, TestFiles.read(Qt.resolvedUrl("pages/data/cut-after-nine-pages.loggia.qxt"))),
                           "the file cut after nine pages written")
                    page().acceptLoad(file)
                    verify(page().computed, "the page is calculated")
                    openDialog("reportButton")
                    verify(WidgetDialogs.typeAndAccept("Lang"), "the file dialog took Lang")
                } }
            ]
        }

        function test_3b_aMessageAfterAFailedSaveHasNoDetails(row) {
            showPage(row.page, row.pageName)
            var message = page().errorMessage
            failSave()
            row.show()
            tryVerify(function() { return message.visible }, 60000, "the error message shows")
            UrlLog.setRefusing(false)
            var shown = WidgetDialogs.shownMessage()
            verify(shown.text.indexOf(StringLib.escaped(message.message)) >= 0, JSON.stringify(shown))
            compare(shown.detailedText, "")
            compare(shown.buttons, ["OK"])
            verify(WidgetDialogs.press("OK"), "OK pressed")
            tryVerify(function() { return !message.visible }, 5000, "the error message closed")
            if (row.after)
                row.after()
        }

        // A file whose intervals were arranged anew, then one whose load
        // was edited: the second message holds its own sentence alone, no
        // paragraph of the first.
        function test_3c_aLoadsMessageHoldsNoParagraphOfAnEarlierOne() {
            showPage(1, "Rechteckbalkon")
            calculate()
            var arranged = savedWith("Abschnitte", { lengths: "{ { 1500 1500 } }" })
            var edited = savedWith("Nutzlast", { liveLoad: "7" })
            page().acceptLoad(arranged)
            tryVerify(function() { return WidgetDialogs.shownMessage().text !== undefined }, 5000,
                      "the message of the loaded file's arrangement shows")
            var shown = WidgetDialogs.shownMessage()
            verify(shown.informativeText.indexOf("Abschnitte am Rand 4: 1500\u00a0mm + 1500\u00a0mm in der Datei") >= 0,
                   JSON.stringify(shown))
            verify(WidgetDialogs.press("OK"), "OK pressed")
            tryVerify(function() { return WidgetDialogs.shownMessage().text === undefined }, 5000,
                      "the message of the loaded file's arrangement closed")
            page().acceptLoad(edited)
            tryVerify(function() { return WidgetDialogs.shownMessage().text !== undefined }, 5000,
                      "the message of the loaded file shows")
            shown = WidgetDialogs.shownMessage()
            compare(shown.text, "Die Ergebnisse der Datei weichen von denen ab, die ihre Eingaben ergeben; die Seite zeigt die neu berechneten Ergebnisse.")
            compare(shown.informativeText, "")
            compare(shown.detailedText, "")
            verify(WidgetDialogs.press("OK"), "OK pressed")
            tryVerify(function() { return WidgetDialogs.shownMessage().text === undefined }, 5000,
                      "the message of the loaded file closed")
        }

        function test_4_resetGivesTheSettingsOfAFirstStart() {
            var firstId = AppSettings.user.id
            changeEverySetting()
            verify(JSON.stringify(settings()) !== JSON.stringify(firstStart), "the settings differ from a first start")
            showSettings()
            clickLink("resetAllLink")
            var question = dialogOf(page(), "resetAllDialog")
            tryVerify(function() { return question.visible }, 5000, "the question to reset all settings shows")
            verify(WidgetDialogs.press("OK"), "OK pressed")
            tryVerify(function() { return !question.visible }, 5000, "the question to reset all settings closed")
            var now = settings()
            compare(Object.keys(now), Object.keys(firstStart))
            for (var name in firstStart)
                compare(now[name], firstStart[name], name)
            verify(/^[0-9a-f]{32}$/.test(AppSettings.user.id), AppSettings.user.id)
            verify(AppSettings.user.id !== firstId, "a new user id drawn")
        }

        // Keys reach the window again once a widget dialog has gone.
        function activate() {
            window.requestActivate()
            tryVerify(function() { return window.active }, 5000, "the window active again")
        }

        // A box shown within the time: a message box of Qt's widgets, the
        // one the program shows (Qt Quick's own box takes Escape as a
        // rejection in any case).
        function widgetBoxShown() {
            tryVerify(function() { return WidgetDialogs.shownMessage().text !== undefined }, 10000,
                      "a widget message box")
        }

        function widgetBoxGone() {
            tryVerify(function() { return WidgetDialogs.shownMessage().text === undefined }, 5000,
                      "the widget message box closed")
        }

        // Waits until the calls that Qt.callLater holds now have run: they
        // run in the order they were queued. An answer's handlers run as its
        // box closes, and what they defer (a message, a dialog) goes through
        // Qt.callLater: once those calls have run, whatever the answer would
        // start has shown.
        function laterCallsRun() {
            var ran = false
            Qt.callLater(function() { ran = true })
            tryVerify(function() { return ran }, 5000, "the calls queued before this one ran")
        }

        // The intervals of boundary in a saved file's text.
        function savedIntervals(text, boundary) {
            var line = text.match(/^lengths +(.*)$/m)[1]
            return line.match(/\{[^{}]*\}/g)[boundary]
        }

        // Loads a loggia whose Rand 1/3 is arranged by hand and types a
        // length at which it still fits: the page asks whether to keep it.
        function askArrangement() {
            showPage(2, "Loggia")
            var file = folderUrl(StandardPaths.writableLocation(StandardPaths.HomeLocation) + "/Hand.loggia.qxt")
            verify(TestFiles.write(file, TestFiles.read(Qt.resolvedUrl("pages/data/loggia-6000x5000-v1.2.1.loggia.qxt"))),
                   "the 6000 x 5000 loggia of version 1.2.1 written")
            // This file is taken as it stands, without a message; the load
            // opens its message only once its own changes have settled, by
            // Qt.callLater, so the check follows the calls queued before it.
            page().acceptLoad(file)
            laterCallsRun()
            compare(WidgetDialogs.shownMessage().text, undefined, "no message after the load")
            compare(page().handArranged.slice().sort(), [0, 1])
            var arranged = page().connectorIntervalList[1]
            var lengths = []
            for (var i = 0; i < arranged.count; ++i)
                lengths.push(arranged.lengthOf(i))
            activate()
            typeInto(page().geometryBlock.lengthChoice, "2500,5")
            return { file: file, lengths: "{ " + lengths.join(" ") + " }" }
        }

        function arrangementKept(asked) {
            laterCallsRun()
            compare(WidgetDialogs.shownMessage(), {}, "asked again")
            compare(page().handArranged, [1])
            page().textFileIO.scramble = false
            page().acceptSave(asked.file)
            verify(!page().unsaved, "the page counts as saved")
            compare(savedIntervals(TestFiles.read(asked.file), 1), asked.lengths)
        }

        function askBeforeLoading() {
            showPage(1, "Rechteckbalkon")
            edit()
            clickToolBar("loadButton")
            return page().connectorSettings.fireProtection
        }

        function loadCancelled(fireProtection) {
            laterCallsRun()
            compare(WidgetDialogs.shownFolder(), "", "the load went on")
            verify(page().unsaved, "the page counts as unsaved")
            compare(page().connectorSettings.fireProtection, fireProtection)
        }

        function askToReplace() {
            showPage(1, "Rechteckbalkon")
            openDialog("saveButton")
            var folder = WidgetDialogs.shownFolder()
            var existing = folderUrl(folder + "/Haus.v3" + extension)
            verify(TestFiles.write(existing, "an earlier project"), "the earlier project written")
            verify(WidgetDialogs.typeAndAccept("Haus.v3"), "the file dialog took Haus.v3")
            return { folder: folder, existing: existing }
        }

        function notReplaced(asked) {
            tryVerify(function() { return WidgetDialogs.shownFolder() === asked.folder }, 5000, "shown again")
            compare(TestFiles.read(asked.existing), "an earlier project")
            verify(WidgetDialogs.cancel(), "the file dialog cancelled")
            dialogClosed()
            compare(TestFiles.read(asked.existing), "an earlier project")
        }

        function askToUpdate() {
            window.updater.url = ManifestServer.serve(manifest("3.1.0", "2.0.0"))
            UrlLog.clear()
            showSettings()
            clickLink("checkLink")
            updateCheckEnded(window.updater)
        }

        function nothingDownloaded() {
            laterCallsRun()
            compare(UrlLog.urls, [])
        }

        function askToResetAll() {
            AppSettings.user.name = "Erika Beispiel"
            showSettings()
            clickLink("resetAllLink")
        }

        function nothingReset() {
            compare(AppSettings.user.name, "Erika Beispiel")
        }

        function askToChangeTheLanguage() {
            openDrawer()
            var entry = named(window.overlay, "languageEntry")
            mouseClick(entry)
            var menu = null
            for (var i = 0; i < entry.data.length; ++i) {
                if (entry.data[i].objectName === "drawerLanguagesMenu")
                    menu = entry.data[i]
            }
            tryCompare(menu, "opened", true)
            for (i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).text === "Italiano")
                    mouseClick(menu.itemAt(i))
            }
            return AppSettings.language.name
        }

        function languageKept(language) {
            compare(AppSettings.language.name, language)
            toolBarItem("menuBar").menuDrawer.close()
            closedDrawer()
        }

        // Every question the program asks, with what shows that its answer
        // kept everything as it was.
        function test_4b_escapeOrTheCloseButtonKeepsEverything_data() {
            var questions = [
                { name: "keep the hand arrangement", ask: askArrangement, kept: arrangementKept },
                { name: "unsaved input before a load", ask: askBeforeLoading, kept: loadCancelled },
                { name: "replace a file", ask: askToReplace, kept: notReplaced },
                { name: "download an update", ask: askToUpdate, kept: nothingDownloaded },
                { name: "reset all settings", ask: askToResetAll, kept: nothingReset },
                { name: "change the language", ask: askToChangeTheLanguage, kept: languageKept }
            ]
            var rows = []
            questions.forEach(function(question) {
                ;["Escape", "close button"].forEach(function(way) {
                    rows.push({ tag: question.name + ", " + way, question: question, escape: way === "Escape" })
                })
            })
            return rows
        }

        function test_4b_escapeOrTheCloseButtonKeepsEverything(row) {
            var asked = row.question.ask()
            widgetBoxShown()
            verify(row.escape ? WidgetDialogs.pressEscape() : WidgetDialogs.closeWindow(),
                   "the dialog escaped or its window closed")
            widgetBoxGone()
            row.question.kept(asked)
        }

        // Ends the program, so it runs last.
        function test_5_everyObsoleteAnswerAsksAboutUnsavedInput() {
            showPage(1, "Rechteckbalkon")
            var balcony = page()
            var prompt = dialogOf(balcony, "unsavedDialog")
            var obsolete = null
            for (var i = 0; i < window.contentData.length; ++i) {
                if (window.contentData[i].objectName === "obsoleteDialog")
                    obsolete = window.contentData[i]
            }
            edit()
            window.updater.url = ManifestServer.serve(manifest("3.1.0", "3.1.0"))
            UrlLog.clear()
            showSettings()
            for (var answer = 1; answer <= 2; ++answer) {
                clickLink("checkLink")
                updateCheckEnded(window.updater)
                verify(obsolete.visible, "answer " + answer)
                verify(WidgetDialogs.press("OK"), "OK pressed")
                tryVerify(function() { return prompt.visible }, 5000, "answer " + answer)
                compare(UrlLog.urls.length, answer)
                if (answer === 1) {
                    prompt.click(StandardButton.Cancel)
                    tryVerify(function() { return !prompt.visible }, 5000, "the question about unsaved work closed")
                    verify(window.visible, "the window still open")
                    verify(balcony.unsaved, "the balcony page counts as unsaved")
                }
            }
            prompt.click(StandardButton.Discard)
            tryVerify(function() { return !window.visible }, 5000, "the window closed")
        }
    }
}
