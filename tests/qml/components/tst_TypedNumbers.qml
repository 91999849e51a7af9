import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/components/controls"
import "qrc:/components/drawings"
import "qrc:/blocks"
import "Find.js" as Find

// Numbers typed into the real boxes of each kind, under each system locale
// these tests run in: every text is read as the one number the user means,
// or refused with a note beside the box while the box keeps its value. The
// interface language is the default one, Swiss German, whose decimal
// separator is a point: what a box shows does not depend on the system.
Item {
    id: root

    width: 800
    height: 600

    Component {
        id: wholeComponent
        DimensionSpinBox {
            name: "Länge"
            prefix: "l"
            suffix: "mm"
            minimum: 0
            maximum: 6000
            step: 100
            value: 3000
        }
    }

    Component {
        id: decimalComponent
        DimensionDoubleSpinBox {
            name: "Last"
            prefix: "q"
            suffix: "kN/m"
            decimals: 3
            minimum: -100
            maximum: 10000
            step: 0.1
            value: 3
        }
    }

    Component {
        id: planComponent
        ModifiableText {
            x: 100
            y: 100
            prefix: "r"
            minimum: 0
            maximum: 6000
            decimals: 2
            value: 1000
            onChanged: value = val
        }
    }

    Component {
        id: geometryComponent
        RectangularGeometry {
            balconyType: BalconyType.RECTANGULAR
            length1: 3000
            width1: 1500
            possibleCornerColumns: [false, false, true, true]
            possibleBoundaryColumns: [false, true, true, true]
            boundaryMap: [3, 2, 1, 0]
        }
    }

    Component {
        id: columnsComponent
        BoundaryColumns {}
    }

    TestCase {
        name: "TypedNumbers"
        when: windowShown

        // Types text key by key over the selected text, as a user does; a
        // character beyond the keyboard's ASCII keys is put in as pasted.
        function typeOver(input, text) {
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i) {
                if (text.charCodeAt(i) < 128)
                    keyClick(text.charAt(i))
                else
                    input.insert(input.cursorPosition, text.charAt(i))
            }
            keyClick(Qt.Key_Return)
        }

        function spinBoxKind(component, scale) {
            return {
                make: function(properties) {
                    var line = createTemporaryObject(component, root, properties)
                    verify(line !== null, "the line found")
                    var spinBox = Find.spinBox(line)
                    return {
                        enter: function(text) {
                            mouseClick(spinBox.contentItem, spinBox.contentItem.width - 5, spinBox.contentItem.height / 2)
                            verify(spinBox.activeFocus, "the box holds the keyboard focus")
                            keySequence(StandardKey.SelectAll)
                            typeOver(spinBox.contentItem, text)
                        },
                        held: function() { return spinBox.value / scale },
                        shown: function() { return spinBox.contentItem.text },
                        notice: spinBox.notice,
                        close: function() {}
                    }
                }
            }
        }

        function planKind() {
            return {
                make: function(properties) {
                    var text = createTemporaryObject(planComponent, root, properties)
                    verify(text !== null, "the text found")
                    return {
                        enter: function(typed) {
                            mouseClick(text)
                            tryVerify(function() { return text.poppedUp }, 5000,
                                      "the value's field popped up on the drawing")
                            var field = Find.textInput(root.Overlay.overlay)
                            verify(field !== null, "the field found")
                            tryVerify(function() { return field.activeFocus }, 5000,
                                      "the field on the drawing holds the keyboard focus")
                            typeOver(field, typed)
                        },
                        held: function() { return text.value },
                        shown: function() { return text.poppedUp ? "" : Find.item(text, function(child) {
                            return child.prefix !== undefined && child.text !== undefined }).text },
                        notice: text.notice,
                        close: function() {
                            if (text.poppedUp)
                                keyClick(Qt.Key_Escape)
                        }
                    }
                }
            }
        }

        // The column dialog of a 1500 mm edge with one column at 750 mm.
        function columnKind() {
            return {
                make: function() {
                    var geometry = createTemporaryObject(geometryComponent, root)
                    var edge = [1, 2, 3].filter(function(b) {
                        var ends = geometry.getBoundaryVerticesView(b)
                        return Math.abs(ends[1][0] - ends[0][0]) + Math.abs(ends[1][1] - ends[0][1]) === 1500
                    })[0]
                    geometry.setBoundaryColumns(edge, [0.5])
                    var columns = createTemporaryObject(columnsComponent, root, { geometry: geometry })
                    columns.edit(edge)
                    tryVerify(function() { return columns.opened }, 5000, "the column dialog opened")
                    var field = null
                    tryVerify(function() {
                        field = Find.textInput(columns.contentItem)
                        return field !== null
                    }, 5000, "the column dialog's first field made")
                    return {
                        enter: function(text) {
                            mouseClick(field)
                            tryVerify(function() { return field.activeFocus }, 5000,
                                      "the column's field holds the keyboard focus")
                            keySequence(StandardKey.SelectAll)
                            typeOver(field, text)
                        },
                        held: function() { return Math.round(columns.positions()[0] * columns.length * 1000) / 1000 },
                        shown: function() { return field.text },
                        notice: columns.notice,
                        close: function() { columns.close() }
                    }
                }
            }
        }

        function kind(name) {
            if (name === "whole")
                return spinBoxKind(wholeComponent, 1)
            if (name === "decimal")
                return spinBoxKind(decimalComponent, 1000)
            if (name === "plan")
                return planKind()
            return columnKind()
        }

        // held: the value after the entry; shown: the box's text then (the
        // Swiss German format); note: a piece of the note beside the box, ""
        // for none.
        function test_typedNumbers_data() {
            return [
                { tag: "12000 into a 6000 box", kind: "whole", typed: "12000", held: 6000, shown: "6000",
                  note: "Übernommen wurde 6000." },
                { tag: "2500 into a 600 box", kind: "whole", properties: { maximum: 600, value: 300 }, typed: "2500",
                  held: 600, shown: "600", note: "Übernommen wurde 600." },
                { tag: "99999 into a decimal box", kind: "decimal", typed: "99999", held: 10000, shown: "10000.000",
                  note: "Übernommen wurde 10000.000." },
                { tag: "0.125", kind: "decimal", typed: "0.125", held: 0.125, shown: "0.125", note: "" },
                { tag: "1.250 in a decimal box", kind: "decimal", typed: "1.250", held: 3, shown: "3.000",
                  note: "„1.250“ kann 1250 oder 1.25 heißen" },
                { tag: "1,250 in a decimal box", kind: "decimal", typed: "1,250", held: 3, shown: "3.000",
                  note: "„1,250“ kann 1250 oder 1.25 heißen" },
                { tag: "1.250 in a whole box", kind: "whole", typed: "1.250", held: 3000, shown: "3000",
                  note: "„1.250“ kann 1250 oder 1.25 heißen" },
                { tag: "1,250 in a plan text", kind: "plan", typed: "1,250", held: 1000,
                  note: "„1,250“ kann 1250 oder 1.25 heißen" },
                { tag: "123.456: three digits before the point", kind: "decimal", typed: "123.456", held: 3,
                  shown: "3.000", note: "„123.456“ kann 123456 oder 123.456 heißen" },
                { tag: "1234.567: four digits before the point", kind: "decimal", typed: "1234.567", held: 1234.567,
                  shown: "1234.567", note: "" },
                { tag: "1 25: a space before fewer than three digits", kind: "whole", typed: "1 25", held: 3000,
                  shown: "3000", note: "„1 25“ lässt sich nicht als Zahl lesen" },
                { tag: "1 250: a plain space groups digits", kind: "whole", typed: "1 250", held: 1250, shown: "1250",
                  note: "" },
                { tag: "2500,5 in a whole box", kind: "whole", typed: "2500,5", held: 2501, shown: "2501",
                  note: "Zulässig sind ganze Zahlen. Übernommen wurde 2501." },
                { tag: "0.1255 in a decimal box", kind: "decimal", typed: "0.1255", held: 0.126, shown: "0.126",
                  note: "Zulässig sind Vielfache von 0.001. Übernommen wurde 0.126." },
                { tag: "0.125 in a plan text", kind: "plan", typed: "0.125", held: 0.13, shown: "0.13",
                  note: "Zulässig sind Vielfache von 0.01. Übernommen wurde 0.13." },
                { tag: "1,5", kind: "decimal", typed: "1,5", held: 1.5, shown: "1.500", note: "" },
                { tag: "45,5 in a decimal box", kind: "decimal", typed: "45,5", held: 45.5, shown: "45.500", note: "" },
                { tag: "45,5 in a plan text", kind: "plan", typed: "45,5", held: 45.5, shown: "45.50", note: "" },
                { tag: "a grouped number", kind: "decimal", typed: "1’234.5", held: 1234.5, shown: "1234.500", note: "" },
                { tag: "a French grouped number", kind: "plan", typed: "1\u202f234,5", held: 1234.5, shown: "1234.50",
                  note: "" },
                { tag: "a plan text shows no group separator", kind: "plan", properties: { maximum: 20000 },
                  typed: "10000", held: 10000, shown: "10000.00", note: "" },
                { tag: "blanks in a decimal box", kind: "decimal", typed: " 12 ", held: 12, shown: "12.000", note: "" },
                { tag: "blanks in a whole box", kind: "whole", typed: " 12 ", held: 12, shown: "12", note: "" },
                { tag: "12abc in a decimal box", kind: "decimal", typed: "12abc", held: 3, shown: "3.000",
                  note: "„12abc“ lässt sich nicht als Zahl lesen" },
                { tag: "12abc in a whole box", kind: "whole", typed: "12abc", held: 3000, shown: "3000",
                  note: "„12abc“ lässt sich nicht als Zahl lesen" },
                { tag: "12abc in a plan text", kind: "plan", typed: "12abc", held: 1000,
                  note: "„12abc“ lässt sich nicht als Zahl lesen" },
                { tag: "empty decimal box", kind: "decimal", typed: "", held: 3, shown: "3.000",
                  note: "Bitte eine Zahl eingeben" },
                { tag: "empty whole box", kind: "whole", typed: "", held: 3000, shown: "3000",
                  note: "Bitte eine Zahl eingeben" },
                { tag: "empty plan text", kind: "plan", typed: "", held: 1000, note: "Bitte eine Zahl eingeben" },
                { tag: "minus sign in a decimal box", kind: "decimal", typed: "\u22125", held: -5, shown: "-5.000",
                  note: "" },
                { tag: "minus sign in a whole box", kind: "whole", typed: "\u22125", held: 3000, shown: "3000",
                  note: "Der Wert bleibt unverändert." },
                { tag: "1e3 in a whole box", kind: "whole", typed: "1e3", held: 1000, shown: "1000", note: "" },
                { tag: "1e3 in a decimal box", kind: "decimal", typed: "1e3", held: 1000, shown: "1000.000", note: "" },
                { tag: "1e3 in a plan text", kind: "plan", typed: "1e3", held: 1000, shown: "1000.00", note: "" },
                { tag: "2.5E-1", kind: "decimal", typed: "2.5E-1", held: 0.25, shown: "0.250", note: "" },
                { tag: "-4 in a plan text", kind: "plan", typed: "-4", held: 1000,
                  note: "Zulässig sind Werte von 0.00 bis 6000.00. Der Wert bleibt unverändert." },
                { tag: "minus sign in a plan text", kind: "plan", typed: "\u22124", held: 1000,
                  note: "Der Wert bleibt unverändert." },
                { tag: "a column beyond its edge", kind: "column", typed: "2000", held: 750,
                  note: "Zulässig sind Werte von 0 bis 1500. Der Wert bleibt unverändert." },
                { tag: "a column at -4", kind: "column", typed: "-4", held: 750, note: "Der Wert bleibt unverändert." },
                { tag: "a column at 1e3", kind: "column", typed: "1e3", held: 1000, note: "" },
                { tag: "a column at 45,5", kind: "column", typed: "45,5", held: 45.5, note: "" },
                { tag: "a column at 1.250", kind: "column", typed: "1.250", held: 750,
                  note: "„1.250“ kann 1250 oder 1.25 heißen" },
                { tag: "a column left empty", kind: "column", typed: "", held: 750, note: "Bitte eine Zahl eingeben" }
            ]
        }

        function test_typedNumbers(data) {
            var box = kind(data.kind).make(data.properties || {})
            var shownBefore = box.notice.timesShown
            box.enter(data.typed)
            compare(box.held(), data.held)
            if (data.note === "") {
                compare(box.notice.timesShown, shownBefore, box.notice.text)
            } else {
                tryVerify(function() { return box.notice.timesShown > shownBefore }, 5000, "the box's notice shown")
                verify(box.notice.text.indexOf(data.note) >= 0, box.notice.text)
            }
            box.close()
            if (data.shown !== undefined)
                compare(box.shown(), data.shown)
        }
    }
}
