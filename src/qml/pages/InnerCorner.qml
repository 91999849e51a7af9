import QtQuick 2.12
import MORVANE.Backend 1.0
import "../components/limits"
import "../settings"

// A rectangular balcony in an inner corner, held along boundaries 4 and 3.
BalconyPage {
    name: qsTr("Inneneckbalkon")

    basename: "innerCorner"
    fileExtension: ".inner" + SettingsCustomer.fileExtension
    balconyType: BalconyType.INNERCORNER
    boundaries: [
        { number: 4, loaded: false, cornerColumn: false, columns: false, reactions: true },
        { number: 3, loaded: false, cornerColumn: false, columns: false, reactions: true },
        { number: 2, loaded: true, cornerColumn: false, columns: true, reactions: false },
        { number: 1, loaded: true, cornerColumn: true, columns: true, reactions: false }
    ]
    initialSize: ({ length1: Initial.innerCorner.length, width1: Initial.innerCorner.width })
    intervalSetup: [
        { index: 0, boundaryLength: "length1", needCornerGap: "outside", values: { side: 1, cornerGap: 1, half: 1 } },
        { index: 1, boundaryLength: "width1", needCornerGap: "outside", withBlockedCorner: true,
          values: { side: -1, altCorner: -1, cornerGap: -1, half: -1 } }
    ]
    limits: InnerCornerLimits {}
    allowBlockedCorner: true
    extensions: [true, false, true]
    buttonSequence: [-1, 1, 0]
    buttonLabels: [qsTr("Zurücksetzen"), qsTr("Rand %1").arg(3), qsTr("Rand %1").arg(4)]
    situationSequence: [0, 1]
    situationLabels: [qsTr("Rand %1").arg(4), qsTr("Rand %1").arg(3)]
    axisLabels: ["x", "y"]
    reactionsOrder: [1, 0, 2, 3]
    layoutLabels: [qsTr("Rand %1").arg(4), qsTr("Rand %1").arg(3)]
    layoutSequence: [0, 1]
    reportPlots: [
        { label: qsTr("Rand %1").arg(3), side: "bottom" },
        { label: qsTr("Rand %1").arg(4), side: "right" }
    ]
    planLoadCount: 2
}
