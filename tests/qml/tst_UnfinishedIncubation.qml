import QtQuick 2.12
import QtTest 1.2

// The runner's own duty: a test file may end while an object is still being
// made asynchronously, as a view's delegates are made a few at a time while
// the window is idle. The runner finishes it before the engine goes, which
// would report it as a warning and fail the run.
Item {
    id: root

    width: 200
    height: 200

    Component {
        id: slowComponent

        Item {
            Repeater {
                model: 2000

                Rectangle {
                    width: 1
                    height: 1
                }
            }
        }
    }

    TestCase {
        name: "UnfinishedIncubation"
        when: windowShown

        property var incubator

        function test_theFileEndsWhileAnObjectIsHalfMade() {
            incubator = slowComponent.incubateObject(root)
            compare(incubator.status, Component.Loading)
        }
    }
}
