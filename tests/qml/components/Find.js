.pragma library

// The first item below item (depth first) for which test holds, or null.
// The tests reach inner controls this way, as a user reaches them by sight.
function item(parent, test) {
    for (var i = 0; i < parent.children.length; ++i) {
        var child = parent.children[i]
        if (test(child))
            return child
        var found = item(child, test)
        if (found !== null)
            return found
    }
    return null
}

function spinBox(parent) {
    return item(parent, function(child) { return child.valueFromText !== undefined })
}

function textInput(parent) {
    return item(parent, function(child) { return child.acceptableInput !== undefined })
}

function comboBox(parent) {
    return item(parent, function(child) { return child.currentText !== undefined })
}

function checkBox(parent) {
    return item(parent, function(child) { return child.checkState !== undefined })
}
