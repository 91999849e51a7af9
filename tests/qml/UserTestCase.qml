import QtQuick 2.12
import QtQuick.Window 2.2
import QtTest 1.2
import "components/Find.js" as Find

// A TestCase with the actions of a user on a page: find a control by its
// object name, scroll it into sight, type into a number box or a text field,
// choose an entry of a combo box with the mouse or the keyboard.
TestCase {
    // The temporary objects go in the reverse order of their making: a block
    // made after the data objects it is given goes before them, so that no
    // binding of the block reads a data object already gone. Deletion is
    // deferred and follows the order of the destroy calls. A signal spy lets
    // go of its target first: one that outlives the spy (a page made once
    // for all tests) would still call the spy gone, which throws.
    function qtest_destroyTemporaryObjects() {
        for (var i = qtest_temporaryObjects.length - 1; i >= 0; --i) {
            var temporaryObject = qtest_temporaryObjects[i]
            if (temporaryObject && "signalName" in temporaryObject && "target" in temporaryObject)
                temporaryObject.target = null
            if (temporaryObject && typeof temporaryObject.destroy === "function")
                temporaryObject.destroy()
        }
        qtest_temporaryObjects = []
    }

    // Waits for a frame that shows item as it stands now, at most timeout ms
    // (5000 when not given); true when it came. The frame is asked for:
    // waitForRendering alone waits for one that nothing may ask for, when
    // nothing has changed since the last, and then takes its whole time.
    function waitForFrame(item, timeout) {
        item.Window.window.update()
        return waitForRendering(item, timeout)
    }

    // Waits until a value written on a drawing stands where the drawing's
    // paint puts it: it follows the marks the paint sets, and until the
    // paint after it was shown it stands at the drawing's corner, where a
    // click misses it. Placed is where it stays over a frame.
    function waitUntilPlaced(item) {
        var last = null
        tryVerify(function() {
            waitForFrame(item)
            var centre = item.mapToItem(null, item.width / 2, item.height / 2)
            var stays = last !== null && centre.x === last.x && centre.y === last.y
            last = centre
            return item.visible && stays
        }, 10000, "placed on its drawing")
    }

    // Waits for an update check against the test's own server to end. The
    // server answers from this process: a test starved beside other work
    // took over five seconds for the exchange (a load of 110 on eight
    // cores), so the limit is far above it. The window's check has a
    // time-out of an hour (the stored updateTimeout that the tests set) and
    // cannot give up first.
    function updateCheckEnded(updater) {
        tryCompare(updater, "checking", false, 60000, "the update check ended")
    }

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
        waitForFrame(item)
    }

    // Types text into the number box of line as a user does: click at the
    // end of its text, select all of it, type, press Return. Gives the text
    // the box shows then.
    function typeInto(line, text) {
        reveal(line)
        var input = Find.spinBox(line).contentItem
        mouseClick(input, input.width - 5, input.height / 2)
        tryVerify(function() { return line.spinBoxFocus }, 5000, line.name)
        keySequence(StandardKey.SelectAll)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        keyClick(Qt.Key_Return)
        return input.text
    }

    // Replaces what the text field holds as a user does: click into it,
    // select all of it and delete it, type text. A text field takes each key
    // as it comes, so no Return follows.
    function typeText(field, text) {
        reveal(field)
        mouseClick(field)
        verify(field.activeFocus, "the field holds the keyboard focus")
        keySequence(StandardKey.SelectAll)
        keyClick(Qt.Key_Backspace)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // Opens the combo box and clicks its entry at index.
    function choose(box, index) {
        mouseClick(box)
        tryVerify(function() { return box.popup.opened }, 5000, "the choice's list opened")
        var entry = box.popup.contentItem.itemAtIndex(index)
        verify(entry !== null, "entry " + index)
        verify(entry.enabled, "entry " + index + " enabled")
        mouseClick(entry)
        tryVerify(function() { return !box.popup.visible }, 5000, "the choice's list closed on entry " + index)
    }

    // Opens the combo box, moves steps entries down from the current one (up
    // while steps is negative) and accepts with Return. The keys reach also
    // an entry the mouse cannot click, which the box itself must refuse.
    function chooseWithKeys(box, steps) {
        verify(box.visible, "the choice shows")
        // A box just shown is placed with the next frame.
        waitForFrame(box)
        mouseClick(box)
        tryVerify(function() { return box.popup.opened }, 5000, "the choice's list opened")
        for (var i = 0; i < Math.abs(steps); ++i)
            keyClick(steps > 0 ? Qt.Key_Down : Qt.Key_Up)
        keyClick(Qt.Key_Return)
        tryVerify(function() { return !box.popup.opened }, 5000, "the choice's list closed")
    }
}
