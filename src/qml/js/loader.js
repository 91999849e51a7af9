.pragma library

// Loads the block of url into loader with its initial properties, each
// bound to its function: functions maps a property's name ("drawing.x" for
// a property of a grouped property) to the function. Throws when the block
// has no property of a name, which the Loader passes over in silence,
// leaving the block at its default.
function setBoundSource(loader, url, functions) {
    var bindings = {}
    for (var name in functions)
        bindings[name] = Qt.binding(functions[name])
    loader.setSource(url, bindings)
    for (name in functions) {
        var parts = name.split(".")
        var owner = loader.item
        for (var i = 0; i < parts.length - 1 && owner; ++i)
            owner = owner[parts[i]]
        if (!owner || !(parts[parts.length - 1] in owner))
            throw new Error(url + " has no property " + name)
    }
}

// Makes an object of component under parent with its initial properties
// values, as component.createObject does. Throws when the object has no
// property of a name, which createObject passes over in silence, leaving
// the object at its default; the message names the object by owner where
// given (the page file that sets the values), else by its type, and the
// object made is then destroyed. The names are looked up without reading a
// property: read in a binding that makes the object, each would make the
// binding depend on it, and an edit of the object would make it anew.
function createObject(component, parent, values, owner) {
    var made = component.createObject(parent, values)
    var names = Object.getOwnPropertyNames(made)
    for (var name in values) {
        if (names.indexOf(name) < 0) {
            var named = owner || String(made).replace(/\(.*$/, "")
            made.destroy()
            throw new Error(named + " has no property " + name)
        }
    }
    return made
}
