import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Backend 1.0
import "../components/controls"
import "../components/layout"
import "../settings"
import "../data"
import "../js/string.js" as StringLib

// The result table of a balcony page: one row per connector interval with
// the choices of type, rib number and lower chord, the designation with its
// utilisation, and the remarks. Every change re-exports the table into
// connectorList, which the reports, sketches and rib drawings read.
CustomGroupBox {
    id: root

    property var connectorIntervalList: []
    property var connectorResultList: []
    // One-based numbers of the insulation intervals, comma-separated, each
    // once and as the report lists them: taken from the exported list.
    property string freeIntervals: ""
    property ConnectorListModel connectorList: ConnectorListModel {}
    required property ConnectorSettings connectorSettings
    required property var geometry
    // The loads the results were calculated with: the remarks name a design
    // situation by the actions they carry, or by all of them without loads.
    property BalconyLoad loads: null
    property bool calculationFailed: true
    property bool computed: false
    // Raised by every rebuild and choice, so that rows re-read the results.
    property int revision: 0
    // The remarks under the results, as the exported list gives them.
    property var resultRemarks: []
    readonly property string straightCode: "G"
    readonly property string bentCode: "E"
    readonly property alias rows: rows
    readonly property alias table: table
    readonly property alias allLowerChords: allLowerChords
    readonly property alias notes: notes
    readonly property alias remarks: remarks

    signal connectorsChanged()

    function intervalsOf(boundary) {
        var list = connectorIntervalList
        return list && boundary < list.length ? list[boundary] : null
    }

    function resultsOf(boundary) {
        var list = connectorResultList
        return list && boundary < list.length ? list[boundary] : null
    }

    function intervalCount(boundary) {
        var ci = intervalsOf(boundary)
        return ci ? ci.count : 0
    }

    function exists(boundary, num) {
        return num >= 0 && num < intervalCount(boundary)
    }

    function typeOf(boundary, num) {
        return exists(boundary, num) ? intervalsOf(boundary).typeOf(num) : ""
    }

    function isEmpty(boundary, num) {
        var type = typeOf(boundary, num)
        return type !== "MV" && type !== "V"
    }

    function isCorner(boundary, num) {
        return typeOf(boundary, num) === "CORNER"
    }

    function isFailed(boundary, num) {
        if (boundary >= connectorResultList.length || !resultsOf(boundary)) {
            console.error("boundary id too high")
            return true
        }
        if (!exists(boundary, num)) {
            console.error("interval does not exist")
            return true
        }
        return resultsOf(boundary).isFailed(num)
    }

    // The zero-based number of an interval over all boundaries; a corner
    // shared by two boundaries counts once.
    function numLabel(boundary, num) {
        if (boundary === 0)
            return num
        var ci = intervalsOf(boundary)
        if (boundary === 3 && ci && ci.other === 1 && num === 0 && isCorner(3, 0))
            return 0
        var doubleCorners = 0
        for (var b = 1; b <= boundary; ++b) {
            if (intervalCount(b) > 0 && isCorner(b, 0))
                ++doubleCorners
        }
        var before = 0
        for (var k = 0; k < boundary; ++k)
            before += intervalCount(k)
        return before + num - doubleCorners
    }

    function reset() {
        allLowerChords.currentIndex = 0
    }

    function update() {
        connectorIntervalListChanged()
        connectorResultListChanged()
        connectorSettingsChanged()
        geometryChanged()
        ++revision
    }

    function initialise() {
        rows.clear()
        var nextAddCorner = false
        for (var b = 0; b < connectorIntervalList.length; ++b) {
            var ci = intervalsOf(b)
            for (var i = 0; i < intervalCount(b); ++i) {
                // A corner shared by two boundaries is one row: a corner is left for the one
                // after it, with which the next boundary begins; the first boundary's first stays.
                var skipped = ci.typeOf(i) === "CORNER" && !(b === 0 && i === 0) && !nextAddCorner && ci.cornersInList
                // A piece of no length without a connector (the editor leaves a free one where
                // the corner gap and the blocked corner take a short boundary whole) is no element.
                var nothing = ci.lengthOf(i) <= 0 && !ci.hasConnector(i)
                if (!skipped && !nothing)
                    rows.append({ pos: i, bdry: b })
                nextAddCorner = skipped
            }
        }
        ++revision
        connectorsChanged()
    }

    function clear() {
        rows.clear()
        ++revision
        connectorsChanged()
    }

    function selectedOf(boundary, num) {
        var selected = resultsOf(boundary).selected[num]
        return selected === undefined ? 0 : selected
    }

    function typePrefix(boundary, num) {
        if (isFailed(boundary, num))
            return ConnectorName.getUnknown()
        return ConnectorName.getType(resultsOf(boundary).types[num])
    }

    // Utilisation of the chosen alternative, per cent.
    function rowCapacity(boundary, num) {
        var cr = resultsOf(boundary)
        var capacities = typePrefix(boundary, num) === Ravelo.rvF ? cr.capacitiesRVF : cr.capacities
        return capacities[num][selectedOf(boundary, num)]
    }

    function plateWall() {
        return geometry.connType === "PW"
    }

    // The level step times its direction; at a wall, whose page hides the
    // step's height, the connection's direction alone.
    function levelChange() {
        return plateWall() ? geometry.connUpDown : geometry.levelChange * geometry.connUpDown
    }

    function getConnector(boundary, num) {
        return records.connector(boundary, num)
    }

    function exportConnectorList(exportedList) {
        exportedList.clear()
        exportedList.numIntervals = rows.count
        var freeLength = 0
        for (var r = 0; r < rows.count; ++r) {
            var row = rows.get(r)
            if (!isEmpty(row.bdry, row.pos)) {
                exportedList.append(getConnector(row.bdry, row.pos))
            } else if (exists(row.bdry, row.pos)) {
                exportedList.append(records.insulation(row))
                freeLength += intervalsOf(row.bdry).lengthOf(row.pos)
            }
        }
        exportedList.freeLength = freeLength
        return exportedList
    }

    // A bent lower chord needs a moment that hogs in every design situation.
    function allowsBent(boundary, num) {
        return resultsOf(boundary).hogging[num] === true
    }

    // A hinged interval takes either lower chord, as the all-lower-chords row sets it. An RV-F
    // connector is always bent: its box, which stays disabled, shows the bent code it holds
    // whatever the moment.
    function lowerChordCodes(boundary, num) {
        var either = allowsBent(boundary, num) || typeOf(boundary, num) === "V"
                || resultsOf(boundary).types[num] === Ravelo.rvF
        return either ? [straightCode, bentCode] : [straightCode]
    }

    function codeLabel(code) {
        return code === bentCode ? Ravelo.bentE : Ravelo.bentG
    }

    function ribChoices(boundary, num) {
        var cr = resultsOf(boundary)
        var label = cr.types[num]
        if (label === Ravelo.rvF)
            return cr.ribNumbersRVF[num]
        if (label === Ravelo.rvA_V1 || label === Ravelo.rvA_V2)
            return cr.ribNumbersV12[num]
        return cr.ribNumbers[num]
    }

    function placeholder(black) {
        return "<font color=\"" + (black ? "#000000" : "#00000000") + "\">" + Ravelo.halfPrefix + " </font>"
    }

    // The designation and the utilisation side by side in the name column,
    // the designation in what the utilisation leaves of it.
    function designationCells(first, second) {
        return "<table cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"" + (table.nameWidth - table.utilisationWidth) + "\">" + first
               + "</td><td width=\"" + table.utilisationWidth + "\">" + second + "</td></tr></table>"
    }

    // The designation joins the texts of the connector record: escaped
    // before it joins the cells, so that none of them turns into markup.
    function designation(boundary, num) {
        if (!exists(boundary, num))
            return ""
        if (isFailed(boundary, num))
            return placeholder(false) + StringLib.escaped(ConnectorName.getUnknown())
        if (isEmpty(boundary, num)) {
            var insulation = ConnectorName.getExtraInsulation(connectorSettings, intervalsOf(boundary).lengthOf(num))
            if (isCorner(boundary, num))
                insulation += " " + qsTr("(Ecke)")
            return designationCells(placeholder(false) + StringLib.escaped(insulation), "")
        }
        var half = connectorSettings.isHalf(intervalsOf(boundary).lengthOf(num))
        var record = getConnector(boundary, num)
        // A shear force that lifts the slab leaves the utilisation without meaning: its mark stands there.
        var noShearResistance = connectorList.noShearResistance(record)
        var utilisation = noShearResistance !== "" ? noShearResistance : rowCapacity(boundary, num).toFixed(1) + "%"
        return designationCells(placeholder(half) + StringLib.escaped(ConnectorName.create(record)),
                                "(" + utilisation + ")")
    }

    // The entry of value in a row's choices; -1 with the message when a
    // non-empty list lacks it. A row whose results were set back before the
    // next design holds no type or lower chord ("X"): it shows none.
    function startIndex(choices, value, message) {
        if (value === undefined || value === null || value === "" || value === "X")
            return -1
        var index = choices.indexOf(value)
        if (index < 0 && choices.length > 0)
            console.error(message)
        return index
    }

    function chooseType(boundary, num, type) {
        var cr = resultsOf(boundary)
        cr.setType(num, type)
        if (type === Ravelo.rvF)
            cr.setBent(num, bentCode)
        ++revision
        connectorsChanged()
    }

    function chooseRibs(boundary, num, index) {
        resultsOf(boundary).select(num, index)
        ++revision
        connectorsChanged()
    }

    function chooseLowerChord(boundary, num, code) {
        resultsOf(boundary).setBent(num, code)
        ++revision
        connectorsChanged()
    }

    function chooseAllLowerChords(index) {
        if (index === 0)
            return
        var code = allLowerChords.model[index]
        for (var b = 0; b < connectorIntervalList.length; ++b) {
            var cr = resultsOf(b)
            for (var i = 0; i < intervalCount(b); ++i) {
                if (isEmpty(b, i) || cr.types[i] === Ravelo.rvF)
                    continue
                if (allowsBent(b, i) || typeOf(b, i) === "V")
                    cr.setBent(i, code)
            }
        }
        initialise()
    }

    // A number and its unit never part at a line end, nor the symbol and
    // its value.
    function concreteCoverText() {
        var mm = "\u00a0" + Units.length.name
        var cover = connectorSettings.concreteCover(connectorSettings.height)
        var height = connectorSettings.height
        return TextModules.averageConcreteCover.arg(Symbols.concreteCover + "\u00a0=\u00a0" + cover + mm)
                                               .arg(height + mm)
    }

    // What the list says of its own connectors: the concrete cover they
    // leave and the intervals that hold insulation elements instead. The
    // report prints them with the connection and in the results' legend.
    function noteParagraphs() {
        var paragraphs = [concreteCoverText()]
        if (freeIntervals.length > 0) {
            paragraphs.push(qsTr("Abschnitte mit Thermischen Dämmelementen (%1)", "1: Abkürzung Thermische Dämmelemente")
                            .arg(ConnectorName.getExtraInsulation()) + ": " + freeIntervals)
        }
        return paragraphs
    }

    function paragraphs(texts) {
        return "<p>" + texts.join("</p><p>") + "</p>"
    }

    title: ConnectorName.getProductName(true)
    onConnectorsChanged: {
        exportConnectorList(connectorList)
        freeIntervals = connectorList.insulatedNumbers()
        resultRemarks = connectorList.resultRemarks(loads, geometry.balconyType)
    }

    ListModel {
        id: rows
    }

    ConnectorRecords {
        id: records
        list: root
    }

    Column {
        width: root.availableWidth
        spacing: 4

        // The headings, measured: a column is as wide as its heading in the
        // language shown and a gap, and never narrower than what its rows
        // show, so that no heading runs into the next. The utilisation keeps
        // the width of its values; its heading breaks between words there.
        Item {
            visible: false

            HeaderText {
                id: indexHeading

                text: qsTr("Nr.", "Position des Ravelos")
            }
            HeaderText {
                id: typeHeading

                text: qsTr("Typ")
            }
            HeaderText {
                id: ribHeading

                text: qsTr("Anzahl<br/> Rippen", "Tabellen-Header")
            }
            HeaderText {
                id: chordHeading

                text: qsTr("Ausführung<br/> Untergurt", "Tabellen-Header")
            }
            HeaderText {
                id: nameHeading

                width: table.nameWidth
                wrapMode: Text.WordWrap
                text: root.designationCells(qsTr("Bezeichnung"), "(" + qsTr("Auslastung") + ")")
            }
        }

        ListView {
            id: table

            readonly property int headerPadding: 5
            readonly property int headerHeight: Math.max(40, Math.ceil(Math.max(ribHeading.implicitHeight,
                                                                                 chordHeading.implicitHeight,
                                                                                 nameHeading.implicitHeight))
                                                                 + 2 * headerPadding)
            readonly property int headingGap: 4
            readonly property int indexWidth: Math.max(30, Math.ceil(indexHeading.implicitWidth) + headingGap)
            readonly property int typeWidth: Math.max(100, Math.ceil(typeHeading.implicitWidth) + headingGap)
            readonly property int ribWidth: Math.max(67, Math.ceil(ribHeading.implicitWidth) + headingGap)
            readonly property int chordWidth: Math.max(80, Math.ceil(chordHeading.implicitWidth) + headingGap)
            readonly property int choicesWidth: typeWidth + ribWidth + chordWidth + 8
            // The rest of the row, between its padding left and right.
            readonly property int nameWidth: width - 2 * headerPadding - indexWidth - choicesWidth - 8
            // Wide enough for "(100.0%)".
            readonly property int utilisationWidth: 80
            readonly property int rowHeight: 30
            readonly property int contentHeight_: 28

            // As high as its rows, up to the height of ten; more scroll.
            width: parent.width
            height: Math.min(headerHeight + rows.count * (rowHeight + spacing), 380)
            clip: true
            model: rows
            spacing: 4
            headerPositioning: ListView.OverlayHeader
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            header: Rectangle {
                z: 2
                width: table.width
                height: table.headerHeight
                color: "white"

                Row {
                    x: table.headerPadding
                    y: table.headerPadding
                    spacing: 4

                    HeaderText {
                        objectName: "indexHeading"
                        width: table.indexWidth
                        text: indexHeading.text
                    }
                    HeaderText {
                        objectName: "typeHeading"
                        width: table.typeWidth
                        text: typeHeading.text
                    }
                    HeaderText {
                        objectName: "ribHeading"
                        width: table.ribWidth
                        text: ribHeading.text
                    }
                    HeaderText {
                        objectName: "chordHeading"
                        width: table.chordWidth
                        text: chordHeading.text
                    }
                    HeaderText {
                        objectName: "nameHeading"
                        width: table.nameWidth
                        wrapMode: Text.WordWrap
                        text: nameHeading.text
                    }
                }
            }

            delegate: ConnectorRow {}
        }

        Row {
            visible: rows.count > 0 && root.computed
            spacing: 8

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Ausführung aller Untergurte")
                color: DesignSettings.page.colors.text
            }
            ChoiceBox {
                id: allLowerChords

                objectName: "allLowerChords"
                width: table.chordWidth
                height: table.contentHeight_
                enabled: rows.count > 0
                model: [Ravelo.bentAuto, root.straightCode, root.bentCode]
                displayText: currentIndex === 2 ? Ravelo.bentE : currentIndex === 1 ? Ravelo.bentG : Ravelo.bentAuto
                onActivated: root.chooseAllLowerChords(index)
            }
        }

        Text {
            id: notes

            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: DesignSettings.page.colors.text
            text: {
                root.revision
                root.connectorSettings.profileDist
                root.geometry.thicknessIn
                return root.paragraphs(root.noteParagraphs())
            }
        }

        // The remarks that the report prints under the results.
        Text {
            id: remarks

            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: DesignSettings.page.colors.text
            text: root.paragraphs(root.resultRemarks)
        }
    }

    component HeaderText: Text {
        height: table.headerHeight - 2 * table.headerPadding
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.RichText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: DesignSettings.page.colors.text
    }

    component ConnectorRow: Item {
        id: row

        required property int index
        required property int pos
        required property int bdry
        readonly property bool present: { root.revision; return root.exists(bdry, pos) }
        readonly property bool failed: { root.revision; return present && root.isFailed(bdry, pos) }
        readonly property bool choosable: present && !failed && !root.isEmpty(bdry, pos)
        readonly property var results: root.resultsOf(bdry)

        objectName: "row" + index
        width: table.width
        height: table.rowHeight

        Row {
            x: table.headerPadding
            spacing: 4
            height: table.contentHeight_

            Text {
                objectName: "number"
                width: table.indexWidth
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                color: DesignSettings.page.colors.text
                text: { root.revision; return row.present ? String(root.numLabel(row.bdry, row.pos) + 1) : "-" }
            }

            // A failed row has no choices: its text takes their room.
            Item {
                width: table.choicesWidth
                height: parent.height
                visible: !row.failed

                Row {
                    spacing: 4
                    visible: row.choosable

                    ChoiceBox {
                        id: typeBox

                        objectName: "type"
                        width: table.typeWidth
                        height: table.contentHeight_
                        model: row.choosable ? row.results.typeNames[row.pos] : []
                        currentIndex: {
                            root.revision
                            return row.choosable ? root.startIndex(model, row.results.types[row.pos],
                                                                   "Failed to initialise connType") : -1
                        }
                        enabled: currentIndex >= 0
                        onActivated: root.chooseType(row.bdry, row.pos, model[index])
                    }
                    ChoiceBox {
                        objectName: "ribs"
                        width: table.ribWidth
                        height: table.contentHeight_
                        model: { root.revision; return row.choosable ? root.ribChoices(row.bdry, row.pos) : [] }
                        currentIndex: { root.revision; return row.choosable ? root.selectedOf(row.bdry, row.pos) : -1 }
                        onActivated: root.chooseRibs(row.bdry, row.pos, index)
                    }
                    ChoiceBox {
                        objectName: "lowerChord"
                        width: table.chordWidth
                        height: table.contentHeight_
                        model: { root.revision; return row.choosable ? root.lowerChordCodes(row.bdry, row.pos) : [] }
                        displayText: root.codeLabel(currentText)
                        enabled: typeBox.currentText !== Ravelo.rvF
                        currentIndex: {
                            root.revision
                            return row.choosable ? root.startIndex(model, row.results.uGurt[row.pos],
                                                                   "Cannot set to this type") : -1
                        }
                        delegate: ItemDelegate {
                            width: parent ? parent.width : 0
                            text: root.codeLabel(modelData)
                        }
                        onActivated: root.chooseLowerChord(row.bdry, row.pos, model[index])
                    }
                }
            }

            Text {
                objectName: "designation"
                width: table.nameWidth + (row.failed ? table.choicesWidth + 4 : 0)
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.RichText
                color: DesignSettings.page.colors.text
                text: { root.revision; return root.designation(row.bdry, row.pos) }
            }
        }
    }
}
