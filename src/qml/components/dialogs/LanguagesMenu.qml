import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../settings"

// The languages of this edition, the current one checked. A choice takes
// effect at the next start, which the warning says before it is stored.
EntryWideMenu {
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

        onTriggered: root.choose_(code, text)
    }

    LanguageItem {
        code: "de_ch"
        text: root.label_("Deutsch", code)
        ToolTip.text: qsTr("Deutsch (Schweiz)")
        ToolTip.visible: hovered
        ToolTip.delay: 1000
        ToolTip.timeout: 5000
    }
    LanguageItem {
        code: "it_it"
        text: root.label_("Italiano", code)
    }
    LanguageItem {
        code: "fr_fr"
        text: root.label_("Français", code)
    }
}
