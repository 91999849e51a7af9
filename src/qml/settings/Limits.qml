pragma Singleton
import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0

// Input ranges of the spin boxes in display units: written in SI, times the
// unit's fromSI. valueStep is the grid a typed value is rounded to (0: none).
// The internal version allows larger balconies.
QtObject {
    id: root

    readonly property real lScale: Units.length.fromSI
    readonly property real slScale: Units.surfaceLoad.fromSI
    readonly property real llScale: Units.lineLoad.fromSI
    readonly property real lmScale: Units.lineMoment.fromSI
    readonly property real pfScale: Units.force.fromSI
    readonly property real pmScale: Units.moment.fromSI
    readonly property real ksScale: Units.stiffnessSpring.fromSI
    readonly property real kPhiScale: Units.stiffnessRotation.fromSI
    readonly property real kcScale: Units.stiffnessColumn.fromSI

    readonly property QtObject thicknessIn: QtObject {
        readonly property real min: 0.16 * root.lScale
        readonly property real max: 0.6 * root.lScale
        readonly property real step: 0.01 * root.lScale
        readonly property real valueStep: step
    }

    readonly property QtObject thicknessOut: QtObject {
        readonly property real min: 0.16 * root.lScale
        readonly property real max: 0.6 * root.lScale
        readonly property real step: 0.01 * root.lScale
        readonly property real valueStep: step
    }

    readonly property QtObject thicknessPlate: QtObject {
        readonly property real min: 0.16 * root.lScale
        readonly property real max: 0.6 * root.lScale
        readonly property real step: 0.01 * root.lScale
        readonly property real valueStep: step
    }

    readonly property QtObject levelChange: QtObject {
        readonly property real min: 0.05 * root.lScale
        readonly property real max: 0.5 * root.lScale
        readonly property real step: 0.01 * root.lScale
        readonly property real valueStep: step
    }

    readonly property QtObject supportWidth: QtObject {
        readonly property real minQ: 0.15 * root.lScale
        readonly property real min: 0.2 * root.lScale
        readonly property real max: 0.8 * root.lScale
        readonly property real step: 0.01 * root.lScale
        readonly property real valueStep: step
    }

    readonly property QtObject extension: QtObject {
        readonly property real min: 0.1 * root.lScale
        readonly property real max: 2.5 * root.lScale
        readonly property real step: 0.1 * root.lScale
        readonly property real valueStep: 0
    }

    readonly property QtObject lengths: QtObject {
        readonly property real step: 0.1 * root.lScale
        readonly property real valueStep: 0.001 * root.lScale
    }

    readonly property QtObject rectangular: QtObject {
        readonly property QtObject length: QtObject {
            readonly property real min: 1 * root.lScale
            readonly property real max: (AppSettings.internalVersion ? 24 : 12) * root.lScale
            readonly property real step: root.lengths.step
            readonly property real valueStep: root.lengths.valueStep
        }
        readonly property QtObject width: QtObject {
            readonly property real min: 0.37 * root.lScale
            readonly property real max: 6.0 * root.lScale
            readonly property real step: root.lengths.step
            readonly property real valueStep: root.lengths.valueStep
        }
    }

    readonly property QtObject innerCorner: QtObject {
        readonly property QtObject length: QtObject {
            readonly property real min: 0.37 * root.lScale
            readonly property real max: (AppSettings.internalVersion ? 12.0 : 6.0) * root.lScale
            readonly property real step: root.lengths.step
            readonly property real valueStep: root.lengths.valueStep
        }
        readonly property QtObject width: QtObject {
            readonly property real min: 0.37 * root.lScale
            readonly property real max: (AppSettings.internalVersion ? 12.0 : 6.0) * root.lScale
            readonly property real step: root.lengths.step
            readonly property real valueStep: root.lengths.valueStep
        }
    }

    readonly property QtObject loggia: QtObject {
        readonly property QtObject length: QtObject {
            readonly property real min: 0.7 * root.lScale
            readonly property real max: (AppSettings.internalVersion ? 12.0 : 6.0) * root.lScale
            readonly property real step: root.lengths.step
            readonly property real valueStep: root.lengths.valueStep
        }
        readonly property QtObject width: QtObject {
            readonly property real min: 0.37 * root.lScale
            readonly property real max: 6.0 * root.lScale
            readonly property real step: root.lengths.step
            readonly property real valueStep: root.lengths.valueStep
        }
    }

    readonly property QtObject outerCorner: QtObject {
        readonly property QtObject length: QtObject {
            readonly property real min: 0.37 * root.lScale
            readonly property real max: (AppSettings.internalVersion ? 12.0 : 6.0) * root.lScale
            readonly property real step: root.lengths.step
            readonly property real valueStep: root.lengths.valueStep
        }
        readonly property QtObject width: QtObject {
            readonly property real min: 0.37 * root.lScale
            readonly property real max: (AppSettings.internalVersion ? 12.0 : 6.0) * root.lScale
            readonly property real step: root.lengths.step
            readonly property real valueStep: root.lengths.valueStep
        }
    }

    readonly property QtObject konsole: QtObject {
        readonly property QtObject height: QtObject {
            readonly property real min: 0.23 * root.lScale
            readonly property real max: 10.0 * root.lScale
            readonly property real step: 0.01 * root.lScale
            readonly property real valueStep: 0
        }
        readonly property QtObject width: QtObject {
            readonly property real min: 0.16 * root.lScale
            readonly property real max: 1.0 * root.lScale
            readonly property real step: 0.01 * root.lScale
            readonly property real valueStep: 0
        }
    }

    readonly property QtObject krag: QtObject {
        readonly property QtObject width: QtObject {
            readonly property real min: 0.1 * root.lScale
            readonly property real max: 12.0 * root.lScale
            readonly property real step: 0.1 * root.lScale
            readonly property real valueStep: 0
        }
        readonly property QtObject length: QtObject {
            readonly property real min: 0.2 * root.lScale
            readonly property real max: 10.0 * root.lScale
            readonly property real step: 0.1 * root.lScale
            readonly property real valueStep: 0
        }
        readonly property QtObject thicknessIn: QtObject {
            readonly property real min: 0.16 * root.lScale
            readonly property real max: 0.6 * root.lScale
            readonly property real step: 0.01 * root.lScale
            readonly property real valueStep: step
        }
    }

    readonly property QtObject attika: QtObject {
        readonly property QtObject thicknessIn: QtObject {
            readonly property real min: 0.2 * root.lScale
            readonly property real max: 0.6 * root.lScale
            readonly property real step: 0.01 * root.lScale
            readonly property real valueStep: 0
        }
        readonly property QtObject thickness: QtObject {
            readonly property real min: 0.16 * root.lScale
            readonly property real max: 0.6 * root.lScale
            readonly property real step: 0.01 * root.lScale
            readonly property real valueStep: step
        }
    }

    // The slab's density, which the pages show but do not edit: from
    // lightweight to heavyweight concrete.
    readonly property QtObject density: QtObject {
        readonly property real min: 800 * Units.weight.fromSI
        readonly property real max: 6000 * Units.weight.fromSI
    }

    readonly property QtObject surfaceLoad: QtObject {
        readonly property real min: 0
        readonly property real max: 100000 * root.slScale
        readonly property real step: 100 * root.slScale
        readonly property real valueStep: 0
    }

    readonly property QtObject lineLoad: QtObject {
        readonly property real min: 0
        readonly property real max: 100000 * root.llScale
        readonly property real step: 100 * root.llScale
        readonly property real valueStep: 0
    }

    readonly property QtObject lineMoment: QtObject {
        readonly property real min: 0
        readonly property real max: 100000 * root.lmScale
        readonly property real step: 100 * root.lmScale
        readonly property real valueStep: 0
    }

    readonly property QtObject pointForce: QtObject {
        readonly property real min: -10000000 * root.pfScale
        readonly property real max: 10000000 * root.pfScale
        readonly property real step: 1000 * root.pfScale
        readonly property real valueStep: 0
    }

    readonly property QtObject pointMoment: QtObject {
        readonly property real min: -10000000 * root.pmScale
        readonly property real max: 10000000 * root.pmScale
        readonly property real step: 1000 * root.pmScale
        readonly property real valueStep: 0
    }

    readonly property QtObject connectors: QtObject {
        readonly property real minGap: 0.01 * root.lScale
        readonly property real cornerBlock: 0.7 * root.lScale
    }

    readonly property QtObject stiffnes: QtObject {
        readonly property real stepSpring: 1.0e6 * root.ksScale
        readonly property real minSpring: 1.0e6 * root.ksScale
        readonly property real maxSpring: 1.0e12 * root.ksScale
        readonly property real stepRotation: 1.0e6 * root.kPhiScale
        readonly property real minRotation: 1.0e6 * root.kPhiScale
        readonly property real maxRotation: 1.0e11 * root.kPhiScale
        readonly property real stepColumn: 1.0e6 * root.kcScale
        readonly property real minColumn: 1.0e6 * root.kcScale
        readonly property real maxColumn: 1.0e10 * root.kcScale
    }
}
