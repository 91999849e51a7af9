import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "../components/Find.js" as Find
import ".."

// Every page in each language of the program, one run per language with its
// catalogue in force from the start, as the program makes its pages: each
// labelled line's label begins with a capital letter where it begins with a
// letter, as the German ones do, and ends before its symbol with a gap
// between them however long the translation; on the balcony pages the
// connector list's headings fit their columns, at the width of a small
// window and of a large one.
Item {
    id: root

    width: 1600
    height: 1000

    // The main window's menu bar, as far as a page calls it.
    QtObject {
        id: toolBar

        function refresh() {
        }
    }

    ConnectorSettings {
        id: connectorSettings
    }

    UserTestCase {
        name: "TranslatedLabels"
        when: windowShown

        function initTestCase() {
            var language = Catalogue.languageOfTheRun()
            if (language !== "")
                verify(Catalogue.install(language), language)
        }

        function cleanupTestCase() {
            Catalogue.remove()
        }

        function page(file, width, height) {
            var component = Qt.createComponent("qrc:/pages/" + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var created = createTemporaryObject(component, root, { width: width, height: height })
            verify(created, "the page made")
            waitForRendering(created)
            return created
        }

        // The labelled lines below item: a name column beside a prefix column.
        function labelledLines(item, found) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.nameGap !== undefined && child.prefix !== undefined)
                    found.push(child)
                labelledLines(child, found)
            }
            return found
        }

        function plain(html) {
            return html.replace(/<[^>]*>/g, "").replace(/&[a-z]+;|&#\d+;/g, "x").trim()
        }

        function test_labelsBeginWithACapitalAndStandApartFromTheirSymbols_data() {
            return ["Rectangular", "Loggia", "InnerCorner", "OuterCorner", "Krag", "Konsole", "Attika"].map(function(file) {
                return { tag: file, file: file }
            })
        }

        function test_labelsBeginWithACapitalAndStandApartFromTheirSymbols(data) {
            var lines = labelledLines(page(data.file, root.width, root.height), [])
            verify(lines.length > 10, lines.length)
            lines.forEach(function(line) {
                if (!line.visible)
                    return
                var name = named(line, "nameText")
                var label = plain(name.text)
                var first = label.charAt(0)
                if (first.toLocaleLowerCase() !== first.toLocaleUpperCase())
                    compare(first, first.toLocaleUpperCase(), label)
                var symbol = named(line, "prefixText")
                if (label === "" || plain(symbol.text) === "" || !symbol.visible)
                    return
                // The text's own width, at the size it is drawn.
                var end = name.x + (name.horizontalAlignment === Text.AlignRight ? name.width : name.contentWidth)
                verify(end + 4 <= symbol.x, label + " ends at " + end + ", its symbol " + plain(symbol.text)
                       + " begins at " + symbol.x)
            })
        }

        function test_labelsAreDrawnAtTheSizeOfTheirNeighbours_data() {
            var rows = []
            ;["Rectangular", "Loggia", "InnerCorner", "OuterCorner", "Krag", "Konsole", "Attika"].forEach(function(file) {
                [[1024, 700], [1600, 1000]].forEach(function(size) {
                    rows.push({ tag: file + " at " + size[0] + "x" + size[1], file: file, width: size[0],
                                height: size[1] })
                })
            })
            return rows
        }

        // A label too long for its column wraps: none is drawn smaller than
        // the size most labels of its page are drawn at, less a pixel.
        function test_labelsAreDrawnAtTheSizeOfTheirNeighbours(data) {
            var names = labelledLines(page(data.file, data.width, data.height), []).filter(function(line) {
                return line.visible && plain(line.name) !== ""
            }).map(function(line) { return named(line, "nameText") })
            var counts = {}
            names.forEach(function(name) { counts[name.font.pixelSize] = (counts[name.font.pixelSize] || 0) + 1 })
            var usual = Object.keys(counts).reduce(function(a, b) { return counts[a] >= counts[b] ? a : b })
            names.forEach(function(name) {
                verify(name.font.pixelSize >= usual - 1,
                       plain(name.text) + " at " + name.font.pixelSize + " px, its neighbours at " + usual + " px")
            })
        }

        // The check boxes' labels below item.
        function checkBoxLabels(item, found) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.objectName === "checkBoxLabel" && child.visible && plain(child.text) !== "")
                    found.push(child)
                checkBoxLabels(child, found)
            }
            return found
        }

        function test_checkBoxLabelsAreDrawnAtTheSizeOfTheLines_data() {
            return test_labelsAreDrawnAtTheSizeOfTheirNeighbours_data()
        }

        // A check box's label too long for its column wraps as a line's
        // label does, rather than shrinking below the lines' size.
        function test_checkBoxLabelsAreDrawnAtTheSizeOfTheLines(data) {
            var made = page(data.file, data.width, data.height)
            var usual = named(labelledLines(made, []).filter(function(line) {
                return line.visible && plain(line.name) !== ""
            })[0], "nameText")
            var labels = checkBoxLabels(made, [])
            verify(labels.length > 0, "the page's check boxes")
            labels.forEach(function(label) {
                verify(label.font.pixelSize >= usual.font.pixelSize - 1, plain(label.text) + " at "
                       + label.font.pixelSize + " px, the lines' labels at " + usual.font.pixelSize + " px")
            })
        }

        function test_elevationUnitIsDrawnAtItsFullSize_data() {
            return [{ tag: "1024x700", width: 1024, height: 700 }, { tag: "1600x1000", width: 1600, height: 1000 }]
        }

        // The unit of the line-load page's camber holds words ("mm/m
        // porte-à-faux"): too long for its column, it wraps rather than
        // shrinking below the size of the other units.
        function test_elevationUnitIsDrawnAtItsFullSize(data) {
            var made = page("Krag", data.width, data.height)
            var unit = named(named(made, "elevationLine"), "suffixText")
            var full = unit.children[0].fontInfo.pixelSize
            verify(unit.font.pixelSize >= full - 1, plain(unit.text) + " at " + unit.font.pixelSize + " px of " + full)
            verify(unit.contentWidth <= unit.width + 0.5, plain(unit.text) + ": " + unit.contentWidth + " > " + unit.width)
        }

        function test_unitsAreDrawnAtTheirFullSize_data() {
            return test_labelsAreDrawnAtTheSizeOfTheirNeighbours_data().concat(comparisonSizes())
        }

        // A unit too long for its column ("kN/ø10 mm", "cm²/QUARIX" on the
        // parapet's results) gets a wider column or wraps: none is drawn
        // smaller than the size of its line.
        function test_unitsAreDrawnAtTheirFullSize(data) {
            labelledLines(page(data.file, data.width, data.height), []).forEach(function(line) {
                var unit = named(line, "suffixText")
                if (!line.visible || !unit.visible || plain(unit.text) === "")
                    return
                var full = unit.children[0].fontInfo.pixelSize
                verify(unit.font.pixelSize >= full - 1, plain(line.name) + ": " + plain(unit.text) + " at "
                       + unit.font.pixelSize + " px of " + full)
            })
        }

        // The group box that holds item.
        function blockOf(item) {
            for (var up = item.parent; up; up = up.parent) {
                if (up.availableWidth !== undefined && up.title !== undefined)
                    return up
            }
            return null
        }

        // The headings below item named name that show.
        function shownNamed(item, name, found) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.objectName === name && child.visible)
                    found.push(child)
                shownNamed(child, name, found)
            }
            return found
        }

        function test_loadHeadingsStayWithinTheirBlock_data() {
            var rows = []
            ;["Krag", "Konsole", "Attika"].forEach(function(file) {
                [[1024, 700], [1600, 1000]].forEach(function(size) {
                    [false, true].forEach(function(design) {
                        rows.push({ tag: file + " at " + size[0] + "x" + size[1] + (design ? ", design loads" : ""),
                                    file: file, width: size[0], height: size[1], design: design })
                    })
                })
            })
            return rows
        }

        // The heading of a load kind with its note ("Charges de
        // dimensionnement (coefficients de sécurité inclus)") wraps within
        // its block rather than running past its right edge, where the block
        // cuts it off.
        function test_loadHeadingsStayWithinTheirBlock(data) {
            var made = page(data.file, data.width, data.height)
            var loads = made.kragData || made.konsoleData || made.attikaData
            loads.useDesignLoads = data.design
            var headings = []
            tryVerify(function() {
                headings = shownNamed(made, "loadKindHeading", [])
                return headings.length > 0
            }, 5000, "the load kinds' headings show")
            headings.forEach(function(heading) {
                var block = blockOf(heading)
                verify(block, plain(heading.text) + " in a block")
                var right = heading.mapToItem(block, heading.contentWidth, 0).x
                verify(right <= block.leftPadding + block.availableWidth + 0.5, plain(heading.text) + " ends at "
                       + right + ", its block at " + (block.leftPadding + block.availableWidth))
            })
        }

        function test_chosenConnectorShowsWhole_data() {
            var rows = []
            ;["Krag", "Konsole"].forEach(function(file) {
                [[1024, 700], [1600, 1000]].forEach(function(size) {
                    rows.push({ tag: file + " at " + size[0] + "x" + size[1], file: file, width: size[0],
                               height: size[1] })
                })
            })
            return rows
        }

        // The chosen connector of a calculated page, with its position and
        // utilisation ("Pos. 1 : 1 x D03-… (Taux d'utilisation : 89.9%)"),
        // wraps onto a second line rather than losing its start.
        function test_chosenConnectorShowsWhole(data) {
            var made = page(data.file, data.width, data.height)
            if (made.kragData) {
                made.kragData.useDesignLoads = true
                made.kragData.setDesignLoad(0, 25.2)
                made.kragData.setDesignLoad(1, 18.9)
            } else {
                made.konsoleData.useDesignLoads = true
                made.konsoleData.height = 2500
                made.konsoleData.setDesignMoment(2, 10)
            }
            made.calculate()
            verify(made.computed, "the page is calculated")
            var shown = Find.comboBox(Find.item(made, function(child) { return child.exportConnector !== undefined }))
                .contentItem
            tryVerify(function() { return shown.text !== "" }, 5000, "a connector chosen")
            verify(!shown.truncated, shown.text + " cut to " + shown.width + " px")
        }

        function comparisonSizes() {
            return [{ tag: "Comparison at 1024x700", file: "Comparison", width: 1024, height: 700 },
                    { tag: "Comparison at 1600x1000", file: "Comparison", width: 1600, height: 1000 }]
        }

        function test_chosenProductShowsWhole_data() {
            return comparisonSizes()
        }

        // A product of the comparison table with all its values ("KX 10,
        // t=160, l=1000, c=30, M=12.5, V=34.8") wraps rather than losing its start.
        function test_chosenProductShowsWhole(data) {
            var choice = named(page(data.file, data.width, data.height), "productChoice")
            var shown = Find.comboBox(choice).contentItem
            tryVerify(function() { return shown.text !== "" }, 5000, "a product chosen")
            verify(!shown.truncated, shown.text + " cut to " + shown.width + " px")
        }

        // The part of its row that a shown text covers, from its alignment
        // and the width it is drawn at, or null where it draws nothing.
        function drawnSpan(text) {
            if (!text.visible || plain(text.text) === "")
                return null
            var left = text.horizontalAlignment === Text.AlignRight ? text.x + text.width - text.contentWidth
                     : text.horizontalAlignment === Text.AlignHCenter ? text.x + (text.width - text.contentWidth) / 2
                     : text.x
            return { name: plain(text.text), left: left, right: left + text.contentWidth }
        }

        function itemSpan(item, name) {
            return item.visible && item.width > 0 ? { name: name, left: item.x, right: item.x + item.width } : null
        }

        // The parts of a labelled line or of a check box's row, left to right.
        function rowParts(row) {
            if (row.nameGap !== undefined)
                return [drawnSpan(named(row, "nameText")), drawnSpan(named(row, "prefixText")),
                        itemSpan(named(row, "controlArea"), "the control"), drawnSpan(named(row, "suffixText"))]
            return [drawnSpan(named(row, "checkBoxLabel")), itemSpan(named(row, "checkBoxButton"), "the box")]
        }

        function test_partsOfARowDoNotOverlap_data() {
            return test_labelsAreDrawnAtTheSizeOfTheirNeighbours_data().concat(comparisonSizes())
        }

        // Name, symbol, control and unit of a line, and a check box's label
        // and box, each keep to their own part of the row, however long the
        // translation.
        function test_partsOfARowDoNotOverlap(data) {
            var made = page(data.file, data.width, data.height)
            var rows = labelledLines(made, []).concat(checkBoxLabels(made, []).map(function(label) {
                return label.parent
            }))
            rows.forEach(function(row) {
                if (!row.visible)
                    return
                var parts = rowParts(row).filter(function(part) { return part !== null })
                for (var i = 1; i < parts.length; ++i) {
                    verify(parts[i - 1].right <= parts[i].left + 0.5, parts[i - 1].name + " reaches to "
                           + parts[i - 1].right + ", " + parts[i].name + " begins at " + parts[i].left)
                }
            })
        }

        function beginsWithACapital(text) {
            var first = plain(text).charAt(0)
            compare(first, first.toLocaleUpperCase(), text)
        }

        // A product word that begins a heading or a message begins it with a
        // capital too: the parapet's result, the line-load page's refusal of
        // a bent lower chord.
        function test_headingsAndMessagesBeginWithACapital() {
            beginsWithACapital(named(page("Attika", root.width, root.height), "connectorName").text)
            beginsWithACapital(page("Krag", root.width, root.height).failureOf(-1).message)
        }

        // The labels of the popup that distributes connectors over an
        // interval, which no page shows until it is asked for.
        function test_distributionLabelsBeginWithACapital() {
            var component = Qt.createComponent("qrc:/blocks/ConnectorDistribution.qml")
            compare(component.status, Component.Ready, component.errorString())
            var popup = createTemporaryObject(component, root, { connectorSettings: connectorSettings })
            var lines = labelledLines(popup.contentItem, [])
            verify(lines.length > 2, lines.length)
            lines.forEach(function(line) {
                if (plain(line.name) !== "")
                    beginsWithACapital(line.name)
            })
        }

        function test_connectorListHeadingsFitTheirColumns_data() {
            var rows = []
            ;["Rectangular", "OuterCorner"].forEach(function(file) {
                [[1024, 700], [1600, 1000]].forEach(function(size) {
                    rows.push({ tag: file + " at " + size[0] + "x" + size[1], file: file, width: size[0],
                                height: size[1] })
                })
            })
            return rows
        }

        // Each heading as wide as its column at most, so that none runs into
        // the next, four pixels further.
        function test_connectorListHeadingsFitTheirColumns(data) {
            var list = page(data.file, data.width, data.height).connectorList
            ;["indexHeading", "typeHeading", "ribHeading", "chordHeading", "nameHeading"].forEach(function(name) {
                var heading = named(list, name)
                verify(heading.width > 0, name)
                verify(heading.contentWidth <= heading.width,
                       name + " " + plain(heading.text) + ": " + heading.contentWidth + " > " + heading.width)
            })
        }
    }
}
