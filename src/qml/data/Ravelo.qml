pragma Singleton
import QtQuick 2.12
import MORVANE.Backend 1.0

// The product data every block offers for selection: the edition's part from
// DataCustomer, passed on under the same names and as the same objects, and
// the rib heights, insulations, support kinds and element lengths common to
// all editions. Lengths in millimetres.
Item {
    id: root

    readonly property string rvM: DataCustomer.rvM
    readonly property string rvF: DataCustomer.rvF
    readonly property string rvM_SF: DataCustomer.rvM_SF
    readonly property string rvA: DataCustomer.rvA
    readonly property string rvA_V1: DataCustomer.rvA_V1
    readonly property string rvA_V2: DataCustomer.rvA_V2
    readonly property string at: DataCustomer.at
    readonly property string rvA_R1: DataCustomer.rvA_R1
    readonly property string rvUnknown: DataCustomer.rvUnknown
    readonly property string ravelo: DataCustomer.ravelo
    readonly property string ravelos: DataCustomer.ravelos
    readonly property string zezudero: DataCustomer.zezudero
    readonly property string ravelonen: DataCustomer.ravelonen
    readonly property string shortCut: DataCustomer.shortCut
    readonly property string extraInsulation: DataCustomer.extraInsulation
    readonly property bool rvfEnabled: DataCustomer.rvfEnabled
    readonly property string halfPrefix: DataCustomer.halfPrefix
    readonly property ListModel allTypes: DataCustomer.allTypes
    readonly property ListModel noRVF: DataCustomer.noRVF
    readonly property string bentG: DataCustomer.bentG
    readonly property string bentE: DataCustomer.bentE
    readonly property string bentAuto: DataCustomer.bentAuto
    readonly property ListModel concrete: DataCustomer.concrete
    readonly property ListModel steel: DataCustomer.steel

    // Rib heights per type family, and the support widths of the two variants.
    readonly property QtObject typeDefault: QtObject {
        readonly property int minRibHeight: 110
        readonly property int maxRibHeight: 190
    }
    readonly property QtObject typeRVF: QtObject {
        readonly property int minRibHeight: 130
        readonly property int maxRibHeight: 190
    }
    readonly property QtObject typeRVA: QtObject {
        readonly property int minRibHeight: 110
        readonly property int maxRibHeight: 110
    }
    readonly property QtObject typeRVAV1: QtObject {
        readonly property int minSupportWidth: Constants.ribHeights.supportWidthV1
    }
    readonly property QtObject typeRVAV2: QtObject {
        readonly property int minSupportWidth: Constants.ribHeights.supportWidthV2
    }
    readonly property QtObject typeAT: QtObject {
        readonly property int ribHeight: 110
    }

    // Element length additions under fire protection.
    readonly property QtObject fireProtection: QtObject {
        readonly property int delta: Constants.fireProtection.delta
    }
    readonly property QtObject fireProtectionRibType: QtObject {
        readonly property int delta: Constants.fireProtectionRibType.delta
    }
    readonly property QtObject fireProtectionKonsole: QtObject {
        readonly property int delta: Constants.fireProtectionKonsole.delta
    }

    readonly property ListModel insulation: ListModel {
        ListElement { name: "EPS 80"; thickness: 80 }
        ListElement { name: "EPS 120"; thickness: 120 }
    }
    // The insulation thicknesses, as every box and drawing offers them.
    readonly property var insulationThicknesses: {
        var thicknesses = []
        for (var i = 0; i < insulation.count; ++i)
            thicknesses.push(insulation.get(i).thickness)
        return thicknesses
    }
    // The rib heights a connector is made with (Constants.ribHeights.rows).
    readonly property ListModel rib: ListModel {
        Component.onCompleted: root.appendRibRows(this)
    }
    // The rib heights after a first entry that stands for the type's default
    // height (-1).
    readonly property ListModel ribWithDefault: ListModel {
        ListElement { description: qsTr("Standard"); ribHeight: -1 }

        Component.onCompleted: root.appendRibRows(this)
    }

    function appendRibRows(model) {
        Constants.ribHeights.rows.forEach(function (height) {
            model.append({ description: String(height), ribHeight: height })
        })
    }

    // Support kinds as tokens of the boundary type.
    readonly property ListModel defaultSupport: ListModel {
        readonly property int fixedIndex: 0
        readonly property int simpleIndex: 1

        ListElement { name: qsTr("eingespannt", "Lagerungsart"); type: "MV" }
        ListElement { name: qsTr("gelenkig", "Lagerungsart"); type: "V" }
    }
    readonly property ListModel support: ListModel {
        readonly property int fixedIndex: 0
        readonly property int simpleIndex: 1
        readonly property int freeIndex: 2

        ListElement { name: qsTr("eingespannt", "Lagerungsart"); type: "MV" }
        ListElement { name: qsTr("gelenkig", "Lagerungsart"); type: "V" }
        ListElement { name: qsTr("frei", "Lagerungsart"); type: "FREE" }
    }

    // Element lengths.
    readonly property ListModel size: ListModel {
        ListElement { size: 100 }
        ListElement { size: 200 }
        ListElement { size: 300 }
        ListElement { size: 400 }
        ListElement { size: 500 }
        ListElement { size: 600 }
        ListElement { size: 700 }
        ListElement { size: 800 }
        ListElement { size: 900 }
        ListElement { size: 1000 }
    }
    // Under fire protection every element is 30 mm longer, except the half
    // and the full standard element (500 and 1000), which keep their length;
    // 530 stands beside 500.
    readonly property ListModel sizePlusFireProtection: ListModel {
        ListElement { size: 130 }
        ListElement { size: 230 }
        ListElement { size: 330 }
        ListElement { size: 430 }
        ListElement { size: 500 }
        ListElement { size: 530 }
        ListElement { size: 630 }
        ListElement { size: 730 }
        ListElement { size: 830 }
        ListElement { size: 930 }
        ListElement { size: 1000 }
    }
}
