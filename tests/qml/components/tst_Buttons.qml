import QtQuick 2.12
import QtTest 1.2
import "qrc:/settings"
import "qrc:/components/controls"
import "Find.js" as Find

Item {
    id: root

    width: 600
    height: 200

    TestCase {
        name: "Buttons"
        when: windowShown

        Component {
            id: numbersComponent
            FourNumberButtons {
                prefix: "Randstützen"
            }
        }

        Component {
            id: numbers2Component
            NumberButtonRow {
                prefix: "Korbeinteilung"
            }
        }

        Component {
            id: checkComponent
            CustomCheckBox {
                prefix: "Brandschutz"
            }
        }

        Component {
            id: spyComponent
            SignalSpy {}
        }

        function buttonLabelled(parent, text) {
            return Find.item(parent, function(child) { return child.number !== undefined && child.text === text })
        }

        function test_numbersShowTheirFlaggedButtonsAndGiveOneToFour() {
            var numbers = createTemporaryObject(numbersComponent, root, {
                visibility: [false, true, true, false], labels: ["1", "2", "3", "4", ""] })
            var spy = createTemporaryObject(spyComponent, root, { target: numbers, signalName: "clicked" })
            verify(!buttonLabelled(numbers, "1").visible, "button 1 hidden")
            verify(!buttonLabelled(numbers, "4").visible, "button 4 hidden")
            var three = buttonLabelled(numbers, "3")
            verify(three.visible, "button 3 shows")
            mouseClick(three)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 3)
            mouseClick(buttonLabelled(numbers, "2"))
            compare(spy.signalArguments[1][0], 2)
            verify(buttonLabelled(numbers, "2").width >= buttonLabelled(numbers, "2").height,
                   "button 2 at least as wide as high")
        }

        function test_numbers2GiveTheIndexFromZero() {
            var numbers = createTemporaryObject(numbers2Component, root, { labels: ["A", "B", "C"] })
            var spy = createTemporaryObject(spyComponent, root, { target: numbers, signalName: "clicked" })
            mouseClick(buttonLabelled(numbers, "C"))
            mouseClick(buttonLabelled(numbers, "A"))
            compare(spy.count, 2)
            compare(spy.signalArguments[0][0], 2)
            compare(spy.signalArguments[1][0], 0)
        }

        function test_checkBoxTogglesAndGreysWhenNotCheckable() {
            var check = createTemporaryObject(checkComponent, root, { checked: false })
            var spy = createTemporaryObject(spyComponent, root, { target: check, signalName: "clicked" })
            var label = Find.item(check, function(child) { return child.text === "Brandschutz" })
            verify(Qt.colorEqual(label.color, DesignSettings.page.colors.text), "the label in the text colour")
            mouseClick(Find.checkBox(check))
            verify(check.checked, "the check box checked")
            compare(spy.count, 1)
            check.checkable = false
            verify(Qt.colorEqual(label.color, DesignSettings.page.colors.inactive), "the label in the inactive colour")
            mouseClick(Find.checkBox(check))
            verify(check.checked, "the check box still checked")
            compare(spy.count, 1)
        }

        // A label too long for its column wraps, and the row grows to hold
        // both lines: they do not reach into the rows above and below.
        function test_checkBoxRowHoldsItsWrappedLabel() {
            var check = createTemporaryObject(checkComponent, root, {
                width: 300, prefixWidth: 275, prefix: "Disporre i numeri di posizione sotto il disegno" })
            var label = Find.item(check, function(child) { return child.objectName === "checkBoxLabel" })
            var line = label.children[0].implicitHeight
            verify(label.contentHeight > 1.5 * line, "the label wraps: " + label.contentHeight + " px, a line "
                   + line + " px")
            verify(check.height >= label.contentHeight, check.height + " px for " + label.contentHeight)
            var box = Find.checkBox(check)
            compare(box.height, DesignSettings.page.checkBox.height)
        }
    }
}
