import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../components/dialogs"
import "../settings"
import "../js/results.js" as Results
import "../js/string.js" as StringLib
import "../js/timer.js" as Timer

// The base of every page with a calculation: project files, the page's stored
// default inputs, report preview and print, and screenshot. A concrete page
// sets basename, fileExtension and name and implements writeTextFile, readTextFile,
// calculate, writePDFReport and refreshView. The page's inputs change only
// through a load that succeeded: after a failed one it shows why and leaves
// everything, computed included, as it was.
CustomPage {
    id: root

    property string fileExtension: SettingsCustomer.fileExtension
    property bool computed: false
    property bool calculationFailed: false
    property Project project: Project {
        computed: root.computed
    }
    property Material material: Material {}
    property TextFileIO textFileIO: TextFileIO {
        scramble: AppSettings.io.scramble
    }
    // The report that writePDFReport prints through. When a page sets it, a
    // print that had to leave content out tells the user so.
    property QtObject pdfReport: null
    // An input was edited since the last save or load. Calculating, printing
    // or a language change is no edit.
    property bool unsaved: false
    // What waits for the save dialog: it runs once the input is saved.
    property var afterSave_: null
    // The project file the page was last loaded from or saved to, which
    // the save dialog proposes.
    property url projectFile_

    signal dataChanged()

    function writeTextFile(fileUrl) {
        console.error("ModelPage", "writeTextFile", "not implemented by", basename)
    }

    function readTextFile(fileUrl, withResults) {
        console.error("ModelPage", "readTextFile", "not implemented by", basename)
    }

    function calculate() {
        console.error("ModelPage", "calculate", "not implemented by", basename)
    }

    function writePDFReport(fileUrl) {
        console.error("ModelPage", "writePDFReport", "not implemented by", basename)
        return false
    }

    function refreshView() {
        console.error("ModelPage", "refreshView", "not implemented by", basename)
    }

    // The message first: a new message clears the detail. The kind
    // ("information", "warning" or "error") titles the message; an error
    // unless given.
    function setError(message, detail, kind) {
        errorMessage.message = message
        errorMessage.detail = detail
        errorMessage.kind = kind === undefined ? "error" : kind
    }

    function ioDetail_() {
        return textFileIO.log() + textFileIO.err()
    }

    function defaultsName_() {
        return StringLib.scramble(basename)
    }

    function defaultsUrl_() {
        return Qt.resolvedUrl(StandardPaths.fileUrl(StandardPaths.CacheLocation, defaultsName_()))
    }

    function localPath_(fileUrl) {
        return StandardPaths.localFile(fileUrl)
    }

    // Why nothing, or not all, could be written to fileUrl: what the system
    // answered the write, or the making of its folder, with (writeError, its
    // error number); a missing folder where that number says nothing more.
    function writeCause_(fileUrl, writeError) {
        if (StandardPaths.leadsNowhere(fileUrl))
            return qsTr("Die Datei ist eine Verknüpfung auf eine Datei, die es nicht gibt.")
        var cause = StandardPaths.writeCause(writeError)
        if (cause === StandardPaths.OtherCause && !StandardPaths.folderExists(fileUrl))
            return qsTr("Der Ordner existiert nicht.")
        switch (cause) {
        case StandardPaths.NoPermission:
            return qsTr("Sie besitzen keine Schreibrechte.")
        case StandardPaths.DiskFull:
            return qsTr("Der Datenträger ist voll.")
        case StandardPaths.NotARegularFile:
            return qsTr("Unter ihrem Namen, oder unter dem ihrer Zwischendatei mit der Endung „.part“, steht keine gewöhnliche Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein Socket.")
        case StandardPaths.FileTooLarge:
            return qsTr("Die Datei überschreitet die Dateigröße, die das System zulässt.")
        case StandardPaths.ReadOnlyFileSystem:
            return qsTr("Der Datenträger ist schreibgeschützt.")
        case StandardPaths.NameTooLong:
            return qsTr("Der Name der Datei oder ihr Pfad ist zu lang.")
        case StandardPaths.TooManyOpenFiles:
            return qsTr("Es sind zu viele Dateien geöffnet.")
        case StandardPaths.RunningProgram:
            return qsTr("Die Datei ist ein Programm, das gerade ausgeführt wird.")
        case StandardPaths.PathThroughFile:
            return qsTr("Ein Teil des Pfades ist eine Datei, kein Ordner.")
        case StandardPaths.LinkLoop:
            return qsTr("Der Pfad führt über Verknüpfungen im Kreis oder über zu viele Verknüpfungen.")
        default:
            return qsTr("Die Datei konnte nicht vollständig geschrieben werden. Ist der Datenträger voll oder die Datei in einem anderen Programm geöffnet?")
        }
    }

    // False when writing the defaults failed, or making the cache folder for
    // them; the error message then says why, and opens unless quiet. It names
    // the folder: the file's name is the program's own.
    function saveDefaults(quiet) {
        var url = defaultsUrl_()
        var folderError = StandardPaths.makeLocation(StandardPaths.CacheLocation)
        if (folderError === 0 && writeTextFile(url))
            return true
        setError(qsTr("Die Standard-Eingaben konnten nicht im Ordner %1 gespeichert werden.")
                 .arg(StandardPaths.writableLocation(StandardPaths.CacheLocation))
                 + " " + writeCause_(url, folderError || textFileIO.writeError()), folderError ? "" : ioDetail_())
        if (!quiet)
            errorMessage.open()
        console.log("Failed saving", url, errorMessage.message, errorMessage.detail)
        return false
    }

    // Reads a file while the inputs note the values of it that they could
    // not take as they stood: whether it was read, those changes, whether it
    // opened with a result and that result as the report prints it, under
    // the inputs the page uses once the reading has settled.
    function readNoting_(fileUrl, withResults) {
        var loaded = false
        var changes = []
        var withResult = false
        var stored = null
        LoadAdjustments.begin(root)
        try {
            loaded = readTextFile(fileUrl, withResults)
            withResult = loaded && withResults && computed
            stored = withResult ? printedResults() : null
        } finally {
            changes = LoadAdjustments.finish()
        }
        if (withResult)
            stored = settledResults(stored)
        return { loaded: loaded, changes: loaded ? changes : [], computed: withResult, results: stored,
                 tolerance: withResult ? resultsTolerance() : 0 }
    }

    // The page's input now differs from the file where a value was changed.
    // A file's result belongs to the inputs it was calculated with, which an
    // older version of the program or an edit of the file may have changed:
    // the page calculates what its inputs now give, and says so where that
    // differs from the file's.
    function loaded_(read) {
        unsaved = read.changes.length > 0
        var notes = read.computed ? recalculated_(read) : []
        unsaved = unsaved || read.changes.length > 0
        if (read.changes.length > 0 || notes.length > 0)
            adjustmentsMessage.tell(read.changes, notes)
    }

    // The sentences the load adds about its calculation: why it failed, or
    // that its result is not the file's, and what the calculation said. A
    // result other than the file's is input the file does not hold yet.
    function recalculated_(read) {
        var stored = read.results
        errorMessage.message = ""
        computed = false
        read.changes = read.changes.concat(recalculate(stored) || [])
        // The load's message tells what the calculation said: one window.
        var said = errorMessage.visible ? errorMessage.message : ""
        errorMessage.close()
        if (!computed)
            return [qsTr("Die Eingaben der Datei lassen sich nicht berechnen: Die Seite ist nicht berechnet."), said]
        var notes = []
        if (!sameResults(printedResults(), stored, read.tolerance)) {
            unsaved = true
            notes.push(qsTr("Die Ergebnisse der Datei weichen von denen ab, die ihre Eingaben ergeben; die Seite zeigt die neu berechneten Ergebnisse."))
        }
        if (said !== "")
            notes.push(said)
        return notes
    }

    // The calculation of a loaded file whose result was stored, as
    // printedResults gave it; a page that keeps a choice among the results
    // keeps the file's. Returns the changes to name as the file's values
    // the page could not keep, in the form of LoadAdjustments' lines.
    function recalculate(stored) {
        calculate()
        return []
    }

    // The results as the report prints them: rows of texts and numbers, each
    // page its own. sameResults compares two of them.
    function printedResults() {
        return []
    }

    // The result a file opened with, stored as printedResults gave it while
    // the file was read, as it shows once the values the page could not take
    // as they stood have settled. A page whose results show through inputs
    // beside them shows them again.
    function settledResults(stored) {
        return stored
    }

    // How closely the results read from the last file keep their
    // calculation: a billionth, far above the round-off in which a
    // recalculation may differ.
    function resultsTolerance() {
        return 1e-9
    }

    // Whether two results print alike (results.js), within tolerance; the
    // page's resultsTolerance unless given.
    function sameResults(a, b, tolerance) {
        return Results.same(a, b, tolerance === undefined ? resultsTolerance() : tolerance)
    }

    function printedRows(model) {
        return Results.printedRows(model)
    }

    // 1 when no defaults are stored. A failed load keeps its message for the
    // menu bar, which then replaces the defaults, and opens nothing.
    function loadDefaults() {
        if (!StandardPaths.exists(StandardPaths.CacheLocation, defaultsName_())) {
            console.log("No defaults stored for", basename)
            return 1
        }
        var url = defaultsUrl_()
        var read = readNoting_(url, false)
        if (!read.loaded) {
            setError(qsTr("Das Laden der Standard-Eingaben ist fehlgeschlagen."), ioDetail_())
            console.log("Failed loading", url, errorMessage.message, errorMessage.detail)
            return false
        }
        loaded_(read)
        return true
    }

    // A calculation without any load does nothing; the user hears why.
    function reportNothingToDesign() {
        setError(qsTr("Es gibt nichts zu bemessen: Auf den Anschluss wirkt keine Last."), "", "information")
        errorMessage.open()
        Matomo.sendEvent("Analysis", name, "no load")
    }

    // The concrete pages call it from the handlers of their inputs.
    function inputEdited() {
        unsaved = true
    }

    // Runs proceed, which replaces or closes the page's input, once unsaved
    // input is saved or the user gave it up; a cancelled question or save
    // leaves everything as it is. Given up, the input counts as unsaved until
    // proceed has replaced it.
    function afterUnsavedWork(proceed) {
        if (!unsaved) {
            proceed()
            return
        }
        unsavedDialog.ask(typeof name === "string" ? name : basename, proceed)
    }

    function loadFile() {
        afterUnsavedWork(function() {
            loadDialog.open()
            Matomo.sendEvent("IO", "load file")
        })
    }

    function saveFile() {
        afterSave_ = null
        saveDialog.open()
        Matomo.sendEvent("IO", "save file")
    }

    // A report prints the inputs beside their own results: a page whose
    // inputs changed since its calculation calculates first, and prints
    // nothing when that fails; the calculation has said why.
    function calculated_() {
        if (!computed)
            calculate()
        return computed
    }

    function printToFile() {
        if (!calculated_())
            return
        pdfDialog.open()
        Matomo.sendEvent("IO", "print report")
    }

    // Why the last load failed, as a sentence that names the file's key.
    function readCause_() {
        var key = textFileIO.failureKey()
        switch (textFileIO.failure()) {
        case TextFileIO.NotOpened:
            return qsTr("Sie lässt sich nicht öffnen.")
        case TextFileIO.NotAProjectFile:
            return qsTr("Sie ist keine Projektdatei.")
        case TextFileIO.WrongPageType:
            return qsTr("Sie wurde auf einer anderen Seite gespeichert (Seitentyp „%1“).").arg(key)
        case TextFileIO.MissingKey:
            return qsTr("Ihr fehlt der Eintrag „%1“.").arg(key)
        case TextFileIO.UnreadableKey:
            return qsTr("Der Wert des Eintrags „%1“ hat nicht die erwartete Form.").arg(key)
        case TextFileIO.FreeBoundary:
            return qsTr("Der Eintrag „%1“ legt Anschlüsse an einen Rand, der auf dieser Seite frei ist und keine Anschlüsse trägt.").arg(key)
        case TextFileIO.NoLength:
            return qsTr("Der Eintrag „%1“ enthält eine Länge, die kein Abschnitt haben kann: eine negative, oder 0 für einen Anschluss.").arg(key)
        case TextFileIO.RefusedValue:
            return key !== "" ? qsTr("Der Wert des Eintrags „%1“ liegt außerhalb des Bereichs, den das Programm verarbeiten kann.").arg(key)
                              : qsTr("Ihre Werte passen nicht zueinander.")
        default:
            return qsTr("Ihre Werte passen nicht zueinander.")
        }
    }

    // What the load dialog does with the file the user chose.
    function acceptLoad(fileUrl) {
        var read = readNoting_(fileUrl, true)
        if (read.loaded) {
            projectFile_ = fileUrl
            loaded_(read)
            // Once the page has taken the file and calculated it.
            console.log("Success loading", fileUrl)
            return
        }
        setError(qsTr("Die Datei konnte nicht gelesen werden. ") + readCause_(), ioDetail_())
        errorMessage.open()
        Matomo.sendException("Load", errorMessage.message)
        console.log("Failed loading", fileUrl)
    }

    // What the save dialog does with the file the user chose.
    function acceptSave(fileUrl) {
        var next = afterSave_
        afterSave_ = null
        if (writeTextFile(fileUrl)) {
            unsaved = false
            projectFile_ = fileUrl
            if (next)
                next()
            return
        }
        setError(qsTr("Das Projekt konnte nicht in der Datei %1 gespeichert werden.").arg(localPath_(fileUrl))
                  + " " + writeCause_(fileUrl, textFileIO.writeError()), ioDetail_())
        errorMessage.open()
        Matomo.sendException("Save", errorMessage.message, 0)
    }

    // What the PDF dialog does with the file the user chose.
    function acceptPrint(fileUrl) {
        if (report(fileUrl) && AppSettings.report.openAfterSave)
            openReport_(fileUrl)
    }

    // False, with a message, when no program could be started to show it.
    function openReport_(fileUrl) {
        if (Qt.openUrlExternally(fileUrl))
            return true
        setError(qsTr("Der Bericht wurde in der Datei %1 gespeichert, aber es konnte kein Programm zum Anzeigen von PDF-Dateien gestartet werden.")
                  .arg(localPath_(fileUrl)), "", "warning")
        errorMessage.open()
        return false
    }

    // Whether the drawings the report prints can paint now.
    function readyToPrint() {
        return true
    }

    // Runs action after the window's next frame, once the page is ready to
    // print; a page that is not after many frames prints as it is.
    function whenReadyToPrint_(action) {
        var window = root.Window.window
        if (!window) {
            action()
            return
        }
        var frames = 0
        function framed() {
            if (!readyToPrint() && ++frames < 50) {
                window.update()
                return
            }
            window.frameSwapped.disconnect(framed)
            action()
        }
        window.frameSwapped.connect(framed)
        window.update()
    }

    // The drawings that the report prints repaint in the frame after a
    // calculation: a preview that had to calculate first waits for it.
    function preview() {
        if (computed) {
            previewNow_()
            return
        }
        calculate()
        if (computed)
            whenReadyToPrint_(previewNow_)
    }

    // A viewer may still hold the last preview, which makes the print fail
    // with -1 and no error number of the system; each retry takes a name of
    // its own. A write that the system refused with a number (a full disk)
    // fails under any name: it is not tried again.
    function previewNow_() {
        var start = Timer.current()
        var base = StandardPaths.fileUrl(StandardPaths.CacheLocation, "preview").toString()
        var url = base + ".pdf"
        var folderError = StandardPaths.makeLocation(StandardPaths.CacheLocation)
        if (folderError !== 0) {
            previewFolderFailure_(folderError, url)
            return
        }
        var exitCode = writePDFReport(url)
        for (var i = 0; i < 9 && exitCode === -1 && writeError_() === 0; ++i) {
            url = base + i + ".pdf"
            exitCode = writePDFReport(url)
        }
        if (checkReportStatus(exitCode, url, true) && openReport_(url))
            Matomo.sendExternalPageView("preview.pdf")
        else
            Matomo.sendEvent("Preview", "View", "failed")
        Matomo.sendTiming("Preview", "View", Timer.measure(start))
    }

    function report(fileUrl) {
        return checkReportStatus(writePDFReport(fileUrl), fileUrl, false)
    }

    // The system's error number of the last print's write, 0 without one.
    function writeError_() {
        return pdfReport ? pdfReport.writeError : 0
    }

    // Why the print into fileUrl failed with exitCode (-1 to -3): by the
    // system's error number where the write had one; a preview that could
    // not be painted without one may be held by a viewer.
    function reportCause_(exitCode, fileUrl, isPreview) {
        if (exitCode === -3)
            return qsTr("Ein interner Fehler ist aufgetreten.")
        if (exitCode === -1 && isPreview && writeError_() === 0)
            return qsTr("Ist das Vorschau-PDF noch geöffnet?")
        return writeCause_(fileUrl, writeError_())
    }

    // A preview's file is the program's own, in the cache folder, which the
    // user never chose and does not see: a failed preview names that folder.
    function previewFailure_() {
        return qsTr("Der Bericht konnte nicht im Ordner %1 geschrieben werden.")
            .arg(StandardPaths.writableLocation(StandardPaths.CacheLocation))
    }

    // The cache folder for a preview could not be made: the system's cause.
    function previewFolderFailure_(folderError, fileUrl) {
        setError(previewFailure_() + " " + writeCause_(fileUrl, folderError), "")
        errorMessage.open()
        console.log(errorMessage.message)
        Matomo.sendEvent("Preview", "View", "failed")
    }

    function reportFailure_(exitCode, fileUrl, isPreview) {
        var failed = isPreview ? previewFailure_()
                               : qsTr("Der Bericht konnte nicht in der Datei %1 geschrieben werden.").arg(localPath_(fileUrl))
        setError(failed + " " + reportCause_(exitCode, fileUrl, isPreview), pdfReport ? pdfReport.failure : "")
        errorMessage.open()
        Matomo.sendException("Report", errorMessage.message, exitCode)
    }

    // A report is cut after nine pages, and says so on its last page; the
    // file is still worth opening.
    function reportDroppedContent_() {
        if (!pdfReport || pdfReport.droppedBlocks <= 0)
            return
        setError(qsTr("Der Bericht ist länger als neun Seiten; nicht alle Inhalte wurden gedruckt."), "", "warning")
        errorMessage.open()
        console.log(errorMessage.message)
    }

    // Tells the user why the print into fileUrl failed; true when it did not.
    function checkReportStatus(exitCode, fileUrl, isPreview) {
        if (exitCode >= -3 && exitCode <= -1)
            reportFailure_(exitCode, fileUrl, isPreview)
        if (exitCode < 0)
            console.log(errorMessage.message)
        else
            reportDroppedContent_()
        return exitCode >= 0
    }

    function capture() {
        if (!StandardPaths.exists(StandardPaths.HomeLocation)) {
            console.log("No home folder: no screenshot of", basename)
            return
        }
        var file = basename + ".png"
        grabToImage(function(result) {
            result.saveToFile(file)
        })
    }

    withTextFileIO: true
    withCalculate: true
    withReport: true
    withSaveDefaults: true

    // The blocks report their first values as they are made: setting up the
    // page is no edit of the user's.
    Component.onCompleted: Qt.callLater(function() { root.unsaved = false })

    // The menu bar's buttons follow computed.
    onDataChanged: {
        if (typeof toolBar !== "undefined")
            toolBar.refresh()
    }

    FileChooser {
        id: loadDialog
        objectName: "fileDialogLoad"

        folderKey: "projects"
        selectExisting: true
        fileExtension: root.fileExtension
        onChosen: root.acceptLoad(file)
    }

    FileChooser {
        id: saveDialog
        objectName: "fileDialogSave"

        folderKey: "projects"
        fileExtension: root.fileExtension
        proposedFile: root.projectFile_
        onChosen: root.acceptSave(file)
        onRejected: root.afterSave_ = null
    }

    UnsavedChangesDialog {
        id: unsavedDialog
        objectName: "unsavedDialog"
        owner: root

        onSaveRequested: {
            root.afterSave_ = next
            saveDialog.open()
        }
        // The input stays unsaved until what replaces or closes it has
        // happened: a cancelled file dialog leaves it as it was.
        onDiscarded: next()
    }

    // Names every value of a loaded file that the page changed: the field's
    // label, the value in the file and the value now used.
    LazyMessageDialog {
        id: adjustmentsMessage
        objectName: "adjustmentsMessage"
        owner: root

        // In one pass: a placeholder in a text of the file stays as it is.
        // A number and its unit never part at a line end.
        function line_(change) {
            var unit = change.unit !== "" ? "\u00a0" + change.unit : ""
            var parts = [change.label, StringLib.escaped(change.from) + unit, StringLib.escaped(change.to) + unit]
            return qsTr("%1: %2 in der Datei, jetzt %3").replace(/%([123])/g, function(placeholder, n) {
                return parts[n - 1]
            })
        }

        // Each kind of change under the heading that says what it is: values
        // beyond their limits or of no row, and values the page does not
        // offer or derives itself. The first heading present is the
        // message's text, a second one follows a blank line, bold as the
        // message box sets the first.
        function sections_(changes) {
            var kinds = [
                { heading: qsTr("Nicht alle Werte der Datei liegen im zulässigen Bereich oder in der Auswahl; die Seite verwendet stattdessen:"),
                  changes: changes.filter(function(change) { return !change.own }) },
                { heading: qsTr("Die Seite bietet einige Werte der Datei nicht an oder leitet sie aus anderen Eingaben ab; sie verwendet:"),
                  changes: changes.filter(function(change) { return change.own }) }
            ]
            return kinds.filter(function(kind) { return kind.changes.length > 0 })
        }

        // notes: plain sentences about the load's calculation.
        function tell(changes, notes) {
            var sections = sections_(changes)
            text = sections.length > 0 ? sections[0].heading : notes[0]
            var lines = []
            sections.forEach(function(section, i) {
                if (i > 0)
                    lines.push("<br/><b>" + section.heading + "</b>")
                lines = lines.concat(section.changes.map(line_))
            })
            var rest = changes.length > 0 ? notes : notes.slice(1)
            rest.forEach(function(note, i) {
                if (note !== "")
                    lines.push((i === 0 && lines.length > 0 ? "<br/>" : "") + StringLib.escaped(note))
            })
            informativeText = lines.join("<br/>")
            console.log("Values of the file changed on loading:", informativeText)
            // Once the load's own changes have settled: opened in their midst
            // the window showed only the top of its text.
            Qt.callLater(open)
        }

        title: qsTr("Laden")
        icon: StandardIcon.Information
        standardButtons: StandardButton.Ok
    }

    FileChooser {
        id: pdfDialog
        objectName: "fileDialogPDF"

        folderKey: "reports"
        fileExtension: ".pdf"
        nameFilters: [qsTr("PDF-Dateien (%1)").arg("*.pdf")]
        onChosen: root.acceptPrint(file)
    }
}
