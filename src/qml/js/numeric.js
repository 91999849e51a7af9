.pragma library

// The nearest multiple of step; a step of 0 keeps the value. The value may be
// a numeric text: the division reads it.
// Halves round towards plus infinity (12.5 with step 5 gives 15).
function roundToStep(value, step) {
    if (step === 0)
        return value
    return Math.round(value / step) * step
}

// value rounded to 1 / factor (factor 100 keeps two decimals).
function roundToDigit(value, factor) {
    return Math.round(value * factor) / factor
}

// Whether rounding to the nearest multiple of step changes value: not for a
// step of 0, nor for the float noise of the division (1.15 / 0.01 gives
// 114.99999999999999).
function offStep(value, step) {
    if (step === 0)
        return false
    var multiples = value / step
    return Math.abs(multiples - Math.round(multiples)) > 1e-9
}

// Decimal places of the number's shortest text form, the exponent taken into
// account: 1.25 gives 2, 1e-7 gives 7, 1.5e3 gives 0.
function decimalPlaces(num) {
    var match = String(num).match(/(?:\.(\d+))?(?:[eE]([+-]?\d+))?$/)
    var fraction = match[1] ? match[1].length : 0
    var exponent = match[2] ? Number(match[2]) : 0
    return Math.max(0, fraction - exponent)
}

// The locale of the interface language (the settings' name of it, "de_ch").
// Numbers are shown in it, never in the system's locale.
function interfaceLocale(languageName) {
    return Qt.locale(languageName)
}

// value as an editable box shows it: rounded to exactly decimals places with
// the locale's decimal separator and no group separator, so that the text
// typed back reads as the same value.
function editText(value, decimals, locale) {
    var text = Number(roundToDigit(value, Math.pow(10, decimals))).toFixed(decimals)
    return text.replace(".", locale.decimalPoint)
}

// value as a display text shows it: as editText, with the locale's group
// separator.
function displayText(value, decimals, locale) {
    return Number(roundToDigit(value, Math.pow(10, decimals))).toLocaleString(locale, "f", decimals)
}

function occurrences(text, character) {
    return text.split(character).length - 1
}

// The digits of a whole part, which may group its digits by threes with one
// kind of group separator; null when the grouping is broken.
function wholeDigits(whole) {
    var separators = whole.replace(/\d/g, "")
    if (separators === "")
        return whole
    var group = separators.charAt(0)
    if (occurrences(separators, group) !== separators.length)
        return null
    var parts = whole.split(group)
    if (!/^\d{1,3}$/.test(parts[0]))
        return null
    for (var i = 1; i < parts.length; ++i) {
        if (!/^\d{3}$/.test(parts[i]))
            return null
    }
    return parts.join("")
}

// Reads a typed number, whatever the locale. Blanks around it are ignored,
// the minus sign U+2212 is a minus and an exponent is read whole ("1e3" is
// a thousand). A point or a comma is the decimal separator unless the text
// shows it to group digits: repeated, or before the other one. Apostrophes
// and spaces group digits. One point or comma after one to three digits
// (not 0) and before exactly three is read neither way, for it may mean a
// thousand as well as one and a quarter ("1.250"). Returns { value }, or
// { refusal } with the refusal "empty", "notANumber" or "ambiguous", the
// latter with both readings.
function read(text) {
    var plain = String(text).trim().replace(/\u2212/g, "-")
    if (plain === "")
        return { refusal: "empty" }
    var match = plain.match(/^([+-]?)([\d.,'\u2019 \u00a0\u202f]+)(?:[eE]([+-]?\d+))?$/)
    if (!match)
        return { refusal: "notANumber" }
    var body = match[2]
    var points = occurrences(body, ".")
    var commas = occurrences(body, ",")
    var decimal = ""
    if (points > 0 && commas > 0)
        decimal = body.lastIndexOf(".") > body.lastIndexOf(",") ? "." : ","
    else if (points + commas === 1)
        decimal = points === 1 ? "." : ","
    var parts = decimal === "" ? [body] : body.split(decimal)
    var whole = wholeDigits(parts[0])
    var fraction = parts.length === 2 ? parts[1] : ""
    if (parts.length > 2 || whole === null || !/^\d*$/.test(fraction) || whole + fraction === "")
        return { refusal: "notANumber" }
    var number = function(digits) {
        return Number(match[1] + digits + "e" + (match[3] || "0"))
    }
    if (whole === parts[0] && /^[1-9]\d{0,2}$/.test(whole) && fraction.length === 3)
        return { refusal: "ambiguous", readings: [number(whole + fraction), number(whole + "." + fraction)] }
    return { value: number(whole + "." + fraction) }
}
