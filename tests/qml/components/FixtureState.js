.pragma library

// Shared by the fixture pages of one test file: whether loading stored
// defaults succeeds, and what the pages did.
var defaultsReadable = true
var calls = []
