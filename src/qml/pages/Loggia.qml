import QtQuick 2.12
import MORVANE.Backend 1.0
import "../components/limits"
import "../settings"

// A balcony held along three edges: boundary 4 and the two sides 1 and 3,
// which are edited together.
BalconyPage {
    name: qsTr("Loggia")
    readonly property var sideValues: ({ side: -1, altCorner: -1, cornerGap: -1, cornersInList: true, floatingRV: 1 })

    basename: "loggia"
    fileExtension: ".loggia" + SettingsCustomer.fileExtension
    balconyType: BalconyType.LOGGIA
    boundaries: [
        { number: 4, loaded: false, cornerColumn: false, columns: false, reactions: true },
        { number: 3, loaded: false, cornerColumn: false, columns: false, reactions: true },
        { number: 2, loaded: true, cornerColumn: false, columns: true, reactions: false },
        { number: 1, loaded: false, cornerColumn: false, columns: false, reactions: true }
    ]
    initialSize: ({ length1: Initial.loggia.length, width1: Initial.loggia.width })
    intervalSetup: [
        { index: 0, boundaryLength: "length1", needCornerGap: "outside",
          values: { side: 0, cornerGap: 2, cornersInList: true } },
        { index: 1, boundaryLength: "width1", needCornerGap: "outside", withBlockedCorner: true, values: sideValues },
        { index: 3, boundaryLength: "width1", needCornerGap: "outside", withBlockedCorner: true,
          values: Object.assign({ other: 1 }, sideValues) }
    ]
    limits: LoggiaLimits {}
    allowBlockedCorner: true
    extensions: [false, false, true]
    buttonSequence: [-1, 1, 0]
    buttonLabels: [qsTr("Zurücksetzen"), qsTr("Rand %1").arg("1/3"), qsTr("Rand %1").arg(4)]
    situationSequence: [0, 1]
    situationLabels: [qsTr("Rand %1").arg(4), qsTr("Rand %1").arg("1/3")]
    axisLabels: ["x", "y"]
    reactionsOrder: [3, 1, 2, 0]
    layoutLabels: [qsTr("Rand %1").arg(4), qsTr("Rand %1").arg("1/3")]
    layoutSequence: [0, 1]
    reportPlots: [
        { label: qsTr("Rand %1").arg(1), side: "bottom" },
        { label: qsTr("Rand %1").arg(3), side: "right" },
        { label: qsTr("Rand %1").arg(4), side: "left" }
    ]
    planLoadCount: 1
}
