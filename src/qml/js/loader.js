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
