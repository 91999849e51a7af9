import QtQuick 2.12
import MORVANE.Backend 1.0
import "../components/limits"
import "../settings"

// A rectangular balcony held along one edge, boundary 4.
BalconyPage {
    name: qsTr("Rechteckbalkon")

    basename: "cantilever"
    fileExtension: ".balcony" + SettingsCustomer.fileExtension
    checkSupport: true
    balconyType: BalconyType.RECTANGULAR
    numBoundaries: 1
    loadedBoundary: [false, true, true, true]
    possibleCornerColumns: [false, false, true, true]
    possibleBoundaryColumns: [false, true, true, true]
    initialSize: ({ length1: Initial.rectangular.length, width1: Initial.rectangular.width })
    intervalSetup: [{ index: 0, boundaryLength: "length1", values: { side: 0 } }]
    limits: RectangularLimits {}
    vaulted: true
    boundaryColumnVisibility: [true, true, true, false]
    extensions: [true, true, false]
    supportedBoundary: [true, false, false, false]
    buttonSequence: [-1, 0]
    buttonLabels: [qsTr("Zurücksetzen"), qsTr("Rand %1").arg(4)]
    situationSequence: [0]
    situationLabels: [qsTr("Rand %1").arg(4)]
    axisLabels: ["x"]
    reactionLabels: [qsTr("Rand 4"), "", "", ""]
    reactionsActive: [true, false, false, false]
    layoutLabels: [qsTr("Rand %1").arg(4)]
    layoutSequence: [0]
    reportPlots: [{ label: qsTr("Rand %1").arg(4), side: "bottom" }]
    planLoadCount: 3
}
