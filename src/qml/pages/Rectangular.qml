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
    boundaries: [
        { number: 4, loaded: false, cornerColumn: false, columns: false, reactions: true },
        { number: 3, loaded: true, cornerColumn: false, columns: true, reactions: false },
        { number: 2, loaded: true, cornerColumn: true, columns: true, reactions: false },
        { number: 1, loaded: true, cornerColumn: true, columns: true, reactions: false }
    ]
    initialSize: ({ length1: Initial.rectangular.length, width1: Initial.rectangular.width })
    intervalSetup: [{ index: 0, boundaryLength: "length1", values: { side: 0 } }]
    limits: RectangularLimits {}
    vaulted: true
    extensions: [true, true, false]
    buttonSequence: [-1, 0]
    buttonLabels: [qsTr("Zurücksetzen"), qsTr("Rand %1").arg(4)]
    situationSequence: [0]
    situationLabels: [qsTr("Rand %1").arg(4)]
    axisLabels: ["x"]
    layoutLabels: [qsTr("Rand %1").arg(4)]
    layoutSequence: [0]
    reportPlots: [{ label: qsTr("Rand %1").arg(4), side: "bottom" }]
    planLoadCount: 3
}
