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
        name: "CheckableLines"
        when: windowShown

        Component {
            id: spinLineComponent
            CheckableDimensionSpinBox {
                name: "Stütze"
                prefix: "a"
                suffix: "mm"
                minimum: 0
                maximum: 1000
                step: 10
                value: 300
            }
        }

        Component {
            id: comboLineComponent
            CheckableComboBox {
                name: "Dämmung"
                prefix: "t"
                suffix: "mm"
                model: ["80", "120"]
            }
        }

        Component {
            id: spyComponent
            SignalSpy {}
        }

        function test_uncheckedSpinLineKeepsItsValueAndCannotBeEdited() {
            var line = createTemporaryObject(spinLineComponent, root, { checked: false })
            var spinBox = Find.spinBox(line)
            verify(!spinBox.enabled, "the box disabled while unchecked")
            var input = spinBox.contentItem
            mouseClick(input, input.width - 5, input.height / 2)
            verify(!spinBox.activeFocus, "the disabled box without focus")
            keyClick("9")
            keyClick(Qt.Key_Return)
            mouseClick(spinBox, spinBox.width - 10, spinBox.height / 2)
            compare(line.value, 300)
            compare(input.text, "300")
        }

        function test_checkBoxReportsClicksAndTheCallerDecides() {
            var line = createTemporaryObject(spinLineComponent, root, { checked: false })
            var clicked = createTemporaryObject(spyComponent, root, { target: line, signalName: "clicked" })
            mouseClick(Find.checkBox(line))
            compare(clicked.count, 1)
            verify(line.checked, "the line checked")
            var spinBox = Find.spinBox(line)
            verify(spinBox.enabled, "the box enabled once checked")
            mouseClick(spinBox, spinBox.width - 10, spinBox.height / 2)
            compare(line.value, 310)
        }

        function test_labelsFollowTheCheck() {
            var line = createTemporaryObject(spinLineComponent, root, { checked: true })
            var suffix = Find.item(line, function(child) { return child.text === "mm" })
            verify(Qt.colorEqual(suffix.color, DesignSettings.page.colors.checked), "the suffix in the checked colour")
            line.checked = false
            verify(Qt.colorEqual(suffix.color, DesignSettings.page.colors.controlBackground),
                   "the suffix in the unchecked colour")
        }

        function test_uncheckedChoiceKeepsItsIndexAndCannotBeChanged() {
            var line = createTemporaryObject(comboLineComponent, root, { checked: false, currentIndex: 1 })
            var activated = createTemporaryObject(spyComponent, root, { target: line, signalName: "activated" })
            var comboBox = Find.comboBox(line)
            verify(!comboBox.enabled, "the choice disabled while unchecked")
            mouseClick(comboBox)
            keyClick(Qt.Key_Up)
            compare(line.currentIndex, 1)
            compare(line.value, "120")
            compare(activated.count, 0)
            line.checked = true
            mouseClick(comboBox)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Return)
            tryCompare(line, "currentIndex", 0)
            compare(activated.count, 1)
        }
    }
}
