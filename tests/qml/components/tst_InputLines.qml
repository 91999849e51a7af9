import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import "qrc:/settings"
import "qrc:/components/controls"
import "qrc:/components/layout"
import "qrc:/components/drawings"
import "Find.js" as Find

// One of each labelled line as a page shows them. The grab is saved as
// InputLines.png in the working folder for the developer to look at.
Item {
    id: root

    width: 520
    height: 760

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    CustomGroupBox {
        id: group

        x: 10
        y: 10
        width: 500
        title: "Geometrie und Lasten"

        Column {
            spacing: DesignSettings.page.blocks.spacing

            DimensionSpinBox {
                id: focused
                name: "Auskragung (fokussiert)"
                prefix: "l<sub>k</sub>"
                suffix: "mm"
                minimum: 1000
                maximum: 12000
                step: 100
                value: 2000
            }
            CheckableDimensionSpinBox {
                id: checkedLine
                name: "Randstütze, gewählt"
                prefix: "a"
                suffix: "mm"
                maximum: 1000
                value: 300
                checked: true
            }
            CheckableDimensionSpinBox {
                id: uncheckedLine
                name: "Randstütze, nicht gewählt"
                prefix: "a"
                suffix: "mm"
                maximum: 1000
                value: 300
                checked: false
            }
            DimensionDoubleSpinBox {
                id: otherFocusLine
                name: "Nutzlast (andere Ansicht)"
                prefix: "q"
                suffix: "kN/m<sup>2</sup>"
                decimals: 2
                maximum: 100
                step: 0.1
                value: 3
                otherFocus: true
            }
            CustomComboBox {
                id: comboLine
                name: "Betonfestigkeit"
                prefix: "f<sub>ck</sub>"
                suffix: "N/mm<sup>2</sup>"
                model: ["C20/25", "C25/30", "C30/37"]
            }
            CheckableComboBox {
                name: "Dämmstärke"
                prefix: "t"
                suffix: "mm"
                model: ["80", "120"]
                checked: false
            }
            CustomCheckBox {
                prefix: "Brandschutz"
                checked: true
            }
            CustomCheckBox {
                prefix: "Gelenkig (nicht wählbar)"
                checkable: false
                inbetween: true
            }
            CustomTextInput {
                name: "Projekt"
                value: "Wohnhaus Seeblick"
            }
            CustomItem {
                name: "Zu verankernde Kraft"
                prefix: "F"
                suffix: "kN"
                value: "12,50"
            }
            DimensionInfoBox {
                name: "Plattendicke innen"
                prefix: "h"
                suffix: "mm"
                value: "220"
            }
            SettingsSubItem {
                name: "Lastfall"
                label: "g"
            }
            FourNumberButtons {
                prefix: "Randstützen"
                visibility: [true, true, true, false]
            }
            NumberButtonRow {
                prefix: "Korbeinteilung"
                prefixWidth: DesignSettings.page.checkBox.widthPrefix
                labels: ["A", "B", "C"]
            }
            InformationText {
                text: "Die Werte gelten für den Bemessungszustand; <b>Lasten</b> werden ohne Teilsicherheitsbeiwerte eingegeben."
            }
            Row {
                spacing: 10
                height: 30

                BorderedButton {
                    text: "Berechnen"
                }
                SeparatingStrut {
                    height: 25
                }
                ModifiableText {
                    prefix: "b"
                    value: 1250
                    minimum: 370
                    maximum: 6000
                }
                ComboBoxOnClick {
                    prefix: "t"
                    value: 80
                    model: ["80", "120"]
                }
            }
        }
    }

    TestCase {
        name: "InputLines"
        when: windowShown

        function test_columnsOfTheLines_data() {
            return [
                { tag: "spin box", line: focused, control: function(line) { return Find.spinBox(line) } },
                { tag: "checked", line: checkedLine, control: function(line) { return Find.spinBox(line) } },
                { tag: "decimal", line: otherFocusLine, control: function(line) { return Find.spinBox(line) } },
                { tag: "choice", line: comboLine, control: function(line) { return Find.comboBox(line) } }
            ]
        }

        // Name 240, prefix 25, the control, 5 px margin and suffix 66 of a
        // 475-px line: the suffix column holds "kNm/m" at its full size.
        function test_columnsOfTheLines(data) {
            var control = data.control(data.line)
            var at = control.mapToItem(data.line, 0, 0)
            compare(at.x, 240 + 25)
            compare(control.width, 475 - 240 - 25 - 5 - 66)
            var suffix = Find.item(data.line, function(child) {
                return child.text !== undefined && child.x === 475 - 66 && child.width === 66 })
            verify(suffix !== null, "the suffix found")
        }

        function test_toolTipOverTheNameWhenAsked() {
            var tipText = "Abstand der Stütze vom Plattenrand"
            checkedLine.toolTipText = tipText
            var overlay = root.Window.window.contentItem
            function shownTip() {
                return Find.item(overlay, function(child) { return child.text === tipText && child.visible })
            }
            // The tip shows while the name's hover area holds the mouse, which
            // it tracks only when asked: the mouse over the name untracked
            // is the event that shows no tip.
            var hover = Find.item(checkedLine, function(child) {
                return child.containsMouse !== undefined && child.acceptedButtons === Qt.NoButton })
            verify(hover !== null, "the name's hover area found")
            mouseMove(checkedLine, 100, 12)
            verify(!hover.hoverEnabled && !hover.containsMouse, "the mouse over the name not tracked unless ttVisible")
            verify(shownTip() === null, "no tip unless ttVisible")
            mouseMove(root, 500, 700)
            checkedLine.ttVisible = true
            mouseMove(checkedLine, 100, 12)
            tryVerify(function() { return hover.containsMouse }, 5000, "the mouse over the name tracked")
            tryVerify(function() { return shownTip() !== null }, 5000, "the name's tool tip shows under the mouse")
            tryVerify(function() { return shownTip() === null }, 6000, "the tip goes after its time")
            mouseMove(root, 500, 700)
            checkedLine.ttVisible = false
        }

        // The item's own grab: the window's grab stays empty on the offscreen platform.
        function test_screenshot() {
            var input = Find.spinBox(focused).contentItem
            mouseClick(input, input.width - 5, input.height / 2)
            verify(focused.spinBoxFocus, "the focused line holds the focus")
            verify(!uncheckedLine.spinBoxFocus, "the unchecked line holds none")
            var saved = false
            verify(root.grabToImage(function(result) { saved = result.saveToFile("InputLines.png") }),
                   "the grab started")
            tryVerify(function() { return saved }, 5000, "InputLines.png saved")
        }
    }
}
