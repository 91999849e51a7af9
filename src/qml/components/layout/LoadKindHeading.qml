import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../settings"
import "../../js/numeric.js" as Numeric

// The heading of one load kind ("dead", "live", "design") in a section-force
// load block, with the partial safety factor of the characteristic kinds or
// the note that the design loads include it.
Row {
    id: root

    property string kind: "dead"

    function factor_(gamma, symbol) {
        var shown = Numeric.displayText(gamma, 2, Numeric.interfaceLocale(AppSettings.language.name))
        return "(&gamma;<sub>" + symbol + "</sub> = " + shown + ")"
    }

    spacing: 5

    Text {
        text: root.kind === "dead" ? qsTr("Ständige Lasten")
                                   : root.kind === "live" ? qsTr("Veränderliche Lasten") : qsTr("Design-Lasten")
        font.weight: Font.DemiBold
        color: DesignSettings.page.colors.text
    }

    Text {
        text: root.kind === "dead" ? root.factor_(Constants.safetyFactor.gammaDeadLoad, "G")
                                   : root.kind === "live" ? root.factor_(Constants.safetyFactor.gammaLiveLoad, "Q")
                                                          : "(" + qsTr("Sicherheitsbeiwerte sind berücksichtigt") + ")"
        textFormat: Text.RichText
        color: DesignSettings.page.colors.text
    }
}
