import QtQuick 2.12
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components/controls"
import "../components/layout"

// The "Allgemeine Angaben" group: project name and remark, concrete and steel
// grade, insulation thickness and fire protection. Every input writes the data
// objects it was given; a loaded material selects its table rows again.
CustomGroupBox {
    id: root

    required property Project project
    required property Material material
    // The page's ConnectorSettings.
    required property var connectorSettings
    property alias insulationThicknessChoice: insulationInput
    property bool bentChoice: false
    // The key of the value open on a drawing: the box of that key is highlighted.
    property string twinFocus: ""

    // An input changed: the project is no longer computed.
    signal dataChanged()
    // Insulation or fire protection changed: the connector layout must be rebuilt.
    signal refreshConnectors()
    // The box of key took or lost the keyboard focus.
    signal focusMoved(string key, bool focused)

    // A row that the material holds already changes no input: a box that
    // only comes to show the loaded grade leaves a loaded result standing.
    function writeConcreteRow(row) {
        var grade = Ravelo.concrete.get(row)
        var changed = material.concreteType !== grade.name || material.eModulConcrete !== grade.eModul
                || material.yieldStressConcrete !== grade.fcd || material.avgTensileStrengthConcrete !== grade.fctm
        material.concreteType = grade.name
        material.eModulConcrete = grade.eModul
        material.yieldStressConcrete = grade.fcd
        material.avgTensileStrengthConcrete = grade.fctm
        if (changed)
            dataChanged()
    }

    function writeSteelRow(row) {
        var grade = Ravelo.steel.get(row)
        var changed = material.steelType !== grade.name || material.yieldStressSteel !== grade.fyd
        material.steelType = grade.name
        material.yieldStressSteel = grade.fyd
        if (changed)
            dataChanged()
    }

    // The first row of table whose role, passed through convert, equals value
    // passed through it; -1 when none does.
    function findRow(table, role, value, convert) {
        for (var row = 0; row < table.count; ++row) {
            if (convert(table.get(row)[role]) === convert(value))
                return row
        }
        return -1
    }

    function exact(value) {
        return value
    }

    // Selecting a row writes it through the combo box; the row already
    // selected is written here, so that the material never keeps a value of
    // no row while the box shows one.
    function selectRow(box, row, write) {
        if (box.currentIndex === row)
            write(row)
        else
            box.currentIndex = row
    }

    // A material set outside a file's reading selects its rows. A file's
    // material settles once the whole file is read (settleConcrete).
    function eModulLoaded(value) {
        if (LoadAdjustments.readsInto(root))
            return
        var row = findRow(Ravelo.concrete, "eModul", value, exact)
        if (row >= 0)
            concreteInput.currentIndex = row
        else
            throw new Error("Failed to initialise concrete emodul")
    }

    function concreteStrengthLoaded(value) {
        if (LoadAdjustments.readsInto(root))
            return
        var row = findRow(Ravelo.concrete, "fcd", value, Math.floor)
        if (row >= 0)
            concreteInput.currentIndex = row
        else
            concreteFallback()
    }

    function steelStressLoaded(value) {
        if (LoadAdjustments.readsInto(root))
            return
        var row = findRow(Ravelo.steel, "fyd", value, exact)
        if (row >= 0)
            steelInput.currentIndex = row
        else
            steelFallback()
    }

    // A grade of no row becomes the first row; a file's reading notes it.
    function fallBack(box, table, stored, write) {
        LoadAdjustments.note(box, stored, table.get(0).name)
        selectRow(box, 0, write)
    }

    function concreteFallback() {
        console.log("Failed to initialise concrete yield stress.", "Reset it to zero")
        fallBack(concreteInput, Ravelo.concrete, material.concreteType, writeConcreteRow)
    }

    function steelFallback() {
        console.log("Failed to initialise steel yield stress.", "Reset it to zero")
        fallBack(steelInput, Ravelo.steel, material.steelType, writeSteelRow)
    }

    // The row a file's grade stands for: the row of its name, else the row of
    // its strength (older files wrote more digits), else the row of its
    // modulus, else the first row.
    function gradeRow(table, name, keys) {
        var row = findRow(table, "name", name, exact)
        for (var i = 0; i < keys.length && row < 0; ++i)
            row = findRow(table, keys[i].role, keys[i].value, keys[i].convert)
        return row < 0 ? 0 : row
    }

    // Notes a file's grade name of no row that the grade's row replaces.
    function noteReplacedName(box, stored, used) {
        if (stored !== used)
            LoadAdjustments.note(box, String(stored), String(used))
    }

    // Notes a file's strength or modulus that the grade's own replaces: it
    // follows from the grade.
    function noteReplacedValue(line, stored, used) {
        if (stored !== used)
            LoadAdjustments.noteOwn(line, String(stored), String(used))
    }

    // The material of a file is complete: the grade shown is the file's, and
    // every strength and the modulus are that grade's; each value of the file
    // that this replaced is noted.
    function settleConcrete() {
        var row = gradeRow(Ravelo.concrete, material.concreteType, [
            { role: "fcd", value: material.yieldStressConcrete, convert: Math.floor },
            { role: "eModul", value: material.eModulConcrete, convert: exact }])
        var grade = Ravelo.concrete.get(row)
        noteReplacedName(concreteInput, material.concreteType, grade.name)
        noteReplacedValue(concreteValues.eModul, material.eModulConcrete, grade.eModul)
        noteReplacedValue(concreteValues.fcd, material.yieldStressConcrete, grade.fcd)
        noteReplacedValue(concreteValues.fctm, material.avgTensileStrengthConcrete, grade.fctm)
        selectRow(concreteInput, row, writeConcreteRow)
    }

    function settleSteel() {
        var row = gradeRow(Ravelo.steel, material.steelType, [
            { role: "fyd", value: material.yieldStressSteel, convert: exact }])
        var grade = Ravelo.steel.get(row)
        noteReplacedName(steelInput, material.steelType, grade.name)
        noteReplacedValue(steelValues.fyd, material.yieldStressSteel, grade.fyd)
        selectRow(steelInput, row, writeSteelRow)
    }

    // A file's thickness of no entry becomes the first entry.
    function settleThickness() {
        if (insulationInput.find(String(connectorSettings.thickness)) >= 0)
            return
        LoadAdjustments.note(insulationInput, String(connectorSettings.thickness), String(insulationInput.model[0]))
        insulationInput.currentIndex = 0
        writeThickness(0)
    }

    // Follows the stored thickness; one that is no entry selects none.
    function showThickness() {
        insulationInput.currentIndex = insulationInput.find(String(connectorSettings.thickness))
    }

    // Only an entry of the list is written: no choice would store 0. The
    // change of the stored thickness reports it.
    function writeThickness(row) {
        var thickness = insulationInput.model[row]
        if (row >= 0 && thickness !== connectorSettings.thickness)
            connectorSettings.thickness = thickness
    }

    title: qsTr("Allgemeine Angaben")

    // A stored thickness that is no entry (none yet) becomes the first entry.
    Component.onCompleted: {
        showThickness()
        if (insulationInput.currentIndex < 0) {
            insulationInput.currentIndex = 0
            writeThickness(0)
        }
    }

    onConnectorSettingsChanged: showThickness()

    // A loaded material selects its rows again.
    Connections {
        target: root.material

        function onEModulConcreteChanged(eModulConcrete) {
            root.eModulLoaded(eModulConcrete)
        }

        function onYieldStressConcreteChanged(yieldStressConcrete) {
            root.concreteStrengthLoaded(yieldStressConcrete)
        }

        function onYieldStressSteelChanged(yieldStressSteel) {
            root.steelStressLoaded(yieldStressSteel)
        }
    }

    // The material of a file is complete: its grades settle now.
    Connections {
        target: LoadAdjustments

        function onEnding() {
            if (!LoadAdjustments.readsInto(root))
                return
            root.settleThickness()
            root.settleConcrete()
            root.settleSteel()
        }
    }

    // The values a grade brings, named as a load's message names them; each
    // sits in this block as the page's own lines do.
    QtObject {
        id: concreteValues

        readonly property var eModul: ({ name: qsTr("Elastizitätsmodul des Betons"), prefix: "E<sub>cm</sub>",
                                         suffix: "N/mm²", parent: root })
        readonly property var fcd: ({ name: qsTr("Bemessungswert der Betondruckfestigkeit"), prefix: "f<sub>cd</sub>",
                                      suffix: "N/mm²", parent: root })
        readonly property var fctm: ({ name: qsTr("Mittelwert der Betonzugfestigkeit"), prefix: "f<sub>ctm</sub>",
                                       suffix: "N/mm²", parent: root })
    }

    QtObject {
        id: steelValues

        readonly property var fyd: ({ name: qsTr("Bemessungswert der Stahlstreckgrenze"), prefix: "f<sub>yd</sub>",
                                      suffix: "N/mm²", parent: root })
    }

    // Chosen here, under the side view's connector or loaded: the connector
    // layout follows every thickness.
    Connections {
        target: root.connectorSettings
        ignoreUnknownSignals: true

        function onThicknessChanged() {
            root.showThickness()
            root.refreshConnectors()
            root.dataChanged()
        }
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        CustomTextInput {
            id: nameInput

            placeholderText: qsTr("Projektname")
            nameWidth: 0
            prefixWidth: 0
            value: root.project.name
            validator: RegExpValidator { regExp: /[^"]+/ }
            onValueChanged: root.project.name = value
        }

        CustomTextInput {
            id: remarkInput

            placeholderText: qsTr("Anmerkungen")
            nameWidth: 0
            prefixWidth: 0
            value: root.project.remark
            validator: RegExpValidator { regExp: /[^"]+/ }
            onValueChanged: root.project.remark = value
        }

        CustomComboBox {
            id: concreteInput

            name: qsTr("Betongüte")
            model: Ravelo.concrete
            textRole: "name"
            currentIndex: Initial.material.concrete.defaultIndex
            onValueChanged: if (currentIndex >= 0) root.writeConcreteRow(currentIndex)
        }

        CustomComboBox {
            id: steelInput

            name: qsTr("Stahlgüte")
            model: Ravelo.steel
            textRole: "name"
            currentIndex: Initial.material.steel.defaultIndex
            onValueChanged: if (currentIndex >= 0) root.writeSteelRow(currentIndex)
        }

        CustomComboBox {
            id: insulationInput

            name: qsTr("Dämmstoffdicke")
            suffix: Units.length.name
            model: Ravelo.insulationThicknesses
            otherFocus: root.twinFocus === "thickness"
            onComboBoxFocusChanged: root.focusMoved("thickness", comboBoxFocus)
            onActivated: root.writeThickness(index)
        }

        CustomCheckBox {
            id: fireProtectionInput

            prefix: qsTr("Erhöhter Brandwiderstand")
            checked: root.connectorSettings.fireProtection
            onClicked: {
                root.connectorSettings.fireProtection = checked
                root.refreshConnectors()
                root.dataChanged()
            }
        }
    }
}
