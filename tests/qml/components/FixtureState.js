.pragma library

// Shared by the fixture pages of one test file: whether loading and storing
// defaults succeed, and what the pages did.
var defaultsReadable = true
var defaultsWritable = true
var calls = []
