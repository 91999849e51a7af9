import QtQuick 2.12
import QtTest 1.2
import "qrc:/components/layout"

// A value written on a drawing keeps a gap after its prefix, however long
// the prefix: a German symbol with its colon fits the usual column, the
// French colon with its space before it does not.
Item {
    id: root

    width: 300
    height: 100

    Component {
        id: labelComponent
        ValueLabel {}
    }

    TestCase {
        name: "ValueLabel"
        when: windowShown

        function named(parent, name) {
            for (var i = 0; i < parent.children.length; ++i) {
                if (parent.children[i].objectName === name)
                    return parent.children[i]
            }
            return null
        }

        function test_valueStandsClearOfItsPrefix_data() {
            return [{ tag: "German symbol", prefix: "b:" },
                    { tag: "French symbol", prefix: "b\u00a0:" },
                    { tag: "French subscript", prefix: "h<sub>a2</sub>\u00a0:" },
                    { tag: "French load", prefix: "q<sub>k</sub>\u00a0:" }]
        }

        function test_valueStandsClearOfItsPrefix(data) {
            var label = createTemporaryObject(labelComponent, root, { prefix: data.prefix, text: "1200" })
            var prefix = named(label, "prefixText")
            var value = named(label, "valueText")
            waitForRendering(label)
            verify(prefix.implicitWidth > 0, "the prefix laid out")
            verify(value.x >= prefix.x + prefix.implicitWidth + 2,
                   data.prefix + " ends at " + (prefix.x + prefix.implicitWidth) + ", the value begins at " + value.x)
        }

        // A short prefix keeps the column's width, so that values beneath
        // each other begin at one line.
        function test_shortPrefixKeepsItsColumn() {
            var label = createTemporaryObject(labelComponent, root, { prefix: "b:", text: "300", prefixWidth: 40 })
            compare(named(label, "valueText").x, 40)
        }
    }
}
