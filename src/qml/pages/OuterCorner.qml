import QtQuick 2.12
import MORVANE.Backend 1.0
import "../components/limits"
import "../settings"

// An L-shaped balcony around an outer corner, held along boundaries 6 and 5.
BalconyPage {
    name: qsTr("Außeneckbalkon")

    basename: "outerCorner"
    fileExtension: ".outer" + SettingsCustomer.fileExtension
    lShape: true
    balconyType: BalconyType.LSHAPE
    boundaries: [
        { number: 6, loaded: false, cornerColumn: false, columns: false, reactions: true },
        { number: 5, loaded: false, cornerColumn: false, columns: false, reactions: true },
        { number: 4, loaded: true, cornerColumn: false, columns: true, reactions: false },
        { number: 3, loaded: true, cornerColumn: true, columns: true, reactions: false },
        { number: 2, loaded: true, cornerColumn: true, columns: true, reactions: false },
        { number: 1, loaded: true, cornerColumn: true, columns: true, reactions: false }
    ]
    initialSize: ({
        length1: Initial.outerCorner.length1, length2: Initial.outerCorner.length2,
        width1: Initial.outerCorner.width1, width2: Initial.outerCorner.width2
    })
    intervalSetup: [
        { index: 0, boundaryLength: "width2", needCornerGap: "inside", values: { side: -1, cornerGap: 1, half: -1 } },
        { index: 1, boundaryLength: "length2", needCornerGap: "inside", withBlockedCorner: true,
          values: { side: 1, altCorner: -1, cornerGap: -1, half: 1 } }
    ]
    limits: OuterCornerLimits {}
    allowBlockedCorner: true
    blockedInsideBuilding: true
    buttonSequence: [-1, 1, 0]
    buttonLabels: [qsTr("Zurücksetzen"), qsTr("Rand %1").arg(5), qsTr("Rand %1").arg(6)]
    situationSequence: [0, 1]
    situationLabels: [qsTr("Rand %1").arg(6), qsTr("Rand %1").arg(5)]
    axisLabels: ["y", "x"]
    reactionsOrder: [1, 0, 2, 3]
    layoutLabels: [qsTr("Rand %1").arg(6), qsTr("Rand %1").arg(5)]
    layoutSequence: [0, 1]
    reportPlots: [
        { label: qsTr("Rand %1").arg(5), side: "bottom" },
        { label: qsTr("Rand %1").arg(6), side: "right" }
    ]
    layoutAfterFailure: true
    planLoadCount: 4
}
