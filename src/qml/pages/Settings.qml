import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../components/controls"
import "../components/layout"
import "../components/dialogs"
import "../data"
import "../settings"
import "../js/string.js" as StringLib

// The last page: the user's data and report options, the drawings' options,
// the update state, resets of the window and of all settings. Typing the
// debug access code as the company opens the debug groups and, beside them
// on request, a column of material data and service logs.
CustomPage {
    id: root

    readonly property string name: qsTr("Einstellungen")
    // The code itself stays in the settings: the page only asks whether the
    // company text is it.
    readonly property bool debugMode: AppSettings.isDebugAccessCode(AppSettings.user.company)
    readonly property var window_: ApplicationWindow.window
    readonly property QtObject updater_: window_ ? window_.updater : null
    readonly property int settingsWidth_: DesignSettings.page.columns.settingsWidth

    function refreshView() {
    }

    function resetMainWindow() {
        if (window_)
            window_.resetGeometry()
    }

    function resetStiffnesses() {
        AppSettings.stiffness.initialize()
    }

    function resetAnalysis() {
        AppSettings.analysis.initialize()
    }

    function updateStatus_() {
        if (!updater_)
            return ""
        if (updater_.checking)
            return qsTr("Überprüfe auf Aktualisierungen")
        if (!updater_.connected)
            return qsTr("Software-Update-Server konnte nicht erreicht werden")
        return updater_.isLatest ? qsTr("Die Software ist am aktuellen Stand")
                                 : qsTr("Bitte aktualisieren Sie die Software")
    }

    function link_(target, text) {
        return "<a href=\"" + target + "\">" + text + "</a>"
    }

    function yesNo_(flag) {
        return flag ? "yes" : "no"
    }

    // Addresses and versions come from the settings or a server: each line
    // shows as it stands.
    function paragraphs_(lines) {
        return lines.map(function(line) { return "<p>" + StringLib.escaped(line) + "</p>" }).join("")
    }

    function updaterLog_() {
        if (!updater_)
            return ""
        return paragraphs_(["connected: " + yesNo_(updater_.connected), "checking: " + yesNo_(updater_.checking),
                            "latest: " + yesNo_(updater_.isLatest), "url: " + updater_.url,
                            "dl-link: " + updater_.downloadLink, "timeout: " + updater_.timeout,
                            "latest: " + updater_.latestVersion, "Debug log:"]) + updater_.debugLog
    }

    function analyticsLog_() {
        return paragraphs_(["name: " + Matomo.appName, "version: " + Matomo.appVersion,
                            "enabled: " + yesNo_(Matomo.enabled), "locked: " + yesNo_(Matomo.locked),
                            "debug: " + yesNo_(Matomo.debug), "url: " + Matomo.trackingURL,
                            "id: " + Matomo.trackingID, "cid: " + Matomo.clientID,
                            "interval: " + Matomo.sendInterval, "Debug log:"]) + Matomo.debugLog
    }

    basename: "settings"
    withLanguagesButton: false
    content: pageContent

    onDebugModeChanged: AppSettings.debugMode = debugMode
    columnWidths: [settingsColumn.width, showData.checked ? dataColumn.width : 0]

    // The calculation logs are on only as the box "Debug" turns them on,
    // which it offers in debug mode alone: a stored flag without it is off.
    Component.onCompleted: {
        AppSettings.debugMode = debugMode
        if (!debugMode)
            AppSettings.report.debug = false
    }

    // Texts of the user's data: anything but the double quote, which would
    // end a quoted value in the project files.
    RegExpValidator {
        id: withoutQuote

        regExp: /[^"]+/
    }

    MessageDialog {
        id: resetDialog
        objectName: "resetAllDialog"

        title: qsTr("Alles Zurücksetzen")
        icon: StandardIcon.Question
        text: qsTr("Sind Sie sicher, dass Sie alle Einstellungen zurücksetzen wollen?")
        standardButtons: StandardButton.Ok | StandardButton.Cancel
        onAccepted: {
            AppSettings.clear()
            root.resetMainWindow()
            root.resetStiffnesses()
        }
    }

    FileChooser {
        id: debugFileChooser
        objectName: "fileDialogDebugFile"

        fileExtension: ".log"
        nameFilters: ["Log-Dateien (%1)".arg("*" + fileExtension)]
        startFolder: shortcuts.documents
        onChosen: {
            AppSettings.report.debugFile = StandardPaths.localFile(file)
            console.log("Write log files", AppSettings.report.debug, AppSettings.report.debugFile)
        }
    }

    PageContent {
        id: pageContent

        Row {
            objectName: "columns"
            height: pageContent.height
            spacing: DesignSettings.page.columns.spacing

            CustomScrollView {
                id: settingsColumn
                objectName: "settingsColumn"

                width: root.settingsWidth_
                height: parent.height

                Column {
                    objectName: "settings"
                    width: 400
                    spacing: DesignSettings.page.columns.spacing

                    CustomGroupBox {
                        width: parent.width
                        title: qsTr("Bericht")

                        Column {
                            width: parent.width

                            Repeater {
                                model: [
                                    { key: "name", name: qsTr("Name") },
                                    { key: "company", name: qsTr("Firma") },
                                    { key: "address", name: qsTr("Adresse") },
                                    { key: "phone", name: qsTr("Telefon") },
                                    { key: "mail", name: qsTr("E-Mail") }
                                ]

                                CustomTextInput {
                                    objectName: "user_" + modelData.key
                                    width: parent.width
                                    nameWidth: 0.3 * width
                                    prefixWidth: 2
                                    suffixWidth: 2
                                    name: modelData.name
                                    validator: withoutQuote
                                    value: AppSettings.user[modelData.key]
                                    onValueChanged: AppSettings.user[modelData.key] = value
                                }
                            }

                            Repeater {
                                model: [
                                    { key: "openAfterSave", text: qsTr("Bericht nach dem Speichern öffnen") },
                                    { key: "views", text: qsTr("Ansicht und Grundriss darstellen") },
                                    { key: "reactions", text: qsTr("Schnittkräfte darstellen") },
                                    { key: "arrangements", text: qsTr("Korbanordnung darstellen") },
                                    { key: "sketches", text: qsTr("Schematische Darstellung") },
                                    { key: "boundaryLayout", text: qsTr("Verlegeliste") }
                                ]

                                CustomCheckBox {
                                    objectName: "report_" + modelData.key
                                    width: parent.width
                                    prefixWidth: width - DesignSettings.page.checkBox.height
                                    prefix: modelData.text
                                    checked: AppSettings.report[modelData.key]
                                    onClicked: AppSettings.report[modelData.key] = checked
                                }
                            }
                        }
                    }

                    CustomGroupBox {
                        width: parent.width
                        title: qsTr("Zeichnungen")

                        Column {
                            width: parent.width

                            Label {
                                visible: root.debugMode
                                font.bold: true
                                text: qsTr("Grundriss")
                            }
                            CustomCheckBox {
                                objectName: "drawings_showIntervalLabels"
                                visible: root.debugMode
                                width: parent.width
                                prefixWidth: width - DesignSettings.page.checkBox.height
                                prefix: "Positionsnummer anzeigen"
                                checked: AppSettings.drawings.showIntervalLabels
                                onClicked: AppSettings.drawings.showIntervalLabels = checked
                            }
                            Label {
                                font.bold: true
                                text: qsTr("Einbausituation")
                            }

                            Repeater {
                                model: [
                                    { key: "offsetIntervalLabels", text: qsTr("Positionsnummer unter Grafik anordnen") },
                                    { key: "separateMeasureLine",
                                      text: qsTr("%1-Bemaßung unter Grafik anordnen", "1=Abkürzung für Zezudero")
                                            .arg(Ravelo.shortCut) },
                                    { key: "showRepeats", text: qsTr("Gleiche Abstände zusammenfassen") }
                                ]

                                CustomCheckBox {
                                    objectName: "drawings_" + modelData.key
                                    width: parent.width
                                    prefixWidth: width - DesignSettings.page.checkBox.height
                                    prefix: modelData.text
                                    checked: AppSettings.drawings[modelData.key]
                                    onClicked: AppSettings.drawings[modelData.key] = checked
                                }
                            }
                        }
                    }

                    CustomGroupBox {
                        width: parent.width
                        title: qsTr("Software-Update")

                        Column {
                            width: parent.width
                            spacing: 5

                            Label {
                                objectName: "updateStatus"
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: root.updateStatus_()
                            }
                            CustomLabel {
                                objectName: "checkLink"
                                text: root.link_("check", qsTr("Auf Updates überprüfen"))
                                onLinkActivated: if (root.updater_) root.updater_.check()
                            }
                            CustomLabel {
                                objectName: "changeLogLink"
                                text: root.link_("changelog", qsTr("Änderungen anzeigen"))
                                onLinkActivated: if (root.window_) root.window_.openChangeLog()
                            }
                        }
                    }

                    // The stiffnesses are set per project; here they could
                    // only be reset, which "Alles zurücksetzen" does.
                    CustomGroupBox {
                        visible: false
                        width: parent.width
                        title: qsTr("Berechnung")

                        Column {
                            width: parent.width

                            Repeater {
                                model: [
                                    { key: "spring", name: qsTr("Wegfedersteifigkeit"), symbol: Symbols.stiffnessSpring,
                                      unit: Units.stiffnessSpring.name, min: Limits.stiffnes.minSpring,
                                      max: Limits.stiffnes.maxSpring, step: Limits.stiffnes.stepSpring },
                                    { key: "rotation", name: qsTr("Drehfedersteifigkeit"),
                                      symbol: Symbols.stiffnessRotation, unit: Units.stiffnessRotation.name,
                                      min: Limits.stiffnes.minRotation, max: Limits.stiffnes.maxRotation,
                                      step: Limits.stiffnes.stepRotation },
                                    { key: "column", name: qsTr("Stützensteifigkeit"), symbol: Symbols.stiffnessColumn,
                                      unit: Units.stiffnessColumn.name, min: Limits.stiffnes.minColumn,
                                      max: Limits.stiffnes.maxColumn, step: Limits.stiffnes.stepColumn }
                                ]

                                DimensionDoubleSpinBox {
                                    width: parent.width
                                    nameWidth: 0.4 * width
                                    prefixWidth: 20
                                    suffixWidth: 40
                                    decimals: 0
                                    name: modelData.name
                                    prefix: modelData.symbol
                                    suffix: modelData.unit
                                    minimum: modelData.min
                                    maximum: modelData.max
                                    step: modelData.step
                                    value: AppSettings.stiffness[modelData.key]
                                    // Only what the user enters: a stored value
                                    // beyond the box's range stays as it is.
                                    onChanged: if (spinBoxFocus) AppSettings.stiffness[modelData.key] = val
                                }
                            }
                            CustomLabel {
                                text: root.link_("stiffnesses", qsTr("Steifigkeiten zurücksetzen"))
                                onLinkActivated: root.resetStiffnesses()
                            }
                        }
                    }

                    CustomGroupBox {
                        width: parent.width
                        title: qsTr("Benutzeroberfläche")

                        Column {
                            width: parent.width
                            spacing: 5

                            CustomLabel {
                                objectName: "resetWindowLink"
                                text: root.link_("window", qsTr("Fenster zurücksetzen"))
                                onLinkActivated: root.resetMainWindow()
                            }
                            CustomLabel {
                                objectName: "resetAllLink"
                                text: root.link_("all", qsTr("Alles zurücksetzen"))
                                onLinkActivated: resetDialog.open()
                            }
                        }
                    }

                    CustomGroupBox {
                        objectName: "debugGroup"
                        visible: root.debugMode
                        enabled: root.debugMode
                        width: parent.width
                        title: "Debug"

                        Column {
                            width: parent.width

                            DimensionDoubleSpinBox {
                                objectName: "meshSize"
                                width: parent.width
                                nameWidth: 0.5 * width
                                prefixWidth: 0
                                suffixWidth: 0
                                name: "Netzweitenfaktor"
                                decimals: 2
                                minimum: 0.01
                                maximum: 0.9
                                step: 0.1
                                value: AppSettings.analysis.meshSize
                                onChanged: AppSettings.analysis.meshSize = val
                            }
                            DimensionDoubleSpinBox {
                                width: parent.width
                                nameWidth: 0.5 * width
                                prefixWidth: 0
                                suffixWidth: 0
                                name: "Querkontraktionszahl"
                                decimals: 2
                                minimum: 0.0
                                maximum: 0.5
                                step: 0.1
                                value: AppSettings.analysis.nu
                                onChanged: AppSettings.analysis.nu = val
                            }
                            CustomCheckBox {
                                width: parent.width
                                prefixWidth: width - DesignSettings.page.checkBox.height
                                prefix: "Fehlgeschlagene Bereiche verarbeiten"
                                checked: AppSettings.analysis.failedIntervals
                                onClicked: AppSettings.analysis.failedIntervals = checked
                            }
                            CustomLabel {
                                text: root.link_("analysis", "Analyseparameter zurücksetzen")
                                onLinkActivated: root.resetAnalysis()
                            }
                            CustomCheckBox {
                                id: showData
                                objectName: "showData"

                                width: parent.width
                                prefixWidth: width - DesignSettings.page.checkBox.height
                                prefix: "Log und Daten anzeigen"
                                checked: false
                            }
                            CustomCheckBox {
                                width: parent.width
                                prefixWidth: width - DesignSettings.page.checkBox.height
                                prefix: "Rippenabstände anzeigen"
                                checked: AppSettings.drawings.showRibDistances
                                onClicked: AppSettings.drawings.showRibDistances = checked
                            }
                            CustomCheckBox {
                                width: parent.width
                                prefixWidth: width - DesignSettings.page.checkBox.height
                                prefix: "IO verschlüsseln"
                                checked: AppSettings.io.scramble
                                onClicked: AppSettings.io.scramble = checked
                            }
                            CustomCheckBox {
                                width: parent.width
                                prefixWidth: width - DesignSettings.page.checkBox.height
                                prefix: "Menüleiste Icons anzeigen"
                                checked: root.window_ ? root.window_.toolBarIcon : false
                                onClicked: if (root.window_) root.window_.toolBarIcon = checked
                            }
                            CustomCheckBox {
                                width: parent.width
                                prefixWidth: width - DesignSettings.page.checkBox.height
                                prefix: "Menüleiste Text anzeigen"
                                checked: root.window_ ? root.window_.toolBarText : false
                                onClicked: if (root.window_) root.window_.toolBarText = checked
                            }
                            // Off whenever debug mode ends, which ends the calculation logs too.
                            CustomCheckBox {
                                objectName: "debugCheck"
                                width: parent.width
                                prefixWidth: width - DesignSettings.page.checkBox.height
                                prefix: "Debug"
                                checked: root.debugMode && AppSettings.report.debug
                                onCheckedChanged: {
                                    AppSettings.report.debug = checked
                                    Matomo.sendEvent("Settings", "Debug", String(checked))
                                }
                            }
                            Row {
                                spacing: 0

                                CustomLabel {
                                    objectName: "debugFileLink"
                                    text: root.link_("debugFile", "Debug Datei")
                                    onLinkActivated: debugFileChooser.open()
                                }
                                Label {
                                    objectName: "debugFile"
                                    textFormat: Text.PlainText
                                    text: "  " + AppSettings.report.debugFile
                                }
                            }
                        }
                    }

                    CustomGroupBox {
                        objectName: "debugAnalyticsGroup"
                        visible: root.debugMode
                        enabled: root.debugMode
                        width: parent.width
                        title: "Debug Analytics"

                        Column {
                            width: parent.width
                            spacing: 5

                            // Off whenever debug mode ends, which stops the analytics too.
                            CustomCheckBox {
                                objectName: "analyticsCheck"
                                width: parent.width
                                prefixWidth: width - DesignSettings.page.checkBox.height
                                prefix: "App Analytics"
                                checked: root.debugMode && Matomo.enabled
                                onCheckedChanged: {
                                    Matomo.enabled = checked
                                    Matomo.sendEvent("Settings", "Analytics", String(checked))
                                }
                            }
                            Row {
                                spacing: 10

                                Label {
                                    height: interval.height
                                    verticalAlignment: Text.AlignVCenter
                                    text: "Send Interval"
                                }
                                TextField {
                                    id: interval

                                    readOnly: true
                                    text: Matomo.sendInterval
                                }
                            }
                            Row {
                                spacing: 10

                                Button {
                                    text: "Trigger event"
                                    onClicked: Matomo.sendEvent("Test", "Event", text)
                                }
                                Button {
                                    text: "Trigger exception"
                                    onClicked: Matomo.sendException("Test", "some error")
                                }
                            }
                        }
                    }
                }
            }

            CustomScrollView {
                id: dataColumn
                objectName: "dataColumn"

                visible: showData.checked
                width: 2 * root.settingsWidth_
                height: parent.height

                Column {
                    objectName: "data"
                    width: 800
                    spacing: DesignSettings.page.columns.spacing

                    CustomGroupBox {
                        width: parent.width
                        title: qsTr("Materialdaten")

                        Column {
                            width: parent.width

                            Label {
                                font.bold: true
                                text: qsTr("Beton")
                            }
                            Repeater {
                                model: Ravelo.concrete

                                Label {
                                    height: 16
                                    text: TextModules.withColon(name) + " E=" + eModul + "\u00a0" + Units.youngsModulus.altName + " fcd="
                                          + fcd + "\u00a0" + Units.yieldStress.altName + " fctm=" + fctm + "\u00a0"
                                          + Units.yieldStress.altName
                                }
                            }
                            Label {
                                font.bold: true
                                text: qsTr("Baustahl")
                            }
                            Repeater {
                                model: Ravelo.steel

                                Label {
                                    height: 16
                                    textFormat: Text.RichText
                                    text: TextModules.withColon(name) + " " + Symbols.yieldStress + "=" + fyd + "\u00a0"
                                          + Units.yieldStress.altName
                                }
                            }
                        }
                    }

                    CustomGroupBox {
                        width: parent.width
                        title: "Log"

                        Column {
                            width: parent.width

                            Label {
                                font.bold: true
                                text: "Software-Updater"
                            }
                            Label {
                                width: parent.width
                                wrapMode: Text.Wrap
                                textFormat: Text.RichText
                                text: root.updaterLog_()
                            }
                        }
                    }

                    CustomGroupBox {
                        width: parent.width
                        title: "App Analytics"

                        Label {
                            width: parent.width
                            wrapMode: Text.Wrap
                            textFormat: Text.RichText
                            text: root.analyticsLog_()
                        }
                    }
                }
            }
        }
    }
}
