import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../components/controls"
import "../components/layout"
import "../components/dialogs"
import "../settings"
import "../js/string.js" as StringLib

// Which own connector replaces another vendor's product: the user narrows
// the comparison table by vendor, type, version and slab thickness, picks a
// product and reads the own type, its axis distance, an alternative and the
// remarks. The table is the built-in one or the file last loaded here.
CustomPage {
    id: root

    readonly property string name: qsTr("Vergleichstabelle")
    readonly property alias model: comparisonModel
    readonly property real columnWidth_: DesignSettings.page.columns.width * 1.2
    readonly property real groupWidth_: columnWidth_ * 0.9
    // Wide enough for "Theoretischer Achsabstand" at the page's font size.
    readonly property int nameWidth_: 210

    // The page keeps no defaults.
    function loadDefaults() {
    }

    // An address that is no local file (such as the stored default) stands
    // for the built-in table, which the model holds from its creation.
    function loadDatabase(fileUrl) {
        var path = StandardPaths.localFile(fileUrl)
        if (path === "")
            return
        if (!StandardPaths.exists(path)) {
            showWarning(qsTr("Datenbank-Datei '%1' existiert nicht.").arg(path))
            return
        }
        if (!comparisonModel.load(path)) {
            showWarning(qsTr("Datenbank-Datei '%1' konnte nicht gelesen werden.").arg(path) + " "
                        + comparisonModel.log)
            return
        }
        AppSettings.set("AppSettings", "database", fileUrl.toString())
        databaseFile.value = StringLib.escaped(path)
        resetFilter(0)
    }

    function showWarning(text) {
        errorMessage.message = text
        errorMessage.open()
    }

    // Clears the choices from the level on down and shows the first product.
    function resetFilter(level) {
        var choices = [vendorChoice, typeChoice, versionChoice, thicknessChoice]
        for (var i = level; i < choices.length; ++i)
            choices[i].currentIndex = -1
        productChoice.currentIndex = 0
    }

    // A choice with a single entry left takes it at once.
    function update() {
        comparisonModel.update()
        productChoice.currentIndex = 0
        var choices = [typeChoice, versionChoice, thicknessChoice]
        for (var i = 0; i < choices.length; ++i) {
            if (choices[i].count === 1)
                choices[i].currentIndex = 0
        }
        showProduct()
    }

    // The fields come from the table file: shown as they stand, never as markup.
    function showProduct() {
        var row = comparisonModel.filtered.getGlobalIndex(productChoice.currentIndex)
        var product = row >= 0 ? comparisonModel.get(row) : null
        ownType.value = product ? StringLib.escaped(product.zebType) : ""
        axisDistance.value = product ? StringLib.escaped(product.zebAxis) : ""
        alternative.value = product ? StringLib.escaped(product.zebAlt) : ""
        alternativeForce.value = product ? StringLib.escaped(product.zebForce) : ""
        remarks.value = product ? StringLib.escaped(product.zebRemark) : ""
    }

    basename: "comparison"
    anchors.fill: parent
    content: pageContent
    columnWidths: [scrollView.width]

    Component.onCompleted: {
        loadDatabase(AppSettings.get("AppSettings", "database", "intern"))
    }

    ComparisonListModel {
        id: comparisonModel
    }

    FileChooser {
        id: fileChooser

        selectExisting: true
        fileExtension: ".csv"
        nameFilters: [qsTr("CSV-Dateien (%1)").arg("*" + fileExtension)]
        onAccepted: root.loadDatabase(fileUrl)
    }

    PageContent {
        id: pageContent

        CustomScrollView {
            id: scrollView

            width: DesignSettings.page.columns.width * 1.22
            height: parent.height

            Column {
                width: root.columnWidth_
                spacing: DesignSettings.page.blocks.spacing

                CustomGroupBox {
                    width: root.groupWidth_
                    title: qsTr("Filter")

                    Column {
                        spacing: DesignSettings.page.blocks.spacing

                        CustomComboBox {
                            id: vendorChoice

                            width: root.groupWidth_ - 30
                            nameWidth: root.nameWidth_
                            suffixWidth: 0
                            name: qsTr("Hersteller")
                            model: comparisonModel.vendors
                            textRole: "display"
                            onValueChanged: {
                                root.resetFilter(1)
                                comparisonModel.filterVendor(value)
                                root.update()
                            }
                        }

                        CustomComboBox {
                            id: typeChoice

                            width: root.groupWidth_ - 30
                            nameWidth: root.nameWidth_
                            suffixWidth: 0
                            name: qsTr("Typ")
                            model: comparisonModel.types
                            textRole: "display"
                            onValueChanged: {
                                root.resetFilter(2)
                                comparisonModel.filterType(value)
                                root.update()
                            }
                        }

                        CustomComboBox {
                            id: versionChoice

                            width: root.groupWidth_ - 30
                            nameWidth: root.nameWidth_
                            suffixWidth: 0
                            name: qsTr("Ausführung")
                            model: comparisonModel.versions
                            textRole: "display"
                            onValueChanged: {
                                root.resetFilter(3)
                                comparisonModel.filterVersion(value)
                                root.update()
                            }
                        }

                        CustomComboBox {
                            id: thicknessChoice

                            width: root.groupWidth_ - 30
                            nameWidth: root.nameWidth_
                            suffixWidth: 0
                            name: qsTr("Deckenstärke")
                            model: comparisonModel.thicknesses
                            textRole: "display"
                            onValueChanged: {
                                root.resetFilter(4)
                                comparisonModel.filtered.setThickness(value === "" ? 0 : parseInt(value, 10))
                                root.update()
                            }
                        }

                        BorderedButton {
                            text: qsTr("Zurücksetzen")
                            iWidth: 120
                            onClicked: root.resetFilter(0)
                        }
                    }
                }

                CustomGroupBox {
                    width: root.groupWidth_
                    title: qsTr("Konkurrenzprodukt")

                    Column {
                        CustomComboBox {
                            id: productChoice

                            objectName: "productChoice"
                            width: root.groupWidth_ - 30
                            nameWidth: root.nameWidth_ * 0.6
                            prefixWidth: 0
                            suffixWidth: 0
                            name: qsTr("Auswahl")
                            model: comparisonModel.filtered
                            textRole: "label"
                            lines: 2
                            onCurrentIndexChanged: root.showProduct()
                            onValueChanged: root.showProduct()
                        }
                    }
                }

                CustomGroupBox {
                    width: root.groupWidth_
                    title: ConnectorName.getShortCut() + " " + ConnectorName.getRavelo(false, "")

                    Column {
                        spacing: DesignSettings.page.blocks.spacing

                        CustomItem {
                            id: ownType

                            width: root.groupWidth_ - 30
                            nameWidth: root.nameWidth_
                            suffixWidth: 16
                            name: qsTr("Bezeichnung")
                        }

                        CustomItem {
                            id: axisDistance

                            width: root.groupWidth_ - 30
                            nameWidth: root.nameWidth_
                            suffixWidth: 16
                            name: qsTr("Theoretischer Achsabstand")
                            suffix: "m"
                        }

                        CustomItem {
                            id: alternative

                            width: root.groupWidth_ - 30
                            nameWidth: root.nameWidth_
                            suffixWidth: 16
                            visible: value !== ""
                            name: qsTr("Alternative")
                        }

                        CustomItem {
                            id: alternativeForce

                            width: root.groupWidth_ - 30
                            nameWidth: root.nameWidth_
                            suffixWidth: 16
                            visible: alternative.visible
                            name: qsTr("V<sub>Rd</sub>")
                        }

                        CustomItem {
                            id: remarks

                            width: root.groupWidth_ - 30
                            nameWidth: root.nameWidth_
                            suffixWidth: 16
                            nameAlignment: Text.AlignLeft
                            name: qsTr("Bemerkungen")
                        }
                    }
                }

                CustomGroupBox {
                    width: root.groupWidth_
                    title: qsTr("Datenbank")

                    Column {
                        spacing: DesignSettings.page.blocks.spacing

                        CustomItem {
                            id: databaseFile

                            width: root.groupWidth_ - 30
                            nameWidth: root.nameWidth_
                            suffixWidth: 0
                            name: qsTr("Datenbank-Datei")
                        }

                        Text {
                            objectName: "loadDatabase"
                            text: "<a href=\"load\">" + qsTr("Datenbank laden") + "</a>"
                            textFormat: Text.RichText
                            color: DesignSettings.page.colors.text
                            onLinkActivated: fileChooser.open()

                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.NoButton
                                cursorShape: Qt.PointingHandCursor
                            }
                        }
                    }
                }
            }
        }
    }
}
