.pragma library

// Milliseconds since the epoch.
function current() {
    return Date.now()
}

// Whole milliseconds since start.
function measure(start) {
    return Math.round(Date.now() - start)
}
