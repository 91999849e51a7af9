// The fixture page under a base name of its own, so that its defaults and
// screenshot do not meet those of the other page tests, which run alongside.
FixtureModelPage {
    basename: "modelPageMenu"
}
