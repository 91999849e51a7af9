.pragma library

// Decimal and group separators of the locales the controls are tested under;
// the tests of locale-dependent texts skip any other locale.
var byLocale = {
    "de_DE": { decimal: ",", group: "." },
    "en_US": { decimal: ".", group: "," }
}

function of(locale) {
    return byLocale[locale.name]
}
