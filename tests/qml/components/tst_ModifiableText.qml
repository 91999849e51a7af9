import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Qml 1.0
import "qrc:/settings"
import "qrc:/components/controls"
import "qrc:/components/layout"
import "qrc:/components/drawings"
import "Find.js" as Find
import "Separators.js" as Separators

Item {
    id: root

    width: 400
    height: 300

    TestCase {
        name: "ModifiableText"
        when: windowShown

        Component {
            id: textComponent
            ModifiableText {
                x: 100
                y: 100
                prefix: "b"
                minimum: 370
                maximum: 6000
                decimals: 0
                value: 1000
            }
        }

        Component {
            id: choiceComponent
            ComboBoxOnClick {
                x: 100
                y: 100
                prefix: "t"
                value: 80
            }
        }

        Component {
            id: spyComponent
            SignalSpy {
                signalName: "changed"
            }
        }

        function create(component, properties) {
            var item = createTemporaryObject(component, root, properties)
            verify(item !== null, "the text found")
            return item
        }

        // Clicks the value and returns the pop-up's input field.
        function openField(text) {
            mouseClick(text)
            tryVerify(function() { return text.poppedUp }, 5000, "the text's field popped up")
            var field = Find.textInput(root.Window.window.contentItem)
            verify(field !== null, "the field found")
            tryVerify(function() { return field.activeFocus }, 5000, "the field holds the keyboard focus")
            return field
        }

        function typeKeys(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function test_clickOpensTheFieldWithTheShownTextSelected() {
            var text = create(textComponent)
            var field = openField(text)
            compare(field.text, "1000", "an editable field shows no group separator")
            compare(field.selectedText, field.text)
        }

        function test_enterPassesTheTypedNumber_data() {
            return [
                { tag: "valueStep 0 keeps the number", valueStep: 0, decimals: 1, typed: [1234, 5], expected: 1234.5 },
                { tag: "valueStep 10 rounds it", valueStep: 10, decimals: 0, typed: [1234], expected: 1230 },
                { tag: "valueStep 5 rounds halves up", valueStep: 5, decimals: 1, typed: [1232, 5], expected: 1235 }
            ]
        }

        function test_enterPassesTheTypedNumber(data) {
            var sep = Separators.interfaceLanguage
            var text = create(textComponent, { valueStep: data.valueStep, decimals: data.decimals })
            var spy = createTemporaryObject(spyComponent, root, { target: text })
            var field = openField(text)
            typeKeys(data.typed.join(sep.decimal))
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], data.expected)
            verify(!text.poppedUp, "the field closed")
        }

        function test_inputOutsideTheRangeIsMarkedAndRefused_data() {
            return [
                { tag: "below the minimum", typed: "300", acceptable: false },
                { tag: "above the maximum", typed: "6001", acceptable: false },
                { tag: "within", typed: "6000", acceptable: true }
            ]
        }

        function test_inputOutsideTheRangeIsMarkedAndRefused(data) {
            var text = create(textComponent)
            var spy = createTemporaryObject(spyComponent, root, { target: text })
            var field = openField(text)
            typeKeys(data.typed)
            verify(Qt.colorEqual(field.color, data.acceptable ? DesignSettings.page.colors.text
                                                              : DesignSettings.page.colors.invalid),
                   "the field's colour tells whether the text is acceptable")
            keyClick(Qt.Key_Return)
            compare(spy.count, data.acceptable ? 1 : 0)
            compare(text.poppedUp, !data.acceptable)
            if (text.poppedUp)
                keyClick(Qt.Key_Escape)
            verify(!text.poppedUp, "the field closed")
        }

        // A refused entry says why: the limits for a number beyond them, and
        // for a minus where no negative value is allowed.
        function test_refusedEntriesShowTheLimits_data() {
            return [
                { tag: "below the minimum", typed: "300", enter: true, field: "300" },
                { tag: "a minus", typed: "-5", enter: true, field: "-5" }
            ]
        }

        function test_refusedEntriesShowTheLimits(data) {
            var text = create(textComponent)
            var spy = createTemporaryObject(spyComponent, root, { target: text })
            var field = openField(text)
            typeKeys(data.typed)
            if (data.enter)
                keyClick(Qt.Key_Return)
            compare(field.text, data.field)
            tryVerify(function() { return text.notice.visible }, 5000, "the text's notice shows")
            var range = "370 bis 6000"
            verify(text.notice.text.indexOf(range) >= 0, text.notice.text)
            compare(spy.count, 0)
            keyClick(Qt.Key_Escape)
            verify(!text.poppedUp, "the field closed")
        }

        function test_hoverHighlightsTheValue() {
            var text = create(textComponent)
            var value = Find.item(text, function(child) {
                return child.font !== undefined && child.text === "1000" })
            verify(Qt.colorEqual(value.color, DesignSettings.page.colors.clickable),
                   "the value in the clickable colour")
            verify(!value.font.bold, "the value not bold")
            mouseMove(text, 2, 2)
            tryVerify(function() { return value.font.bold }, 5000, "the value bold under the mouse")
            verify(Qt.colorEqual(value.color, DesignSettings.page.colors.hovered), "the value in the hovered colour")
            mouseMove(root, 0, 0)
            tryVerify(function() { return !value.font.bold }, 5000, "the value no longer bold")
            text.otherFocus = true
            verify(value.font.bold, "the value bold under the mouse")
        }

        function test_choiceReportsOnceWhenItsModelIsFirstSet() {
            var choice = create(choiceComponent)
            var spy = createTemporaryObject(spyComponent, root, { target: choice })
            choice.model = ["80", "120"]
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 80)
            choice.currentIndex = 1
            compare(spy.count, 2)
            compare(spy.signalArguments[1][0], 120)
            compare(choice.find("120"), 1)
        }

        function test_choiceOpensAndReportsTheUsersChoice() {
            var choice = create(choiceComponent, { model: ["80", "120"] })
            var spy = createTemporaryObject(spyComponent, root, { target: choice })
            mouseClick(choice)
            tryVerify(function() { return choice.poppedUp }, 5000, "the choice popped up")
            var comboBox = Find.comboBox(root.Window.window.contentItem)
            verify(comboBox !== null, "the choice's box found")
            comboBox.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 120)
            verify(!choice.poppedUp, "the choice closed")
        }

        Component {
            id: formatComponent
            DisplayNumberAsText {}
        }

        function format(decimals) {
            return createTemporaryObject(formatComponent, root, { decimals: decimals })
        }

        // In the locale of the interface language, whatever the system's.
        function test_numbersAreWrittenInTheInterfaceLanguage_data() {
            return [
                { tag: "two decimals with group", num: 1234.567, decimals: 2, ch: "1\u2019234.57", fr: "1\u202f234,57" },
                { tag: "padded to the decimals", num: 2, decimals: 1, ch: "2.0", fr: "2,0" },
                { tag: "a half rounds up", num: 2.5, decimals: 0, ch: "3", fr: "3" },
                { tag: "a negative half rounds towards plus infinity", num: -2.5, decimals: 0, ch: "-2", fr: "-2" },
                { tag: "an exact half of the last place rounds up", num: 0.125, decimals: 2, ch: "0.13", fr: "0,13" }
            ]
        }

        function test_numbersAreWrittenInTheInterfaceLanguage(data) {
            compare(format(data.decimals).apply(data.num), data.ch)
            AppSettings.language.name = "fr_fr"
            try {
                compare(format(data.decimals).apply(data.num), data.fr)
            } finally {
                AppSettings.language.name = "de_ch"
            }
        }
    }
}
