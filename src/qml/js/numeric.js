.pragma library

// The nearest multiple of step; a step of 0 keeps the value. The value may be
// a numeric text (a spin box passes what was typed): the division reads it.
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

// Decimal places of the number's shortest text form, the exponent taken into
// account: 1.25 gives 2, 1e-7 gives 7, 1.5e3 gives 0.
function decimalPlaces(num) {
    var match = String(num).match(/(?:\.(\d+))?(?:[eE]([+-]?\d+))?$/)
    var fraction = match[1] ? match[1].length : 0
    var exponent = match[2] ? Number(match[2]) : 0
    return Math.max(0, fraction - exponent)
}

// The number a typed text stands for, NaN for a text that is none. The
// locale reads it first; a text it cannot read may still be a plain number
// with a comma or a point as its decimal separator, as the interface
// languages write it whatever the system's locale.
function fromText(text, locale) {
    try {
        return Number.fromLocaleString(locale, text)
    } catch (error) {
        var plain = String(text).trim().replace("\u2212", "-")
        if (!/^[-+]?(\d+([.,]\d*)?|[.,]\d+)$/.test(plain))
            return NaN
        return Number(plain.replace(",", "."))
    }
}
