import QtQuick 2.12
import QtTest 1.2
import "qrc:/js/loader.js" as Loading

// A block loaded with its initial properties bound: each follows its
// function, and a name the block does not have throws. An object made with
// initial values throws alike on a name it does not have.
TestCase {
    id: root

    name: "Loading"

    property real bound: 2
    readonly property url standIn: Qt.resolvedUrl("LoadedStandIn.qml")

    Loader {
        id: loader
    }

    Component {
        id: itemComponent

        Item {
            property real length: 0
        }
    }

    Item {
        id: owner
    }

    // An object made in a binding, as a page makes its geometry.
    readonly property var madeInBinding: Loading.createObject(itemComponent, root, { length: 1 })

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

    function test_anObjectIsMadeWithItsValues() {
        var made = Loading.createObject(itemComponent, owner, { length: 4, width: 3 })
        compare([made.length, made.width], [4, 3])
        compare(made.parent, owner)
        made.destroy()
    }

    // An edit of an object made in a binding leaves the binding with it.
    function test_anObjectMadeInABindingStaysWhenEdited() {
        var made = madeInBinding
        made.length = 7
        compare(madeInBinding, made, "the binding keeps the object it made")
    }

    function test_aNameTheObjectDoesNotHaveThrows() {
        var thrown = ""
        try {
            Loading.createObject(itemComponent, owner, { length: 4, lenght: 5 })
        } catch (error) {
            thrown = error.message
        }
        verify(/^QQuickItem\S* has no property lenght$/.test(thrown), "the message names the property: " + thrown)
        tryVerify(function() { return owner.children.length === 0 }, 5000, "the object made is gone")
    }
}
