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
