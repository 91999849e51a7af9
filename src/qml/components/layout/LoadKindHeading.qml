import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../settings"
import "../../js/numeric.js" as Numeric

// The heading of one load kind ("dead", "live", "design") in a section-force
// load block, with the partial safety factor of the characteristic kinds or
// the note that the design loads include it. Longer than maximumWidth (the
// block's width), it wraps between words instead of running past the block.
Text {
    id: root

    property string kind: "dead"
    property real maximumWidth: implicitWidth

    function factor_(gamma, symbol) {
        var shown = Numeric.displayText(gamma, 2, Numeric.interfaceLocale(AppSettings.language.name))
        return "(&gamma;<sub>" + symbol + "</sub> = " + shown + ")"
    }

    function name_() {
        return root.kind === "dead" ? qsTr("Ständige Lasten")
                                    : root.kind === "live" ? qsTr("Veränderliche Lasten") : qsTr("Design-Lasten")
    }

    function note_() {
        return root.kind === "dead" ? root.factor_(Constants.safetyFactor.gammaDeadLoad, "G")
                                    : root.kind === "live" ? root.factor_(Constants.safetyFactor.gammaLiveLoad, "Q")
                                                           : "(" + qsTr("Sicherheitsbeiwerte sind berücksichtigt") + ")"
    }

    objectName: "loadKindHeading"
    width: Math.min(implicitWidth, maximumWidth)
    text: "<span style='font-weight:600'>" + name_() + "</span> " + note_()
    textFormat: Text.RichText
    wrapMode: Text.WordWrap
    color: DesignSettings.page.colors.text
}
