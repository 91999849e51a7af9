import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Qml 1.0
import "qrc:/pages"
import "../components/Find.js" as Find
import ".."

// The comparison page as a user meets it: the built-in table or the one
// last loaded, the filter choices, the chosen product's own replacement and
// the warnings of a missing or unreadable table. The settings live in the
// tests' own store.
Item {
    id: root

    width: 800
    height: 900

    Component {
        id: pageComponent

        Comparison {}
    }

    UserTestCase {
        name: "Comparison"
        when: windowShown

        readonly property string userTable: Qt.resolvedUrl("data/UserTable.csv")

        function init() {
            AppSettings.set("AppSettings", "database", "intern")
        }

        function cleanupTestCase() {
            AppSettings.set("AppSettings", "database", "intern")
        }

        function makePage() {
            var page = createTemporaryObject(pageComponent, root)
            verify(page !== null, "the page made")
            return page
        }

        // The choice line whose name column reads name.
        function choiceLine(page, name) {
            return Find.item(page, function(child) { return child.name === name && child.currentIndex !== undefined })
        }

        function item(page, name) {
            return Find.item(page, function(child) { return child.name === name && child.labelsVisible !== undefined })
        }

        function entries(choice) {
            var list = []
            for (var i = 0; i < choice.count; ++i) {
                list.push(Find.comboBox(choice).textAt(i))
            }
            return list
        }

        // Chooses the entry that reads text in the choice line name.
        function chooseEntry(page, name, text) {
            var box = Find.comboBox(choiceLine(page, name))
            choose(box, box.find(text))
            compare(box.currentText, text)
        }

        // The warning is a window of its own: closing it, the user returns
        // to the page's window.
        function closeWarning(page) {
            page.errorMessage.close()
            var window = root.Window.window
            window.requestActivate()
            tryVerify(function() { return window.active }, 5000, "the window active")
        }

        function shown(page) {
            return {
                type: item(page, "Bezeichnung").value,
                axis: item(page, "Theoretischer Achsabstand").value,
                alternative: item(page, "Alternative").value,
                force: item(page, "V<sub>Rd</sub>").value,
                remarks: item(page, "Bemerkungen").value.trim()
            }
        }

        function test_theBuiltInTableByDefault() {
            var page = makePage()
            compare(page.name, "Vergleichstabelle")
            compare(page.basename, "comparison")
            compare(entries(choiceLine(page, "Hersteller")), ["Anbieter Nord", "Anbieter Ost", "Anbieter West"])
            verify(!page.errorMessage.visible, "no error message")
            compare(item(page, "Datenbank-Datei").value, "")
        }

        function test_aStoredFileThatIsGoneIsReported() {
            var missing = Qt.resolvedUrl("data/Missing.csv")
            AppSettings.set("AppSettings", "database", missing)
            var page = makePage()
            var path = missing.toString().replace("file://", "")
            compare(page.errorMessage.message, "Datenbank-Datei '" + path + "' existiert nicht.")
            tryVerify(function() { return page.errorMessage.visible }, 5000, "the error message shows")
            closeWarning(page)
            compare(entries(choiceLine(page, "Hersteller")), ["Anbieter Nord", "Anbieter Ost", "Anbieter West"])
        }

        function test_aLoadedTableIsRememberedForTheNextPage() {
            var page = makePage()
            page.loadDatabase(userTable)
            compare(AppSettings.get("AppSettings", "database", "intern"), userTable)
            var path = userTable.replace("file://", "")
            compare(item(page, "Datenbank-Datei").value, path)
            compare(entries(choiceLine(page, "Hersteller")), ["Anbieter Sued", "Anbieter Mitte"])

            var next = makePage()
            compare(entries(choiceLine(next, "Hersteller")), ["Anbieter Sued", "Anbieter Mitte"])
            compare(item(next, "Datenbank-Datei").value, path)
        }

        function test_anUnreadableTableKeepsThePreviousOne() {
            var page = makePage()
            page.loadDatabase(userTable)
            var bad = Qt.resolvedUrl("data/HeaderOnly.csv")
            page.loadDatabase(bad)
            var path = bad.toString().replace("file://", "")
            verify(page.errorMessage.message.indexOf("Datenbank-Datei '" + path + "' konnte nicht gelesen werden. Read database from "
                                                     + path) === 0, page.errorMessage.message)
            closeWarning(page)
            compare(AppSettings.get("AppSettings", "database", "intern"), userTable)
            compare(entries(choiceLine(page, "Hersteller")), ["Anbieter Sued", "Anbieter Mitte"])
            chooseEntry(page, "Hersteller", "Anbieter Mitte")
            compare(shown(page).type, "D")
        }

        function test_singleEntriesAreChosenDownTheLevels() {
            var page = makePage()
            chooseEntry(page, "Hersteller", "Anbieter Ost")
            compare(choiceLine(page, "Typ").value, "Q-Plus")
            compare(choiceLine(page, "Ausführung").value, "M")
            // Two thicknesses: the user chooses.
            compare(choiceLine(page, "Deckenstärke").currentIndex, -1)
            compare(entries(choiceLine(page, "Deckenstärke")), ["180", "220"])
            compare(shown(page), { type: "DUR", axis: "0.3", alternative: "DUS", force: "24", remarks: "Stahlbetongedaemmt" })

            page.loadDatabase(userTable)
            chooseEntry(page, "Hersteller", "Anbieter Sued")
            compare(choiceLine(page, "Typ").value, "S1")
            compare(choiceLine(page, "Ausführung").value, "A")
            compare(choiceLine(page, "Deckenstärke").value, "200")
            compare(shown(page), { type: "H", axis: "1.25", alternative: "DP", force: "30", remarks: "nur Probe" })
        }

        function test_thicknessNarrowsTheProducts() {
            var page = makePage()
            chooseEntry(page, "Hersteller", "Anbieter Ost")
            chooseEntry(page, "Deckenstärke", "220")
            compare(choiceLine(page, "Auswahl").count, 1)
            verify(choiceLine(page, "Auswahl").value.indexOf("t=220") > 0, choiceLine(page, "Auswahl").value)
            mouseClick(Find.item(page, function(child) { return child.text === "Zurücksetzen" }))
            compare(choiceLine(page, "Hersteller").currentIndex, -1)
            compare(choiceLine(page, "Deckenstärke").currentIndex, -1)
            compare(choiceLine(page, "Auswahl").count, 12)
        }

        function test_aProductWithoutAlternativeHidesIt() {
            var page = makePage()
            chooseEntry(page, "Hersteller", "Anbieter Nord")
            chooseEntry(page, "Typ", "KQ")
            compare(choiceLine(page, "Ausführung").value, "10")
            compare(shown(page).type, "H")
            compare(shown(page).remarks, "nur Querkraft")
            verify(!item(page, "Alternative").visible, "no alternative column")
            verify(!item(page, "V<sub>Rd</sub>").visible, "no V_Rd column")
            chooseEntry(page, "Typ", "KX")
            verify(item(page, "Alternative").visible, "the alternative column shows")
            verify(item(page, "V<sub>Rd</sub>").visible, "the V_Rd column shows")
        }

        function test_noMatchingProductEmptiesTheOwnProduct() {
            var page = makePage()
            chooseEntry(page, "Hersteller", "Anbieter West")
            verify(shown(page).type !== "", "a type shown")
            page.model.filtered.setThickness(999)
            page.update()
            compare(choiceLine(page, "Auswahl").count, 0)
            compare(shown(page), { type: "", axis: "", alternative: "", force: "", remarks: "" })
        }

        // The link opens the chooser of an existing table file.
        function test_theLinkOpensTheFileChooser() {
            var page = makePage()
            var chooser = null
            for (var i = 0; i < page.contentData.length; ++i) {
                if (page.contentData[i].selectExisting !== undefined)
                    chooser = page.contentData[i]
            }
            verify(chooser !== null, "the file chooser found")
            verify(chooser.selectExisting, "the chooser opens an existing file")
            compare(chooser.nameFilters, ["CSV-Dateien (*.csv)"])
            verify(!chooser.visible, "the chooser not shown yet")
            var link = named(page, "loadDatabase")
            mouseClick(link, 10, link.height / 2)
            tryVerify(function() { return chooser.visible }, 5000, "the database file chooser shows")
            chooser.close()
        }

        function test_screenshotWithAProductChosen() {
            var page = makePage()
            chooseEntry(page, "Hersteller", "Anbieter Nord")
            chooseEntry(page, "Typ", "KX")
            chooseEntry(page, "Ausführung", "20")
            chooseEntry(page, "Deckenstärke", "180")
            var saved = false
            page.grabToImage(function(result) { saved = result.saveToFile("comparison_page.png") })
            tryVerify(function() { return saved }, 5000, "comparison_page.png saved")
        }
    }
}
