import QtQuick 2.12
import QtTest 1.2
import "components/Find.js" as Find

// A TestCase with the actions of a user on a page: find a control by its
// object name, scroll it into sight, type into a number box, choose an entry
// of a combo box.
TestCase {
    // The first item below parent whose objectName is name, or null.
    function named(parent, name) {
        return Find.item(parent, function(child) { return child.objectName === name })
    }

    // Scrolls the nearest vertically scrolled column above item so that item
    // stands just below its top; an item in no such column stays.
    function reveal(item) {
        var flickable = item.parent
        while (flickable && flickable.contentY === undefined)
            flickable = flickable.parent
        if (!flickable)
            return
        var top = item.mapToItem(flickable.contentItem, 0, 0).y
        flickable.contentY = Math.max(0, Math.min(top - 20, flickable.contentHeight - flickable.height))
        waitForRendering(item)
    }

    // Types text into the number box of line as a user does: click at the
    // end of its text, select all of it, type, press Return. Gives the text
    // the box shows then.
    function typeInto(line, text) {
        reveal(line)
        var input = Find.spinBox(line).contentItem
        mouseClick(input, input.width - 5, input.height / 2)
        tryVerify(function() { return line.spinBoxFocus }, 1000, line.name)
        keySequence(StandardKey.SelectAll)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        keyClick(Qt.Key_Return)
        return input.text
    }

    // Opens the combo box and clicks its entry at index.
    function choose(box, index) {
        mouseClick(box)
        tryVerify(function() { return box.popup.opened })
        var entry = box.popup.contentItem.itemAtIndex(index)
        verify(entry !== null, "entry " + index)
        mouseClick(entry)
        tryVerify(function() { return !box.popup.visible })
    }
}
