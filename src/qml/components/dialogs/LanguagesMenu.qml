import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../settings"

// The languages of this edition, the current one checked. A choice takes
// effect at the next start, which the warning says before it is stored.
Menu {
    id: root

    property MessageDialog warning: MessageDialog {
        property string code

        title: qsTr("Warnung")
        icon: StandardIcon.Warning
        standardButtons: StandardButton.Ok | StandardButton.Cancel
        onAccepted: {
            AppSettings.language.name = code
            Matomo.sendEvent("Language", "changed", AppSettings.language.name)
        }
    }

    function label_(text, code) {
        return AppSettings.language.name === code ? text + "  \u2713" : text
    }

    function choose_(code, text) {
        if (AppSettings.language.name === code)
            return
        close()
        warning.code = code
        warning.text = qsTr("Die Sprachänderungen werden erst durch einen Neustart des Programms aktiv.") + " "
                       + "(" + text + ")"
        warning.open()
    }

    x: parent ? parent.width - width : 0
    modal: false

    component LanguageItem: MenuItem {
        property string code
        property string edition

        readonly property bool shown: SettingsCustomer.customer === edition

        visible: shown
        height: shown ? implicitHeight : 0
        onTriggered: root.choose_(code, text)
    }

    LanguageItem {
        code: "de_de"
        edition: "ZEB"
        text: root.label_("Deutsch", code)
    }
    LanguageItem {
        code: "de_ch"
        edition: "QX"
        text: root.label_("Deutsch", code)
        ToolTip.text: qsTr("Deutsch (Schweiz)")
        ToolTip.visible: hovered
        ToolTip.delay: 1000
        ToolTip.timeout: 5000
    }
    LanguageItem {
        code: "en_us"
        edition: "ZEB"
        text: root.label_("English", code)
    }
    LanguageItem {
        code: "it_it"
        edition: "QX"
        text: root.label_("Italiano", code)
    }
    LanguageItem {
        code: "fr_fr"
        edition: "QX"
        text: root.label_("Français", code)
    }
    LanguageItem {
        code: "pl_pl"
        edition: "ZEB"
        text: root.label_("Polski", code)
    }
    LanguageItem {
        code: "sk_sk"
        edition: "ZEB"
        text: root.label_("Slovensky", code)
    }
    MenuSeparator {
        visible: SettingsCustomer.customer === "ZEB"
        height: SettingsCustomer.customer === "ZEB" ? implicitHeight : 0
    }
    LanguageItem {
        code: "ss_ss"
        edition: "ZEB"
        text: root.label_(qsTr("Systemsprache"), code)
    }
}
