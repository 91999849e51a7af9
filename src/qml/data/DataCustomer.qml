pragma Singleton
import QtQuick 2.12
import MORVANE.Backend 1.0

// What an edition may change of the product data: its type names, product
// words, type lists and the material tables. Every block reads these through
// Ravelo, which passes the same objects on.
Item {
    id: root

    // Connector type names.
    readonly property string rvM: "D"
    // The insulation-only element, not offered in this edition (rvfEnabled).
    readonly property string rvF: "J"
    readonly property string rvM_SF: "DP"
    readonly property string rvA: "H"
    readonly property string rvA_V1: "DUR"
    readonly property string rvA_V2: "DUS"
    readonly property string at: "DY"
    readonly property string rvA_R1: "D"
    readonly property string rvUnknown: "?"

    // Product words: singular, singular genitive, plural.
    readonly property string ravelo: ConnectorName.getRavelo(false, "")
    readonly property string ravelos: ConnectorName.getRavelo(false, "s")
    readonly property string zezudero: ConnectorName.getRavelo(true, "")
    readonly property string ravelonen: ConnectorName.getRavelo(true, "")
    readonly property string shortCut: ConnectorName.getShortCut()
    // Label of an intermediate insulation element; %1 is its size.
    readonly property string extraInsulation: "QX/EPS %1"

    readonly property bool rvfEnabled: false
    // Written before a half element's name in the connector list, and in
    // transparent colour before the others so that the names stay aligned.
    readonly property string halfPrefix: ""

    readonly property ListModel allTypes: ListModel {
        ListElement { name: "D" }
        ListElement { name: "DP" }
        ListElement { name: "H" }
        ListElement { name: "DUR" }
        ListElement { name: "DUS" }
    }
    // Without the insulation-only and the special-form types.
    readonly property ListModel noRVF: ListModel {
        ListElement { name: "D" }
        ListElement { name: "H" }
        ListElement { name: "DUR" }
        ListElement { name: "DUS" }
    }

    // Letters of a straight and a bent element, and of the choice by the moment.
    readonly property string bentG: "-"
    readonly property string bentE: "E"
    readonly property string bentAuto: "auto"

    // Modulus, design compressive and mean tensile strength in N/mm². Project
    // files store these values and are matched back to the rows on loading,
    // so they must stay as they are. Row 0 is the default choice.
    readonly property ListModel concrete: ListModel {
        ListElement { name: "C20/25"; eModul: 30000; fcd: 13.33; fctm: 2.2 }
        ListElement { name: "C25/30"; eModul: 31000; fcd: 16.67; fctm: 2.6 }
        ListElement { name: "C30/37"; eModul: 33000; fcd: 20.0; fctm: 2.9 }
        ListElement { name: "C35/45"; eModul: 34000; fcd: 23.33; fctm: 3.2 }
        ListElement { name: "C40/50"; eModul: 35000; fcd: 24.23; fctm: 3.5 }
        ListElement { name: "C45/55"; eModul: 36000; fcd: 26.21; fctm: 3.8 }
        ListElement { name: "C50/60"; eModul: 37000; fcd: 28.11; fctm: 4.1 }
        ListElement { name: "C55/67"; eModul: 38000; fcd: 29.96; fctm: 4.2 }
        ListElement { name: "C60/75"; eModul: 39000; fcd: 31.75; fctm: 4.4 }
    }
    // Design yield stress in N/mm².
    readonly property ListModel steel: ListModel {
        ListElement { name: "B 500"; fyd: 435 }
    }
}
