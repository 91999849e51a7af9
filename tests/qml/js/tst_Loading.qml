import QtQuick 2.12
import QtTest 1.2
import "qrc:/js/loader.js" as Loading

// A block loaded with its initial properties bound: each follows its
// function, and a name the block does not have throws.
TestCase {
    id: root

    name: "Loading"

    property real bound: 2
    readonly property url standIn: Qt.resolvedUrl("LoadedStandIn.qml")

    Loader {
        id: loader
    }

    function init() {
        bound = 2
        loader.source = ""
    }

    function test_eachPropertyFollowsItsFunction() {
        Loading.setBoundSource(loader, standIn, {
            length: function () { return root.bound },
            "drawing.supportedBoundary": function () { return [root.bound, 1] }
        })
        compare(loader.item.length, 2)
        compare(loader.item.drawing.supportedBoundary, [2, 1])
        bound = 3
        compare(loader.item.length, 3)
        compare(loader.item.drawing.supportedBoundary, [3, 1])
    }

    function test_aNameTheBlockDoesNotHaveThrows_data() {
        return [
            { tag: "its own", name: "lenght" },
            { tag: "of a grouped property", name: "drawing.supportedBoundry" },
            { tag: "a group it does not have", name: "drawnig.supportedBoundary" }
        ]
    }

    function test_aNameTheBlockDoesNotHaveThrows(data) {
        var functions = { length: function () { return 5 } }
        functions[data.name] = function () { return 1 }
        var thrown = ""
        try {
            Loading.setBoundSource(loader, standIn, functions)
        } catch (error) {
            thrown = error.message
        }
        compare(thrown, standIn + " has no property " + data.name)
    }
}
