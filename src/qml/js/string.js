.pragma library

// Distance by which scramble moves each character code. With 1 every letter
// stays a letter ("y" becomes "z"), so the names are valid file names on
// every platform. Saving and loading both name their file through scramble;
// changing the value orphans the defaults stored by earlier versions.
var shift = 1

// The cache-file name of a page's default inputs: every character but "z" and
// "Z" moved up by shift, the text reversed and "." put in front. Base names
// are short ASCII words, so the result is a hidden file name of letters.
function scramble(name) {
    var shifted = ""
    for (var i = 0; i < name.length; ++i) {
        var c = name.charAt(i)
        shifted += (c === "z" || c === "Z") ? c : String.fromCharCode(name.charCodeAt(i) + shift)
    }
    return "." + shifted.split("").reverse().join("")
}

// A text from a file, the settings, a table or a server, made fit to join the
// program's own markup: it shows as it stands and never as markup, so it can
// neither format a label nor make the view fetch an image.
function escaped(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;").replace(/'/g, "&apos;")
}

// A label or a sentence that a word filled in begins, begun with a capital
// as every other: "cantilever slab connector type" where the catalogue
// writes the product word small.
function capitalised(text) {
    var plain = String(text)
    return plain.charAt(0).toLocaleUpperCase() + plain.slice(1)
}

// A plain text, line breaks included, as rich text that shows it literally:
// for views that decide by themselves whether a text is markup (the message
// dialogs).
function literal(text) {
    return text === "" ? "" : "<p>" + escaped(text).replace(/\n/g, "<br/>") + "</p>"
}
