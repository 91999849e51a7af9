pragma Singleton
import QtQuick 2.12

// The values of a file that a page could not take as they stood: a number
// beyond the range of its box, which the box clamps, or a choice that is no
// row of its list, which falls back to a default row; and a value of a kind
// the program knows that the page does not offer or derives from its other
// inputs, which the page replaces by its own. A page opens a reading
// around its load; when the reading ends the inputs note what they changed,
// and the page tells the user. The reading belongs to that page: the notes
// of an input on another page are not its changes.
QtObject {
    id: root

    // While set, the number boxes keep a value beyond their limits, so that
    // they can compare the file's value with the limits that hold once the
    // whole file is read.
    property bool reading: false
    // Between begin and the end of finish: the inputs' notes are taken.
    property bool noting_: false
    // While the inputs take the values they were given: what they change
    // then is the page's adjustment, no longer the file's value.
    property bool ending_: false
    // The page whose file is being read.
    property Item page_: null
    property var changes_: []

    // The reading ends: the inputs take the values they were given.
    signal ending()
    // The limits hold again: an input that changed what it was given notes
    // it and writes what it shows to its data as an edit of its own.
    signal ended()
    // Every input holds what it shows: what depends on several of them (the
    // intervals on the lengths of their boundary) settles and notes it.
    signal settling()

    function begin(page) {
        changes_ = []
        page_ = page
        noting_ = true
        reading = true
    }

    // The changes the inputs noted, each with the field's label and unit
    // (rich texts of the program's own), the file's value and the value now
    // used (plain texts), and whether the page replaced it by its own (own).
    function finish() {
        ending_ = true
        ending()
        ending_ = false
        reading = false
        ended()
        settling()
        noting_ = false
        page_ = null
        var changes = changes_
        changes_ = []
        return changes
    }

    // A line's label as the page shows it: name and symbol, the symbol's
    // numbered entities as their characters, which every message view shows.
    function label(line) {
        var symbol = line.prefix.replace(/&#(\d+);/g, function(entity, code) { return String.fromCharCode(code) })
        return [line.name, symbol].filter(function(part) { return part !== "" }).join(" ")
    }

    function onPage_(item) {
        for (var ancestor = item; ancestor; ancestor = ancestor.parent) {
            if (ancestor === page_)
                return true
        }
        return false
    }

    // Whether a file is being read into the page that holds item.
    function readsInto(item) {
        return reading && onPage_(item)
    }

    // Whether the file's own values are being written into the page that
    // holds item, before its inputs take what they were given.
    function writesFileInto(item) {
        return reading && !ending_ && onPage_(item)
    }

    // Whether the changes of the page that holds item are being noted: from
    // the start of a reading into it to the end of its settling.
    function notesFor(item) {
        return noting_ && onPage_(item)
    }

    function push_(line, fileText, usedText, own) {
        if (!noting_ || !onPage_(line))
            return
        changes_.push({ label: label(line), unit: line.suffix, from: fileText, to: usedText, own: own })
    }

    // A value beyond its limits or of no row of its list. fileText and
    // usedText are plain texts; line is the labelled input line.
    function note(line, fileText, usedText) {
        push_(line, fileText, usedText, false)
    }

    // A value the page does not offer, or one it derives from its other
    // inputs, replaced by the page's own.
    function noteOwn(line, fileText, usedText) {
        push_(line, fileText, usedText, true)
    }
}
