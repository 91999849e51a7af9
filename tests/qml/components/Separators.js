.pragma library

// The decimal separator of the interface language the controls are tested
// in, Swiss German (the default). The system's locale, which the tests run
// under in turn, does not change it.
var interfaceLanguage = { decimal: "." }
