import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../settings"
import "../layout"

// Who offers the program and who made it, with the version, the licence and
// a sentence that shows which catalogue is in use. It is shown over the main
// window, which it keeps from clicks while open: a dialog window of its own
// stayed unpainted on X beside the main window.
Dialog {
    id: root

    readonly property int gap_: 40
    readonly property real columnWidth_: (row.width - gap_) * 0.5
    readonly property string makerSite: "https://www.morvane.example/"

    function openUrl_(url) {
        Qt.openUrlExternally(url)
        Matomo.sendExternalPageView(url)
    }

    // The viewer is started with an absolute address, which it needs; the
    // page view names the file as the link does.
    function openLicense_() {
        var file = SettingsCustomer.about.license
        Qt.openUrlExternally(StandardPaths.workingDirUrl(file))
        Matomo.sendExternalPageView("file:" + file)
    }

    title: qsTr("Information", "Fenstertitel")
    standardButtons: Dialog.Ok | Dialog.Help
    width: 460
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnEscape

    onHelpRequested: {
        openUrl_(makerSite)
        Matomo.sendEvent("Help", "Clicked", "AboutDialog")
    }

    RowLayout {
        id: row

        width: root.availableWidth
        spacing: root.gap_

        ColumnLayout {
            objectName: "editionColumn"
            Layout.preferredWidth: root.columnWidth_
            Layout.alignment: Qt.AlignTop
            spacing: 20

            Image {
                source: SettingsCustomer.about.logo
                fillMode: Image.PreserveAspectFit
                Layout.preferredWidth: SettingsCustomer.about.logoWidth
                Layout.maximumWidth: root.columnWidth_
                sourceSize.width: 2 * SettingsCustomer.about.logoWidth
            }

            CustomLabel {
                text: AppSettings.mainWindow.about()
                font.pixelSize: 12
                wrapMode: Text.Wrap
                Layout.preferredWidth: root.columnWidth_
                onLinkActivated: root.openUrl_(SettingsCustomer.links.frontpage)
            }

            Label {
                objectName: "versionText"
                text: AppSettings.appName() + " " + AppSettings.appVersion()
                      + (AppSettings.releaseVersion() ? ""
                         : "\n" + qsTr("Entwicklerversion - nicht zur Veröffentlichung geeignet"))
                      + "\n" + AppSettings.appCopyright()
                wrapMode: Text.Wrap
                Layout.preferredWidth: root.columnWidth_
            }

            CustomLabel {
                objectName: "licenseLink"
                text: "<a href=\"file:" + SettingsCustomer.about.license + "\">" + qsTr("Lizenzbedingungen") + "</a>"
                onLinkActivated: root.openLicense_()
            }

            CustomLabel {
                objectName: "languageSentence"
                text: qsTr("Die aktuelle Sprache ist Deutsch.", "Test-Text fuer die Uebersetzung")
                wrapMode: Text.Wrap
                Layout.preferredWidth: root.columnWidth_
            }
        }

        ColumnLayout {
            objectName: "makerColumn"
            Layout.preferredWidth: root.columnWidth_
            Layout.alignment: Qt.AlignTop
            spacing: 20

            Image {
                source: "/images/MORVANELogo.svg"
                fillMode: Image.PreserveAspectFit
                Layout.preferredWidth: 120
                sourceSize.width: 120
            }

            CustomLabel {
                objectName: "makerText"
                text: AppSettings.mainWindow.aboutMR()
                font.pixelSize: 12
                wrapMode: Text.Wrap
                Layout.preferredWidth: root.columnWidth_
                onLinkActivated: root.openUrl_(link)
            }
        }
    }
}
