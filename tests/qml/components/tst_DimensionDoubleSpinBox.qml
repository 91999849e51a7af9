import QtQuick 2.12
import QtTest 1.2
import QuarixTest 1.0
import "qrc:/components"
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
            var known = Separators.of(Qt.locale())
            if (known === undefined)
                skip("separators are checked under de_DE and en_US, not " + Qt.locale().name)
            return known
        }

        function createLine(properties) {
            var line = createTemporaryObject(lineComponent, root, properties)
            verify(line !== null)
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
                verify(spinBox.activeFocus)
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

        function test_noDecimalsShowsGroupSeparators() {
            var sep = separators()
            var line = createLine({ decimals: 0, minimum: 0, maximum: 100000, step: 100, value: 12000 })
            compare(shownText(line), "12" + sep.group + "000")
            compare(type(line, "25" + sep.group + "500"), "25" + sep.group + "500")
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
            compare(shown, Number(3).toLocaleString(Qt.locale(), "f", 1))
        }

        function test_valueAboveTheLimitShowsTheLimitEveryTime() {
            var line = createLine({ decimals: 1, minimum: 0, maximum: 10, step: 0.5, value: 3 })
            var limit = Number(10).toLocaleString(Qt.locale(), "f", 1)
            compare(type(line, "12"), limit)
            compare(type(line, "12"), limit)
            compare(Find.spinBox(line).value, 100)
        }
    }
}
