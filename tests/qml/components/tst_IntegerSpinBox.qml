import QtQuick 2.12
import QtTest 1.2
import "qrc:/components/controls"
import "Find.js" as Find

Item {
    id: root

    width: 600
    height: 200

    TestCase {
        name: "IntegerSpinBox"
        when: windowShown

        Component {
            id: lineComponent
            DimensionSpinBox {
                name: "Länge"
                prefix: "l"
                suffix: "mm"
                minimum: 0
                maximum: 12000
                step: 100
            }
        }

        function createLine(properties) {
            var line = createTemporaryObject(lineComponent, root, properties)
            verify(line !== null, "the line found")
            return line
        }

        function spinBoxOf(line) {
            return Find.spinBox(line)
        }

        // Clicks into the number, which selects it when the box gets the
        // focus (else selects it as a user does), and types text over it.
        function type(line, text) {
            var spinBox = spinBoxOf(line)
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

        function test_typedNumberIsRoundedToValueStep_data() {
            return [
                { tag: "12 rounds down", typed: "12", expected: 10 },
                { tag: "13 rounds up", typed: "13", expected: 15 },
                { tag: "12.5 rounds up", typed: "12.5", expected: 15 },
                { tag: "a multiple stays", typed: "2500", expected: 2500 }
            ]
        }

        function test_typedNumberIsRoundedToValueStep(data) {
            var line = createLine({ valueStep: 5, value: 10 })
            var modified = signalSpy.createObject(root, { target: line, signalName: "valueModified" })
            compare(type(line, data.typed), String(data.expected))
            compare(line.value, data.expected)
            compare(modified.count, data.expected === 10 ? 0 : 1)
        }

        // "12,5" is twelve and a half under every system locale: it must
        // neither become 0 nor 125.
        function test_decimalCommaIsRead() {
            var line = createLine({ valueStep: 5, value: 10 })
            compare(type(line, "12,5"), "15")
            compare(line.value, 15)
        }

        function test_valueAboveTheLimitShowsTheLimitEveryTime() {
            var line = createLine({ value: 5000 })
            compare(type(line, "13000"), "12000")
            compare(line.value, 12000)
            compare(type(line, "13000"), "12000")
            compare(line.value, 12000)
        }

        // Beyond the limits the box takes the limit and says so; a minus where
        // no negative length exists keeps the value, with the limits.
        function test_limitsAreShownWhereAnEntryIsChanged_data() {
            return [
                { tag: "above", typed: "99999999", expected: 12000, said: "Übernommen wurde 12000." },
                { tag: "negative", typed: "-5", expected: 5000, said: "Der Wert bleibt unverändert." }
            ]
        }

        function test_limitsAreShownWhereAnEntryIsChanged(data) {
            var line = createLine({ value: 5000 })
            var notice = spinBoxOf(line).notice
            verify(!notice.visible, "no notice")
            compare(type(line, data.typed), String(data.expected))
            compare(line.value, data.expected)
            tryVerify(function() { return notice.visible }, 5000, "the box's notice shows")
            verify(notice.text.indexOf("Zulässig sind Werte von 0 bis 12000.") === 0, notice.text)
            verify(notice.text.indexOf(data.said) > 0, notice.text)
        }

        function test_largeNumbersShowWithoutGroupSeparator() {
            var line = createLine({ value: 12000 })
            compare(spinBoxOf(line).contentItem.text, "12000")
            line.value = 1234
            compare(spinBoxOf(line).contentItem.text, "1234")
        }

        function test_stepButtonsMoveByStep() {
            var line = createLine({ value: 1000 })
            var spinBox = spinBoxOf(line)
            mouseClick(spinBox, spinBox.width - 10, spinBox.height / 2)
            compare(line.value, 1100)
            mouseClick(spinBox, 10, spinBox.height / 2)
            mouseClick(spinBox, 10, spinBox.height / 2)
            compare(line.value, 900)
            compare(spinBox.contentItem.text, "900")
        }

        function test_focusFrameAndFocusFlag() {
            var line = createLine({ value: 1000 })
            verify(!line.spinBoxFocus, "the line without focus")
            type(line, "")
            verify(line.spinBoxFocus, "the line holds the focus")
        }

        Component {
            id: signalSpy
            SignalSpy {}
        }
    }
}
