import QtQuick 2.12
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components/controls"
import "../components/layout"

// The "Belastung" group of the line-load page: the line moment and shear
// force, either permanent and variable or as design values. The moment
// boxes are off for the shear type, which carries no moment; leaving it
// brings the moments back.
CustomGroupBox {
    id: root

    required property KragData kragData
    required property ConnectorSettings connectorSettings
    property alias designLoadsCheck: designInput

    readonly property string type: connectorSettings.type
    readonly property bool shearType: ConnectorName.getVersion(type) === "" && ConnectorName.getType(type) === Ravelo.rvA
    readonly property bool useDesignLoads: kragData.useDesignLoads
    // The moments (design, dead, live) from before the shear type.
    property var savedMoments: [0, 0, 0]

    signal dataChanged()
    // The boxes show the loads read from a file.
    signal loadInitialized()

    // The loads of a file count as a change of the block.
    function initialise() {
        loadInitialized()
        dataChanged()
    }

    // The box of the case's load of kind ("dead", "live", "design"),
    // quantity ("force", "moment") and index, as the case names its loads.
    function loadBox(kind, quantity, index) {
        return [deadMoment, deadForce, liveMoment, liveForce, designMoment, designForce].find(function(box) {
            return box.kind === kind && box.quantity === quantity && box.index === index
        })
    }

    function momentBoxes() {
        return [designMoment, deadMoment, liveMoment]
    }

    title: qsTr("Belastung")

    onShearTypeChanged: {
        var boxes = momentBoxes()
        if (shearType)
            savedMoments = boxes.map(function(box) { return box.stored() })
        for (var i = 0; i < boxes.length; ++i)
            boxes[i].store(shearType ? 0 : savedMoments[i])
        dataChanged()
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        DesignLoadsCheck {
            id: designInput

            caseData: root.kragData
            onEdited: root.dataChanged()
        }

        Column {
            visible: !root.useDesignLoads
            spacing: DesignSettings.page.blocks.spacing

            LoadKindHeading {
                maximumWidth: root.availableWidth
                kind: "dead"
            }

            MomentBox {
                id: deadMoment

                prefix: Symbols.characteristicMoment.arg(",G")
                kind: "dead"
            }

            ForceBox {
                id: deadForce

                prefix: Symbols.characteristicForce.arg(",G")
                kind: "dead"
            }

            LoadKindHeading {
                maximumWidth: root.availableWidth
                kind: "live"
            }

            MomentBox {
                id: liveMoment

                prefix: Symbols.characteristicMoment.arg(",Q")
                kind: "live"
            }

            ForceBox {
                id: liveForce

                prefix: Symbols.characteristicForce.arg(",Q")
                kind: "live"
            }
        }

        Column {
            visible: root.useDesignLoads
            spacing: DesignSettings.page.blocks.spacing

            LoadKindHeading {
                maximumWidth: root.availableWidth
                kind: "design"
            }

            MomentBox {
                id: designMoment

                prefix: Symbols.designMoment.arg("")
                kind: "design"
            }

            ForceBox {
                id: designForce

                prefix: Symbols.designForce.arg("")
                kind: "design"
            }
        }

        InformationText {
            text: qsTr("Im Modul %1 können u.a. Horizontalkräfte berücksichtigt werden.")
                      .arg(qsTr("Schnittkrafteingabe 3D"))
        }
    }

    // A load of the case; it shows the case's value again after a file was read.
    component CaseBox: LoadBox {
        id: box

        caseData: root.kragData
        nameWidth: DesignSettings.page.spinBox.widthName - 20
        prefixWidth: DesignSettings.page.spinBox.widthPrefix + 20
        suffixWidth: 60
        onEdited: root.dataChanged()

        Connections {
            target: root

            function onLoadInitialized() {
                box.show()
            }
        }
    }

    component MomentBox: CaseBox {
        name: qsTr("Moment")
        quantity: "moment"
        suffix: Units.lineMoment.name
        // A bent chord keeps a negative moment as typed: the calculation
        // then says that such a chord cannot carry it.
        enabled: !root.shearType
    }

    component ForceBox: CaseBox {
        name: qsTr("Querkraft")
        suffix: Units.lineLoad.name
    }
}
