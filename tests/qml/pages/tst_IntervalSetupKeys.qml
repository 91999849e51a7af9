import QtQuick 2.12
import QtTest 1.2
import QuarixTest 1.0

// A balcony page's interval set-up or boundary record with a misspelt key or
// value fails with a sentence that names the page's file and the key: misspelt, the blocked
// corner's flag would pass in silence, and a length or a value would fail
// far away, naming an internal type or none.
Item {
    id: root

    width: 3500
    height: 2600

    TestCase {
        name: "IntervalSetupKeys"
        when: windowShown

        function page(file, values) {
            var component = Qt.createComponent("qrc:/pages/" + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var made = createTemporaryObject(component, root, values)
            verify(made, "the page made")
            return made
        }

        function test_aMisspeltKeyIsNamed_data() {
            var sound = { index: 1, boundaryLength: "length2", needCornerGap: "inside", withBlockedCorner: true,
                          values: { side: 1, altCorner: -1, cornerGap: -1, half: 1 } }
            function changed(change) {
                var setup = JSON.parse(JSON.stringify(sound))
                change(setup)
                return setup
            }
            var where = "OuterCorner.qml: the interval set-up of boundary 1 "
            return [
                { tag: "the blocked corner's flag", setup: changed(function(s) {
                    delete s.withBlockedCorner
                    s.withBlockedConer = true
                }), fault: where + "has no key withBlockedConer" },
                { tag: "the length's key", setup: changed(function(s) {
                    delete s.boundaryLength
                    s.boundaryLenght = "length2"
                }), fault: where + "has no key boundaryLenght" },
                { tag: "the length", setup: changed(function(s) { s.boundaryLength = "lenght1" }),
                  fault: where + "runs along lenght1, a length the geometry does not have" },
                { tag: "the corner gap's side", setup: changed(function(s) { s.needCornerGap = "insde" }),
                  fault: where + "takes its corner gap from insde, neither inside nor outside" },
                { tag: "a value", setup: changed(function(s) {
                    delete s.values.side
                    s.values.sdie = 1
                }), fault: where + "has no value sdie" },
                { tag: "none", setup: null,
                  fault: "OuterCorner.qml: boundary 1 carries connectors but has no interval set-up" }
            ]
        }

        function test_aMisspeltKeyIsNamed(data) {
            var p = page("OuterCorner", { width: root.width, height: root.height })
            compare(p.intervalSetupFault_(data.setup, 1), data.fault)
        }

        function test_aMisspeltKeyOfABoundaryRecordIsNamed() {
            var p = page("Loggia", { width: root.width, height: root.height })
            compare(p.boundaryFault_({ number: 4, loadde: false, cornerColumn: false, columns: false, reactions: true }, 0),
                    "Loggia.qml: the boundary record 0 has no key loadde")
            p.boundaries.forEach(function(record, b) { compare(p.boundaryFault_(record, b), "") })
        }
    }
}
