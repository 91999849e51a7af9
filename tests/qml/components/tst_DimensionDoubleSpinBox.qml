import QtQuick 2.12
import QtTest 1.2
import QuarixTest 1.0
import "qrc:/components/controls"
import "Find.js" as Find
import "Separators.js" as Separators

Item {
    id: root

    width: 600
    height: 200

    TestCase {
        name: "DimensionDoubleSpinBox"
        when: windowShown

        Component {
            id: lineComponent
            DimensionDoubleSpinBox {
                name: "Nutzlast"
                prefix: "q"
                suffix: "kN/m<sup>2</sup>"
            }
        }

        Component {
            id: spyComponent
            SignalSpy {
                signalName: "changed"
            }
        }

        function separators() {
            return Separators.interfaceLanguage
        }

        function createLine(properties) {
            var line = createTemporaryObject(lineComponent, root, properties)
            verify(line !== null, "the line found")
            return line
        }

        function shownText(line) {
            return Find.spinBox(line).contentItem.text
        }

        // Clicks into the number, which selects it when the box gets the
        // focus (else selects it as a user does), and types text over it.
        function type(line, text) {
            var spinBox = Find.spinBox(line)
            var input = spinBox.contentItem
            if (spinBox.activeFocus) {
                keySequence(StandardKey.SelectAll)
            } else {
                mouseClick(input, input.width - 5, input.height / 2)
                verify(spinBox.activeFocus, "the box holds the keyboard focus")
            }
            compare(input.selectedText, input.text, "the whole number is selected")
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            keyClick(Qt.Key_Return)
            return input.text
        }

        function test_oneDecimalStepsTheInnerNumberByFive() {
            var sep = separators()
            var line = createLine({ decimals: 1, minimum: 0, maximum: 100, step: 0.5, value: 3 })
            var spinBox = Find.spinBox(line)
            compare(spinBox.stepSize, 5)
            compare(spinBox.value, 30)
            compare(spinBox.to, 1000)
            compare(shownText(line), "3" + sep.decimal + "0")
            var spy = createTemporaryObject(spyComponent, root, { target: line })
            mouseClick(spinBox, spinBox.width - 10, spinBox.height / 2)
            compare(shownText(line), "3" + sep.decimal + "5")
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 3.5)
        }

        function test_typedDecimalIsReadInTheLocale() {
            var sep = separators()
            var line = createLine({ decimals: 2, minimum: 0, maximum: 100, step: 0.1, value: 3 })
            var spy = createTemporaryObject(spyComponent, root, { target: line })
            compare(type(line, "12" + sep.decimal + "34"), "12" + sep.decimal + "34")
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 12.34)
        }

        // An editable box shows no group separator, yet reads a grouped text.
        function test_noDecimalsShowsNoGroupSeparator() {
            var line = createLine({ decimals: 0, minimum: 0, maximum: 100000, step: 100, value: 12000 })
            compare(shownText(line), "12000")
            compare(type(line, "25'500"), "25500")
            compare(Find.spinBox(line).value, 25500)
        }

        function test_valueSetByTheCallerIsReported() {
            var line = createLine({ decimals: 1, minimum: 0, maximum: 100, step: 0.5, value: 3 })
            var spy = createTemporaryObject(spyComponent, root, { target: line })
            line.setValue(7.25)
            compare(Find.spinBox(line).value, 73)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 7.3)
            line.minimum = 10
            compare(Find.spinBox(line).from, 100)
            compare(spy.count, 2, "the clamped value is reported")
            compare(spy.signalArguments[1][0], 10)
        }

        // Falling back to 0 would put a wrong value into the page's data.
        function test_unreadableTextKeepsTheValueAndIsLogged() {
            var line = createLine({ decimals: 1, minimum: -100, maximum: 100, step: 0.5, value: 3 })
            var spy = createTemporaryObject(spyComponent, root, { target: line })
            ConsoleLog.clear()
            var shown = type(line, "-")
            compare(ConsoleLog.lines.length, 1)
            verify(/^DimensionDoubleSpinBox conversion error .* -$/.test(ConsoleLog.lines[0]), ConsoleLog.lines[0])
            compare(Find.spinBox(line).value, 30)
            compare(spy.count, 0)
            compare(shown, "3" + separators().decimal + "0")
        }

        // Either interface language's decimal separator is read, whatever the
        // system's locale.
        function test_commaAndPointAreBothDecimalSeparators_data() {
            return [{ tag: "comma", typed: "45,5" }, { tag: "point", typed: "45.5" }]
        }

        function test_commaAndPointAreBothDecimalSeparators(data) {
            var line = createLine({ decimals: 2, minimum: -100, maximum: 100, step: 0.1, value: 3 })
            var spy = createTemporaryObject(spyComponent, root, { target: line })
            type(line, data.typed)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 45.5)
            verify(!Find.spinBox(line).notice.visible, "no notice")
        }

        // A number beyond the limits becomes the limit and the note says so; a
        // negative one where none is allowed keeps the value: the sign is
        // never dropped.
        function test_numbersBeyondTheLimitsAreAnswered_data() {
            return [
                { tag: "above", typed: "99999999", value: 10, kept: false },
                { tag: "below", typed: "0", value: 1, kept: false },
                { tag: "negative", typed: "-5", value: 3, kept: true }
            ]
        }

        function test_numbersBeyondTheLimitsAreAnswered(data) {
            var line = createLine({ decimals: 1, minimum: 1, maximum: 10, step: 0.5, value: 3 })
            var spinBox = Find.spinBox(line)
            var shownBefore = spinBox.notice.timesShown
            type(line, data.typed)
            compare(spinBox.value / 10, data.value)
            tryVerify(function() { return spinBox.notice.timesShown > shownBefore }, 5000, "the box's notice shown")
            var range = "1.0 bis 10.0"
            verify(spinBox.notice.text.indexOf(range) >= 0, spinBox.notice.text)
            verify(spinBox.notice.text.indexOf(data.kept ? "bleibt" : "Übernommen") >= 0, spinBox.notice.text)
        }

        function test_unreadableTextIsAnswered() {
            var line = createLine({ decimals: 1, minimum: -10, maximum: 10, step: 0.5, value: 3 })
            var spinBox = Find.spinBox(line)
            var shownBefore = spinBox.notice.timesShown
            type(line, "-")
            compare(spinBox.value, 30)
            tryVerify(function() { return spinBox.notice.timesShown > shownBefore }, 5000, "the box's notice shown")
            verify(spinBox.notice.text.indexOf("„-“") >= 0, spinBox.notice.text)
        }

        // A held value beyond the whole numbers of the box shows as the limit
        // of its own sign.
        function test_hugeValuesKeepTheirSign_data() {
            return [{ tag: "positive", value: 1e300, shown: "10000.00" }, { tag: "negative", value: -1e300, shown: "-10000.00" }]
        }

        function test_hugeValuesKeepTheirSign(data) {
            var line = createLine({ decimals: 2, minimum: -10000, maximum: 10000, step: 0.1, value: data.value })
            compare(shownText(line), data.shown)
        }

        function test_valueAboveTheLimitShowsTheLimitEveryTime() {
            var line = createLine({ decimals: 1, minimum: 0, maximum: 10, step: 0.5, value: 3 })
            var limit = "10" + separators().decimal + "0"
            compare(type(line, "12"), limit)
            compare(type(line, "12"), limit)
            compare(Find.spinBox(line).value, 100)
        }
    }
}
