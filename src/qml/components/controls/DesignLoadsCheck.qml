import QtQuick 2.12

// Whether a section-force case takes its loads as design values, partial
// safety factors applied; a click writes the case and is reported by edited.
CustomCheckBox {
    id: root

    property QtObject caseData: null

    signal edited()

    prefix: qsTr("Design-Lasten verwenden")
    checked: caseData !== null && caseData.useDesignLoads
    onClicked: {
        caseData.useDesignLoads = checked
        edited()
    }
}
