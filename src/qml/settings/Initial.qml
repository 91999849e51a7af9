pragma Singleton
import QtQuick 2.12
import MORVANE.Backend 1.0

// The inputs every page starts with, in display units: written in SI, times
// the unit's fromSI. A page takes its starting values from here alone; what
// it stores as its defaults replaces them once it is made.
QtObject {
    id: root

    readonly property real lScale: Units.length.fromSI
    readonly property real slScale: Units.surfaceLoad.fromSI
    readonly property real wScale: Units.weight.fromSI

    readonly property real thickness: 0.2 * lScale
    readonly property real extension: 0.2 * lScale
    readonly property real supportWidth: 0.2 * lScale
    readonly property real levelChange: 0.1 * lScale
    readonly property QtObject material: SettingsCustomer.material
    // Every page's connector: in front of the insulation, without fire
    // protection, not simply supported.
    readonly property QtObject connector: QtObject {
        readonly property bool outside: true
        readonly property bool fireProtection: false
        readonly property bool simplySupported: false
        readonly property real insulation: 0.08 * root.lScale
    }

    readonly property QtObject rectangular: QtObject {
        readonly property real width: 1.0 * root.lScale
        readonly property real length: 2.0 * root.lScale
    }
    readonly property QtObject innerCorner: QtObject {
        readonly property real width: 1.0 * root.lScale
        readonly property real length: 1.0 * root.lScale
    }
    readonly property QtObject loggia: QtObject {
        readonly property real width: 1.0 * root.lScale
        readonly property real length: 2.0 * root.lScale
    }
    readonly property QtObject outerCorner: QtObject {
        readonly property real width1: 1.0 * root.lScale
        readonly property real width2: 2.0 * root.lScale
        readonly property real length1: 1.0 * root.lScale
        readonly property real length2: 2.0 * root.lScale
    }
    readonly property QtObject krag: QtObject {
        readonly property real width: 1.0 * root.lScale
        readonly property real length: 1.0 * root.lScale
        readonly property real plateThickness: 0.16 * root.lScale
        readonly property real ribHeight: 0.11 * root.lScale
    }
    readonly property QtObject konsole: QtObject {
        readonly property real width: 0.30 * root.lScale
        readonly property real height: 1.20 * root.lScale
    }
    readonly property QtObject attika: QtObject {
        readonly property real plateThickness: 0.20 * root.lScale
        readonly property real attikaThickness: 0.16 * root.lScale
        readonly property real ribHeight: 0.11 * root.lScale
    }
    readonly property QtObject load: QtObject {
        readonly property real weight: SettingsCustomer.balcony.load.weight * root.wScale
        readonly property real live: SettingsCustomer.balcony.load.live * root.slScale
        readonly property real cover: SettingsCustomer.balcony.load.cover * root.slScale
    }
}
