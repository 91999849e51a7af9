import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/pages"
import "qrc:/components/design"

// The base page as a user reaches it through the menu bar: a rectangular
// balcony page on it saves, loads, keeps defaults, previews and prints. The
// dialogs' acceptance is called with the URL a user would choose.
Item {
    id: root

    width: 1000
    height: 700

    // The main window's menu bar, as far as a page calls it.
    QtObject {
        id: toolBar

        property int refreshes: 0

        function refresh() {
            ++refreshes
        }
    }

    Component {
        id: pageComponent
        FixtureModelPage {
            width: root.width
            height: root.height
        }
    }

    Component {
        id: loggiaComponent
        FixtureModelPage {
            basename: "loggia"
        }
    }

    Component {
        id: basePageComponent
        ModelPage {
            basename: "bare"
        }
    }

    Component {
        id: balconyPageComponent
        Rectangular {}
    }

    Component {
        id: reportComponent
        TestReport {}
    }

    // A page whose saves fail as the system refused them with the error
    // number of its text-file object.
    Component {
        id: failingSavePageComponent
        FixtureModelPage {
            function writeTextFile(fileUrl) {
                return false
            }

            textFileIO: FailingTextFileIO {}
        }
    }

    // A report whose print failed with the system's error number writeError.
    Component {
        id: failedReportComponent
        QtObject {
            property int writeError: 0
            property string failure: "the write failed"
            property int droppedBlocks: 0
        }
    }

    Component {
        id: intervalsComponent
        ConnectorIntervals {
            defaultRibHeight: 150
        }
    }

    Component {
        id: resultsComponent
        ConnectorResults {}
    }

    Component {
        id: containerComponent
        ConnectorIntervalsContainer {
            numBoundaries: 4
        }
    }

    Component {
        id: settingsComponent
        ConnectorSettings {
            profileDist: 150
            profileDistAlt: 130
            thickness: 80
        }
    }

    // One boundary's entry of a balcony page's result list.
    Component {
        id: entryComponent
        QtObject {
            property string name
            property bool active: true
            property int other: -1

            function record(text) {
                testCase.calls.push(name + " " + text)
            }
            function initialise(entry) { record("initialise " + entry.name) }
            function importData(settings, entry) { record("import " + settings.type + " " + entry.name) }
            function exportData() { record("export") }
        }
    }

    QtObject {
        id: connectorList

        function clear() {
            testCase.calls.push("clear list")
        }
    }

    TestCase {
        id: testCase

        readonly property string readFailure: "Die Datei konnte nicht gelesen werden. "
        readonly property string reportFailure: "Der Bericht konnte nicht in der Datei %1 geschrieben werden. "
        // A preview's file is the program's own: its message names the cache folder.
        readonly property string previewFailure: "Der Bericht konnte nicht im Ordner "
            + StandardPaths.writableLocation(StandardPaths.CacheLocation) + " geschrieben werden. "
        // The base name "modelPageFixture" scrambled.
        readonly property string defaultsName: ".fsvuyjGfhbQmfepn"
        property var calls: []

        name: "ModelPage"
        when: windowShown

        function homeUrl(name) {
            return StandardPaths.fileUrl(StandardPaths.HomeLocation, name)
        }

        function cacheUrl(name) {
            return StandardPaths.fileUrl(StandardPaths.CacheLocation, name)
        }

        function defaultsUrl() {
            return cacheUrl(defaultsName)
        }

        function fill(page, name, length, live) {
            page.project.name = name
            page.geometry.length1 = length
            page.geometry.width1 = length / 2
            page.loads.liveLoad = live
            page.loads.setBoundaryLoad(1, live + 1)
        }

        function compareInputs(page, name, length, live) {
            compare(page.project.name, name)
            compare(page.geometry.length1, length)
            compare(page.geometry.width1, length / 2)
            compare(page.loads.liveLoad, live)
            compare(page.loads.getBoundaryLoad(1), live + 1)
        }

        function newPage() {
            var page = createTemporaryObject(pageComponent, root)
            page.printCodes = []
            page.printedUrls = []
            page.reads = []
            return page
        }

        function savedFile(name, component) {
            var url = homeUrl(name)
            var writer = createTemporaryObject(component, root)
            fill(writer, "Gespeichert", 4800, 7)
            verify(writer.writeTextFile(url), writer.textFileIO.err())
            return url
        }

        function initTestCase() {
            Matomo.locked = true
        }

        function init() {
            toolBar.refreshes = 0
            calls = []
            UrlLog.clear()
            ConsoleLog.clear()
            AppSettings.io.scramble = true
            AppSettings.report.openAfterSave = true
        }

        function test_baseFunctionsReportTheirOmission() {
            var page = createTemporaryObject(basePageComponent, root)
            var lines = ["ModelPage writeTextFile not implemented by bare",
                         "ModelPage readTextFile not implemented by bare",
                         "ModelPage calculate not implemented by bare",
                         "ModelPage writePDFReport not implemented by bare",
                         "ModelPage refreshView not implemented by bare"]
            lines.forEach(function(line) { ExpectedMessages.critical(line) })
            ConsoleLog.clear()
            page.writeTextFile(homeUrl("bare.qxt"))
            page.readTextFile(homeUrl("bare.qxt"), true)
            page.calculate()
            compare(page.writePDFReport(homeUrl("bare.pdf")), false)
            page.refreshView()
            compare(ConsoleLog.lines, lines)
            verify(page.withTextFileIO && page.withCalculate && page.withReport && page.withSaveDefaults,
                   "the page offers file, calculation, report and defaults")
            compare(page.fileExtension, ".qxt")
        }

        function test_projectAndFileModeFollowThePageAndTheSettings() {
            var page = newPage()
            verify(!page.project.computed, "the project not calculated")
            page.computed = true
            verify(page.project.computed, "the project is calculated")
            verify(page.textFileIO.scramble, "the file scrambled")
            AppSettings.io.scramble = false
            verify(!page.textFileIO.scramble, "the file not scrambled")
        }

        function test_roundTripBringsTheInputsBack() {
            var page = newPage()
            var url = homeUrl("roundTrip.balcony.qxt")
            fill(page, "Haus A", 4200, 3)
            page.acceptSave(url)
            verify(!page.errorMessage.visible, "no error message")
            fill(page, "Haus B", 3000, 5)

            page.acceptLoad(url)

            compareInputs(page, "Haus A", 4200, 3)
            compare(page.reads, [true])
            compare(page.views, 1)
            verify(!page.errorMessage.visible, "no error message")
            verify(ConsoleLog.lines.indexOf("Success loading " + url) >= 0, ConsoleLog.lines.join("\n"))
            compare(toolBar.refreshes, 0)
        }

        function test_calculateRefreshesTheMenuBarOnce() {
            var page = newPage()
            var changes = createTemporaryObject(signalSpyComponent, root, { target: page })
            page.calculate()
            verify(page.computed, "the page is calculated")
            verify(page.project.computed, "the project is calculated")
            compare(changes.count, 1)
            compare(toolBar.refreshes, 1)
        }

        Component {
            id: signalSpyComponent
            SignalSpy {
                signalName: "dataChanged"
            }
        }

        function test_failedLoadChangesNothing_data() {
            return [
                { tag: "truncated", prepare: function() {
                    var url = savedFile("truncated.balcony.qxt", pageComponent)
                    verify(TestFiles.truncate(url, TestFiles.size(url) / 2), "the file cut in half")
                    return url
                }, reason: /^(Ihr fehlt der Eintrag|Der Wert des Eintrags) „\w+“/ },
                { tag: "loggia file", prepare: function() { return savedFile("loggia.balcony.qxt", loggiaComponent) },
                  reason: /^Sie wurde auf einer anderen Seite gespeichert \(Seitentyp „loggia“\)\.$/ },
                { tag: "missing file", prepare: function() {
                    var url = homeUrl("missing.balcony.qxt")
                    verify(TestFiles.remove(url), "the file removed")
                    return url
                }, reason: /^Sie lässt sich nicht öffnen\.$/ }
            ]
        }

        function test_failedLoadChangesNothing(data) {
            var url = data.prepare()
            var page = newPage()
            fill(page, "Haus C", 3600, 2)
            page.computed = true
            ConsoleLog.clear()

            page.acceptLoad(url)

            compareInputs(page, "Haus C", 3600, 2)
            verify(page.computed, "the page counts as calculated after the load")
            verify(page.project.computed, "the project counts as calculated after the load")
            compare(page.views, 0)
            compare(toolBar.refreshes, 0)
            verify(page.errorMessage.visible, "the error message shows")
            // The reason stands in the message itself, in the user's language.
            compare(page.errorMessage.message.slice(0, readFailure.length), readFailure)
            verify(data.reason.test(page.errorMessage.message.slice(readFailure.length)), page.errorMessage.message)
            verify(page.textFileIO.err().length > 0, "the reader tells its error")
            compare(page.errorMessage.detail, page.textFileIO.log() + page.textFileIO.err())
            verify(ConsoleLog.lines.indexOf("Failed loading " + url) >= 0, ConsoleLog.lines.join("\n"))
            verify(ConsoleLog.lines.join("\n").indexOf("Success loading") < 0, "the log tells of no successful load")
        }

        function test_saveIntoMissingFolderShowsItsMessage() {
            var page = newPage()
            var url = homeUrl("no such folder/house.balcony.qxt")
            page.acceptSave(url)
            verify(page.errorMessage.visible, "the error message shows")
            compare(page.errorMessage.message, "Das Projekt konnte nicht in der Datei %1 gespeichert werden. Der Ordner existiert nicht."
                    .arg(StandardPaths.localFile(url)))
            verify(page.errorMessage.detail.indexOf("failed to write") >= 0, page.errorMessage.detail)
        }

        function test_plainFileLoadsInItsMode() {
            AppSettings.io.scramble = false
            var page = newPage()
            var url = homeUrl("plain.balcony.qxt")
            fill(page, "Haus D", 2400, 1)
            page.acceptSave(url)
            fill(page, "Haus E", 2600, 2)
            page.acceptLoad(url)
            compareInputs(page, "Haus D", 2400, 1)
            verify(page.textFileIO.log().indexOf("(plain)\nsuccess\n") >= 0, page.textFileIO.log())
        }

        function test_withoutStoredDefaultsNothingChanges() {
            verify(TestFiles.remove(defaultsUrl()), "the defaults removed")
            var page = newPage()
            fill(page, "Haus F", 3100, 4)
            compare(page.loadDefaults(), 1)
            compareInputs(page, "Haus F", 3100, 4)
            compare(page.reads, [])
            compare(page.views, 0)
        }

        function test_defaultsComeBackWithoutResults() {
            verify(TestFiles.remove(defaultsUrl()), "the defaults removed")
            var page = newPage()
            fill(page, "Standard", 2800, 6)
            page.reactions.setX(0, [0, 1000])
            page.reactions.setQ(0, [12.5, 13.5])
            page.calculate()
            page.saveDefaults()
            verify(TestFiles.size(defaultsUrl()) > 0, "the defaults written")
            verify(!page.errorMessage.visible, "no error message")

            var fresh = newPage()
            verify(fresh.loadDefaults(), "the fresh page loaded the defaults")
            compareInputs(fresh, "Standard", 2800, 6)
            compare(fresh.reads, [false])
            verify(!fresh.computed, "the defaults open not calculated")
            compare(fresh.reactions.getQ(0), [])
        }

        function test_damagedDefaultsLeaveThePageAndKeepTheirMessage() {
            var page = newPage()
            fill(page, "Standard", 2800, 6)
            page.saveDefaults()
            verify(TestFiles.truncate(defaultsUrl(), 300), "the defaults cut short")
            fill(page, "Haus G", 3300, 8)
            ConsoleLog.clear()

            verify(!page.loadDefaults(), "cut defaults do not load")

            compareInputs(page, "Haus G", 3300, 8)
            compare(page.views, 0)
            compare(page.errorMessage.message, "Das Laden der Standard-Eingaben ist fehlgeschlagen.")
            compare(page.errorMessage.detail, page.textFileIO.log() + page.textFileIO.err())
            verify(!page.errorMessage.visible, "no error message")
            verify(ConsoleLog.lines.join("\n").indexOf("Failed loading " + defaultsUrl()) >= 0,
                   ConsoleLog.lines.join("\n"))
        }

        function previewNames() {
            var names = ["preview.pdf"]
            for (var i = 0; i < 9; ++i)
                names.push("preview" + i + ".pdf")
            return names.map(function(name) { return cacheUrl(name).toString() })
        }

        // A page not yet calculated calculates first and previews after the
        // window's next frame.
        function test_previewTriesTenNames() {
            var page = newPage()
            page.printCodes = [-1, -1, -1, -1, -1, -1, -1, -1, -1, 3]
            page.preview()
            tryCompare(page, "printedUrls", previewNames())
            compare(UrlLog.urls, [cacheUrl("preview8.pdf").toString()])
            verify(!page.errorMessage.visible, "no error message")
        }

        function test_previewThatNeverPrintsOpensNothing() {
            var page = newPage()
            page.printCodes = [-1, -1, -1, -1, -1, -1, -1, -1, -1, -1]
            page.preview()
            tryCompare(page, "printedUrls", previewNames())
            compare(UrlLog.urls, [])
            verify(page.errorMessage.visible, "the error message shows")
            compare(page.errorMessage.message, previewFailure + "Ist das Vorschau-PDF noch geöffnet?")
        }

        // The message with the file it names.
        function withFile(message, url) {
            return message.indexOf("%1") >= 0 ? message.arg(StandardPaths.localFile(url)) : message
        }

        function test_reportStatus_data() {
            return [
                { tag: "not writable", code: -2, file: "no such folder/status.pdf", result: false,
                  message: reportFailure + "Der Ordner existiert nicht." },
                { tag: "painting failed", code: -1, file: "status.pdf", result: false,
                  message: reportFailure + "Die Datei konnte nicht vollständig geschrieben werden. Ist der Datenträger voll oder die Datei in einem anderen Programm geöffnet?" },
                { tag: "incomplete", code: -3, file: "status.pdf", result: false,
                  message: reportFailure + "Ein interner Fehler ist aufgetreten." },
                { tag: "no pages", code: 0, file: "status.pdf", result: true, message: "" },
                { tag: "pages", code: 4, file: "status.pdf", result: true, message: "" },
                { tag: "unknown failure", code: -4, file: "status.pdf", result: false, message: "" }
            ]
        }

        function test_reportStatus(data) {
            var page = newPage()
            var url = homeUrl(data.file)
            compare(page.checkReportStatus(data.code, url, false), data.result)
            compare(page.errorMessage.message, withFile(data.message, url))
            compare(page.errorMessage.visible, data.message !== "")
        }

        // A save, a print and a preview that the system refused name the
        // cause by its error number, all in the same words. A preview refused
        // so fails under any name: it is tried once.
        function test_writeFailuresNameTheCauseTheSystemGave_data() {
            var fullDisk = "Der Datenträger ist voll."
            var noPermission = "Sie besitzen keine Schreibrechte."
            var noFile = "Unter ihrem Namen, oder unter dem ihrer Zwischendatei mit der Endung „.part“, steht keine gewöhnliche Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein Socket."
            var tooManyFiles = "Es sind zu viele Dateien geöffnet."
            var causes = [
                { error: "ENOSPC", cause: fullDisk },
                { error: "EDQUOT", cause: fullDisk },
                { error: "EFBIG", cause: "Die Datei überschreitet die Dateigröße, die das System zulässt." },
                { error: "EACCES", cause: noPermission },
                { error: "EPERM", cause: noPermission },
                { error: "EISDIR", cause: noFile },
                { error: "ENXIO", cause: noFile },
                { error: "EROFS", cause: "Der Datenträger ist schreibgeschützt." },
                { error: "ENAMETOOLONG", cause: "Der Name der Datei oder ihr Pfad ist zu lang." },
                { error: "EMFILE", cause: tooManyFiles },
                { error: "ENFILE", cause: tooManyFiles },
                { error: "ETXTBSY", cause: "Die Datei ist ein Programm, das gerade ausgeführt wird." },
                { error: "ENOTDIR", cause: "Ein Teil des Pfades ist eine Datei, kein Ordner." },
                { error: "ELOOP", cause: "Der Pfad führt über Verknüpfungen im Kreis oder über zu viele Verknüpfungen." },
                { error: "EIO", cause: "Die Datei konnte nicht vollständig geschrieben werden. Ist der Datenträger voll oder die Datei in einem anderen Programm geöffnet?" }
            ]
            var writes = [
                { name: "save", file: "refused.balcony.qxt",
                  message: "Das Projekt konnte nicht in der Datei %1 gespeichert werden. " },
                { name: "print", file: "refused.pdf", message: reportFailure },
                { name: "preview", file: "preview.pdf", message: previewFailure }
            ]
            var rows = []
            writes.forEach(function(write) {
                causes.forEach(function(cause) {
                    rows.push({ tag: write.name + ", " + cause.error, write: write.name, error: cause.error,
                                file: write.file, message: write.message + cause.cause })
                })
            })
            return rows
        }

        function test_writeFailuresNameTheCauseTheSystemGave(data) {
            var number = TestFiles.errorNumber(data.error)
            verify(number > 0, data.error)
            var page
            var url
            if (data.write === "save") {
                page = createTemporaryObject(failingSavePageComponent, root)
                page.textFileIO.errorNumber = number
                url = homeUrl(data.file)
                page.acceptSave(url)
            } else {
                page = newPage()
                page.pdfReport = createTemporaryObject(failedReportComponent, root, { writeError: number })
                if (data.write === "print") {
                    url = homeUrl(data.file)
                    page.printCodes = [-1]
                    page.acceptPrint(url)
                } else {
                    url = cacheUrl(data.file)
                    page.printCodes = [-1, -1, -1, -1, -1, -1, -1, -1, -1, -1]
                    page.preview()
                    tryVerify(function() { return page.errorMessage.visible }, 5000, "the error message shows")
                    compare(page.printedUrls, [url.toString()])
                }
            }
            verify(page.errorMessage.visible, "the error message shows")
            compare(page.errorMessage.message, withFile(data.message, url))
            compare(UrlLog.urls, [])
        }

        // A folder that could not be made, as the system answered its making: by that cause;
        // a missing folder only where the system gave none.
        function test_aMissingFolderIsNamedByTheSystemsCause_data() {
            return [
                { tag: "EROFS", error: "EROFS", cause: "Der Datenträger ist schreibgeschützt." },
                { tag: "ENOSPC", error: "ENOSPC", cause: "Der Datenträger ist voll." },
                { tag: "ENOTDIR", error: "ENOTDIR", cause: "Ein Teil des Pfades ist eine Datei, kein Ordner." },
                { tag: "ENOENT", error: "ENOENT", cause: "Der Ordner existiert nicht." },
                { tag: "no number", error: "", cause: "Der Ordner existiert nicht." }
            ]
        }

        function test_aMissingFolderIsNamedByTheSystemsCause(data) {
            var page = newPage()
            compare(page.writeCause_(homeUrl("no such folder/preview.pdf"), TestFiles.errorNumber(data.error)),
                    data.cause)
        }

        // The report's own codes, through its print slot.
        function test_printWithTheReport_data() {
            return [
                { tag: "printed", pages: 2, complete: true, file: "report.pdf", opened: true, message: "" },
                { tag: "missing folder", pages: 2, complete: true, file: "no such folder/report.pdf", opened: false,
                  message: reportFailure + "Der Ordner existiert nicht.", title: "Fehler" },
                { tag: "incomplete", pages: 2, complete: false, file: "report.pdf", opened: false,
                  message: reportFailure + "Ein interner Fehler ist aufgetreten.", title: "Fehler" },
                { tag: "longer than nine pages", pages: 12, complete: true, file: "report.pdf", opened: true,
                  message: "Der Bericht ist länger als neun Seiten; nicht alle Inhalte wurden gedruckt.",
                  title: "Warnung" }
            ]
        }

        function test_printWithTheReport(data) {
            var page = newPage()
            var url = homeUrl(data.file)
            verify(TestFiles.remove(url), "the file removed")
            page.pdfReport = createTemporaryObject(reportComponent, root, { pages: data.pages, complete: data.complete })

            page.acceptPrint(url)

            compare(page.errorMessage.message, withFile(data.message, url))
            compare(page.errorMessage.visible, data.message !== "")
            if (data.title !== undefined)
                compare(page.errorMessage.title, data.title)
            compare(UrlLog.urls, data.opened ? [url.toString()] : [])
            compare(TestFiles.size(url) > 0, data.opened)
        }

        function test_printedReportStaysClosedWithoutTheSetting() {
            AppSettings.report.openAfterSave = false
            var page = newPage()
            var url = homeUrl("closed.pdf")
            page.pdfReport = createTemporaryObject(reportComponent, root)
            page.acceptPrint(url)
            verify(TestFiles.size(url) > 0, "the file written")
            compare(UrlLog.urls, [])
        }

        function test_longPreviewOpensAndTellsWhatIsMissing() {
            var page = newPage()
            page.pdfReport = createTemporaryObject(reportComponent, root, { pages: 12 })
            page.preview()
            tryCompare(UrlLog, "urls", [cacheUrl("preview.pdf").toString()])
            verify(page.errorMessage.visible, "the error message shows")
            compare(page.errorMessage.message,
                    "Der Bericht ist länger als neun Seiten; nicht alle Inhalte wurden gedruckt.")
            compare(page.errorMessage.title, "Warnung")
        }

        // A preview past the system's file-size limit, as on a full disk: the
        // system refused the write with its error number, which a new name
        // cannot change. One attempt, and the cause; the program's own file
        // is not named, its folder is.
        function test_aPreviewTheSystemRefusedIsTriedOnceAndSaysWhy() {
            var page = newPage()
            page.pdfReport = createTemporaryObject(reportComponent, root)
            TestFiles.limitFileSizes(2000)
            page.preview()
            tryVerify(function() { return page.errorMessage.visible }, 5000, "the error message shows")
            TestFiles.limitFileSizes(-1)
            compare(page.printedUrls, [cacheUrl("preview.pdf").toString()])
            compare(page.errorMessage.message,
                    previewFailure + "Die Datei überschreitet die Dateigröße, die das System zulässt.")
            compare(UrlLog.urls, [])
        }

        function dialog(page, name) {
            for (var i = 0; i < page.contentData.length; ++i) {
                if (page.contentData[i].objectName === name)
                    return page.contentData[i]
            }
            return null
        }

        function test_dialogsOfferThePagesFiles() {
            var page = newPage()
            compare(page.fileExtension, ".balcony.qxt")
            var load = dialog(page, "fileDialogLoad")
            var save = dialog(page, "fileDialogSave")
            var pdf = dialog(page, "fileDialogPDF")
            compare(load.nameFilters, ["ZEB Quadrella-Dateien (*.balcony.qxt)"])
            compare(save.nameFilters, ["ZEB Quadrella-Dateien (*.balcony.qxt)"])
            compare(pdf.nameFilters, ["PDF-Dateien (*.pdf)"])
            verify(load.selectExisting, "the load dialog opens an existing file")
            verify(!save.selectExisting, "the save dialog names a new file")
            verify(!pdf.selectExisting, "the PDF dialog names a new file")
            var choosers = [load, save, pdf]
            for (var i = 0; i < choosers.length; ++i)
                compare(choosers[i].folder.toString(), load.shortcuts.home.toString())
        }

        function test_captureSavesThePageInTheWorkingDirectory() {
            var page = newPage()
            var file = StandardPaths.workingDirUrl("modelPageFixture.png")
            verify(TestFiles.remove(file), "the screenshot file removed")
            page.capture()
            tryVerify(function() { return TestFiles.size(file) > 0 }, 5000, "the screenshot file written")
        }

        function entries(names) {
            return names.map(function(name) { return createTemporaryObject(entryComponent, root, { name: name }) })
        }

        // A loggia's lists: held along boundaries 0, 1 and 3, where 3 repeats 1; 2 is the free edge.
        function loggiaLists(container) {
            var lengths = [3000, 1500, 2400, 2000]
            var lists = []
            for (var i = 0; i < 4; ++i) {
                lists.push(createTemporaryObject(intervalsComponent, root, {
                    boundaryID: i, boundaryLength: lengths[i], active: i !== 2, other: i === 3 ? 1 : -1,
                    connectorIntervalsContainer: container }))
            }
            return lists
        }

        function rows(list) {
            var all = []
            for (var i = 0; i < list.num(); ++i)
                all.push([list.typeOf(i), list.lengthOf(i)])
            return all
        }

        function test_automaticIntervalsThenCopiesThenClearsTheList() {
            var page = createTemporaryObject(balconyPageComponent, root)
            var intervals = loggiaLists(null)
            intervals[2].initialise([2400], ["FREE"], [false], [0])

            page.automaticConnectorIntervals(intervals, createTemporaryObject(settingsComponent, root), connectorList)

            compare(rows(intervals[0]), [["MV", 1000], ["MV", 1000], ["MV", 1000]])
            compare(rows(intervals[1]), [["MV", 1000], ["MV", 500]])
            compare(rows(intervals[2]), [["FREE", 2400]])
            compare(rows(intervals[3]), rows(intervals[1]))
            compare(calls, ["clear list"])
        }

        function test_intervalsTravelThroughTheContainer() {
            var page = createTemporaryObject(balconyPageComponent, root)
            var container = createTemporaryObject(containerComponent, root)
            var intervals = loggiaLists(container)
            var settings = createTemporaryObject(settingsComponent, root)
            page.automaticConnectorIntervals(intervals, settings, connectorList)

            page.exportConnectorIntervals(intervals)

            compare(container.getLengths(0), [1000, 1000, 1000])
            compare(container.getTypes(3), ["MV", "MV"])
            compare(container.getLengths(2), [])
            intervals.forEach(function(list) { list.clear() })
            page.importConnectorIntervals(intervals)
            compare(rows(intervals[0]), [["MV", 1000], ["MV", 1000], ["MV", 1000]])
            compare(rows(intervals[3]), [["MV", 1000], ["MV", 500]])
            compare(intervals[2].num(), 0)

            var results = []
            for (var i = 0; i < 4; ++i)
                results.push(createTemporaryObject(resultsComponent, root, { boundaryID: i, active: i !== 2 }))
            page.initializeResultList(intervals, results)
            compare(results[0].ribNumbers.length, 3)
            compare(results[1].ribNumbers.length, 2)
            compare(results[2].ribNumbers, [])
        }

        function test_cloneOfAMissingEntryIsReported() {
            var page = createTemporaryObject(balconyPageComponent, root)
            var intervals = loggiaLists(null).slice(0, 2)
            intervals[0].initialise([3000], ["FREE"], [false], [0])
            intervals[0].other = 5
            var line = "BalconyPageBase cloneConnectorIntervals connector interval 5 not defined"
            ExpectedMessages.critical(line)
            ConsoleLog.clear()
            page.cloneConnectorIntervals(intervals)
            compare(rows(intervals[0]), [["FREE", 3000]])
            compare(ConsoleLog.lines, [line])
        }

        function test_listHelpersVisitActiveEntries_data() {
            return [
                { tag: "initialise results", call: function(page, i, r) { page.initializeResultList(i, r) },
                  calls: ["r0 initialise i0", "r2 initialise i2"] },
                { tag: "import results", call: function(page, i, r) { page.importConnectorResults(i, r, page.connectorSettings) },
                  calls: ["r0 import D i0", "r1 import D i1"] },
                { tag: "export results", call: function(page, i, r) { page.exportConnectorResults(r) },
                  calls: ["r0 export", "r1 export"] }
            ]
        }

        // Interval entry 1 and result entry 2 are inactive; the result entries
        // record what the page asks of them.
        function test_listHelpersVisitActiveEntries(data) {
            var page = createTemporaryObject(balconyPageComponent, root)
            page.connectorSettings.type = "D"
            var intervals = entries(["i0", "i1", "i2"])
            var results = entries(["r0", "r1", "r2"])
            intervals[1].active = false
            results[2].active = false
            data.call(page, intervals, results)
            compare(calls, data.calls)
        }
    }
}
