.pragma library

// Writes the length of an overhang into geometry, where the box of a block
// or the value on a top view took it, and tells the page through changed,
// the writer's signal of a changed input. A switch of an overhang moves
// corners; its length moves none.
function write(geometry, property, value, changed) {
    geometry[property] = value
    changed()
}
