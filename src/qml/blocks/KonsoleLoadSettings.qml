import QtQuick 2.12
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components/controls"
import "../components/layout"

// The "Belastung" group of the bracket page: three forces and three moments,
// either permanent and variable or as design values. The shear type carries
// neither Fx nor My nor Mz: choosing it zeroes and locks them in all three
// load kinds, leaving it brings the values from before back.
CustomGroupBox {
    id: root

    required property KonsoleData konsoleData
    required property ConnectorSettings connectorSettings
    property alias designLoadsCheck: designInput
    // The boxes by kind, quantity and direction.
    readonly property var boxes_: ({
        dead: { force: [deadFx, deadFy, deadFz], moment: [deadMx, deadMy, deadMz] },
        live: { force: [liveFx, liveFy, liveFz], moment: [liveMx, liveMy, liveMz] },
        design: { force: [designFx, designFy, designFz], moment: [designMx, designMy, designMz] }
    })

    readonly property bool shearType: connectorSettings.type === Ravelo.rvA
    readonly property bool useDesignLoads: konsoleData.useDesignLoads
    // The components the shear type locks, as stored before it was chosen.
    property var savedLoads: ({})

    signal dataChanged()
    // The boxes show the loads of the data, read from a file.
    signal loadInitialized()

    // The values saved for the shear type belonged to the case before.
    function initialise() {
        savedLoads = {}
        loadInitialized()
        dataChanged()
    }

    // The box of the case's load of kind ("dead", "live", "design"),
    // quantity ("force", "moment") and index, as the case names its loads.
    function loadBox(kind, quantity, index) {
        return boxes_[kind][quantity][index]
    }

    function lockedBoxes() {
        var list = []
        var kinds = ["dead", "live", "design"]
        for (var i = 0; i < kinds.length; ++i)
            list.push(loadBox(kinds[i], "force", 0), loadBox(kinds[i], "moment", 1), loadBox(kinds[i], "moment", 2))
        return list
    }

    function lockForShear() {
        var saved = {}
        var list = lockedBoxes()
        for (var i = 0; i < list.length; ++i) {
            saved[list[i].key] = list[i].stored()
            list[i].store(0)
        }
        savedLoads = saved
    }

    function unlock() {
        var list = lockedBoxes()
        for (var i = 0; i < list.length; ++i) {
            if (savedLoads[list[i].key] !== undefined)
                list[i].store(savedLoads[list[i].key])
        }
    }

    title: qsTr("Belastung")

    onShearTypeChanged: {
        if (shearType)
            lockForShear()
        else
            unlock()
        dataChanged()
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        DesignLoadsCheck {
            id: designInput

            caseData: root.konsoleData
            onEdited: root.dataChanged()
        }

        LoadGroup {
            visible: !root.useDesignLoads
            headingWidth: root.availableWidth
            kind: "dead"

            momentBoxes: [
                CaseBox { id: deadMx; kind: "dead"; quantity: "moment"; index: 0; symbolIndex: ",G" },
                CaseBox { id: deadMy; kind: "dead"; quantity: "moment"; index: 1; symbolIndex: ",G" },
                CaseBox { id: deadMz; kind: "dead"; quantity: "moment"; index: 2; symbolIndex: ",G" }
            ]
            forceBoxes: [
                CaseBox { id: deadFx; kind: "dead"; quantity: "force"; index: 0; symbolIndex: ",G" },
                CaseBox { id: deadFy; kind: "dead"; quantity: "force"; index: 1; symbolIndex: ",G" },
                CaseBox { id: deadFz; kind: "dead"; quantity: "force"; index: 2; symbolIndex: ",G" }
            ]
        }

        LoadGroup {
            visible: !root.useDesignLoads
            headingWidth: root.availableWidth
            kind: "live"

            momentBoxes: [
                CaseBox { id: liveMx; kind: "live"; quantity: "moment"; index: 0; symbolIndex: ",Q" },
                CaseBox { id: liveMy; kind: "live"; quantity: "moment"; index: 1; symbolIndex: ",Q" },
                CaseBox { id: liveMz; kind: "live"; quantity: "moment"; index: 2; symbolIndex: ",Q" }
            ]
            forceBoxes: [
                CaseBox { id: liveFx; kind: "live"; quantity: "force"; index: 0; symbolIndex: ",Q" },
                CaseBox { id: liveFy; kind: "live"; quantity: "force"; index: 1; symbolIndex: ",Q" },
                CaseBox { id: liveFz; kind: "live"; quantity: "force"; index: 2; symbolIndex: ",Q" }
            ]
        }

        LoadGroup {
            visible: root.useDesignLoads
            headingWidth: root.availableWidth
            kind: "design"

            momentBoxes: [
                CaseBox { id: designMx; kind: "design"; quantity: "moment"; index: 0; symbolIndex: ",d" },
                CaseBox { id: designMy; kind: "design"; quantity: "moment"; index: 1; symbolIndex: ",d" },
                CaseBox { id: designMz; kind: "design"; quantity: "moment"; index: 2; symbolIndex: ",d" }
            ]
            forceBoxes: [
                CaseBox { id: designFx; kind: "design"; quantity: "force"; index: 0; symbolIndex: ",d" },
                CaseBox { id: designFy; kind: "design"; quantity: "force"; index: 1; symbolIndex: ",d" },
                CaseBox { id: designFz; kind: "design"; quantity: "force"; index: 2; symbolIndex: ",d" }
            ]
        }
    }

    // One load kind: its heading, and the moments beside the forces.
    component LoadGroup: Column {
        property alias kind: heading.kind
        property alias headingWidth: heading.maximumWidth
        property alias momentBoxes: momentColumn.data
        property alias forceBoxes: forceColumn.data

        spacing: DesignSettings.page.blocks.spacing

        LoadKindHeading {
            id: heading
        }

        Row {
            spacing: 10

            Column {
                id: momentColumn

                spacing: DesignSettings.page.blocks.spacing

                Text {
                    text: qsTr("Momente")
                    color: DesignSettings.page.colors.text
                }
            }

            Column {
                id: forceColumn

                spacing: DesignSettings.page.blocks.spacing

                Text {
                    text: qsTr("Kräfte")
                    color: DesignSettings.page.colors.text
                }
            }
        }
    }

    // A component of the case beside the others of its kind; it shows the
    // case's value again after a file was read.
    component CaseBox: LoadBox {
        id: box

        readonly property string key: kind + quantity + index
        // The index of the symbol: the kind's (",G", ",Q", ",d").
        property string symbolIndex: ""

        caseData: root.konsoleData
        width: (root.availableWidth - 10) / 2
        nameWidth: 0
        prefixWidth: 55
        suffixWidth: 40
        prefix: (quantity === "moment" ? Symbols.appliedMoment : Symbols.appliedForce)
                .arg(["x", "y", "z"][index] + symbolIndex)
        enabled: !(root.shearType && (quantity === "moment" ? index > 0 : index === 0))
        onEdited: root.dataChanged()

        Connections {
            target: root

            function onLoadInitialized() {
                box.show()
            }
        }
    }
}
