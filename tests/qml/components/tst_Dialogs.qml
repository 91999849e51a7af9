import QtQuick 2.12
import QtQuick.Dialogs 1.3
import QtTest 1.2
import QuarixTest 1.0
import "qrc:/components/dialogs"

Item {
    id: root


    TestCase {
        name: "Dialogs"

        Component {
            id: errorComponent
            ErrorMessage {}
        }

        Component {
            id: chooserComponent
            FileChooser {}
        }

        function test_okLogsMessageAndDetail() {
            var dialog = createTemporaryObject(errorComponent, root)
            dialog.message = "Datei nicht lesbar"
            dialog.detail = "/tmp/x.krag.qxt"
            compare(dialog.title, "Fehler")
            ConsoleLog.clear()
            dialog.click(StandardButton.Ok)
            compare(ConsoleLog.lines, ["Error: Datei nicht lesbar detail: /tmp/x.krag.qxt"])
        }

        // A warning tells of a part left undone; the next message is an
        // error again unless it is a warning too.
        function test_warningHoldsForItsMessageOnly() {
            var dialog = createTemporaryObject(errorComponent, root)
            dialog.message = "Nicht alles gedruckt"
            dialog.kind = "warning"
            compare(dialog.title, "Warnung")
            dialog.message = "Datei nicht lesbar"
            compare(dialog.title, "Fehler")
        }

        function test_detailSetBeforeTheMessageIsLost() {
            var dialog = createTemporaryObject(errorComponent, root)
            dialog.detail = "lost"
            dialog.message = "Berechnung fehlgeschlagen"
            compare(dialog.detail, "")
            compare(dialog.detailedText, "")
            compare(dialog.text, "<p>Berechnung fehlgeschlagen</p>")
            ConsoleLog.clear()
            dialog.click(StandardButton.Ok)
            compare(ConsoleLog.lines, ["Error: Berechnung fehlgeschlagen detail: "])
        }

        // A message is plain text: a file name or a file's text in it shows
        // as it stands, line breaks kept, and never turns into markup.
        function test_theMessageShowsAsItStands() {
            var dialog = createTemporaryObject(errorComponent, root)
            dialog.message = "Datei '<img src=\"http://127.0.0.1:1/x.png\"><b>FETT</b> & Co.qxt'\nnicht gelesen"
            compare(dialog.text, "<p>Datei &apos;&lt;img src=&quot;http://127.0.0.1:1/x.png&quot;&gt;&lt;b&gt;FETT&lt;/b&gt;"
                                 + " &amp; Co.qxt&apos;<br/>nicht gelesen</p>")
        }

        // A message that is no error says so until the next message, which
        // is an error unless its caller says otherwise.
        function test_aNewMessageIsAnErrorAgain() {
            var dialog = createTemporaryObject(errorComponent, root)
            dialog.message = "Nichts zu bemessen"
            dialog.kind = "information"
            compare(dialog.title, "Information")
            compare(dialog.icon, StandardIcon.Information)
            dialog.message = "Datei nicht lesbar"
            compare(dialog.title, "Fehler")
            compare(dialog.icon, StandardIcon.Warning)
        }

        function test_fileChooserOffersTheEditionsProjectFiles() {
            var chooser = createTemporaryObject(chooserComponent, root)
            compare(chooser.nameFilters, ["ZEB Quadrella-Dateien (*.qxt)"])
            compare(chooser.title, "Datei auswählen")
            verify(!chooser.selectExisting, "the chooser saves, selects no existing file")
            verify(!chooser.selectMultiple, "the chooser selects one file")
            verify(!chooser.selectFolder, "the chooser selects files, not folders")
            chooser.fileExtension = ".log"
            compare(chooser.nameFilters, ["ZEB Quadrella-Dateien (*.log)"])
        }

        function test_chosenFileKeepsItsExtension_data() {
            return [
                { tag: "typed without it", chosen: "file:///tmp/haus", existing: false,
                  file: "file:///tmp/haus.balcony.qxt" },
                { tag: "another ending", chosen: "file:///tmp/haus.v2", existing: false,
                  file: "file:///tmp/haus.v2.balcony.qxt" },
                { tag: "with it", chosen: "file:///tmp/haus.balcony.qxt", existing: false,
                  file: "file:///tmp/haus.balcony.qxt" },
                { tag: "in capitals", chosen: "file:///tmp/HAUS.BALCONY.QXT", existing: false,
                  file: "file:///tmp/HAUS.BALCONY.QXT" },
                { tag: "an existing file as it is", chosen: Qt.resolvedUrl("tst_Dialogs.qml").toString(), existing: true,
                  file: Qt.resolvedUrl("tst_Dialogs.qml").toString() }
            ]
        }

        function test_chosenFileKeepsItsExtension(data) {
            var chooser = createTemporaryObject(chooserComponent, root,
                                                { fileExtension: ".balcony.qxt", selectExisting: data.existing })
            compare(chooser.defaultSuffix, "balcony.qxt")
            chooser.clearSelection()
            verify(chooser.addSelection(data.chosen), "the chosen file added to the selection")
            compare(chooser.chosenFile().toString(), data.file)
        }

        function test_cancelIsLogged() {
            var chooser = createTemporaryObject(chooserComponent, root)
            chooser.open()
            ConsoleLog.clear()
            chooser.reject()
            compare(ConsoleLog.lines, ["Canceled"])
        }
    }
}
