import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../settings"
import "../data"
import "../components/controls"
import "../components/layout"

// The block "Berechnung": the three support stiffnesses of the analysis,
// either the settings' defaults (shown, not editable) or the page's own.
// Every change of what it shows outdates the results: one of the user's
// emits dataChanged, one of the settings' defaults defaultsChanged.
CustomGroupBox {
    id: root

    // The page's parameters.
    required property CalculationParameters calculationParameters

    signal dataChanged()
    signal defaultsChanged()

    title: qsTr("Berechnung")

    Column {
        spacing: DesignSettings.page.blocks.spacing

        CustomCheckBox {
            id: useDefaults

            objectName: "useDefaultStiffnesses"
            prefix: qsTr("Standard-Steifigkeiten verwenden")
            checked: root.calculationParameters.useDefaultStiffnesses
            onClicked: root.calculationParameters.useDefaultStiffnesses = checked
            onCheckedChanged: root.dataChanged()
        }

        Repeater {
            model: [
                { name: qsTr("Wegfedersteifigkeit"), prefix: Symbols.stiffnessSpring,
                  suffix: Units.stiffnessSpring.name, min: Limits.stiffnes.minSpring, max: Limits.stiffnes.maxSpring,
                  step: Limits.stiffnes.stepSpring, setting: "spring", property: "springStiffness" },
                { name: qsTr("Drehfedersteifigkeit"), prefix: Symbols.stiffnessRotation,
                  suffix: Units.stiffnessRotation.name, min: Limits.stiffnes.minRotation,
                  max: Limits.stiffnes.maxRotation, step: Limits.stiffnes.stepRotation, setting: "rotation",
                  property: "rotationStiffness" },
                { name: qsTr("Stützensteifigkeit"), prefix: Symbols.stiffnessColumn,
                  suffix: Units.stiffnessColumn.name, min: Limits.stiffnes.minColumn, max: Limits.stiffnes.maxColumn,
                  step: Limits.stiffnes.stepColumn, setting: "column", property: "columnStiffness" }
            ]

            DimensionDoubleSpinBox {
                readonly property bool defaults: root.calculationParameters.useDefaultStiffnesses

                objectName: modelData.property
                name: modelData.name
                prefix: modelData.prefix
                suffix: modelData.suffix
                decimals: 0
                minimum: modelData.min
                maximum: modelData.max
                step: modelData.step
                enabled: !defaults
                value: defaults ? AppSettings.stiffness[modelData.setting]
                                : root.calculationParameters[modelData.property]
                onChanged: {
                    if (defaults) {
                        root.defaultsChanged()
                        return
                    }
                    root.calculationParameters[modelData.property] = val
                    root.dataChanged()
                }
            }
        }

        CustomLabel {
            objectName: "resetStiffnesses"
            text: "<a href=\"reset\">" + qsTr("Steifigkeiten zurücksetzen") + "</a>"
            textFormat: Text.RichText
            onLinkActivated: {
                root.calculationParameters.resetStiffnesses()
                root.calculationParameters.useDefaultStiffnesses = true
            }
        }
    }
}
