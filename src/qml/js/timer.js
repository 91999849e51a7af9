.pragma library

// Milliseconds since 1970-01-01.
function current() {
    return Date.now()
}

// Whole milliseconds since start, as text: the console prints it as it is and
// the analytics timing converts it to its int.
function measure(start) {
    return (Date.now() - start).toFixed(0)
}
