/*
 * Turns the input data of a balcony into one HTML block of two columns. One method opens and
 * closes the frame, and the sub-tables it calls return bare rows as strings, so a section can move
 * or stay empty without breaking the markup. Numbers and units pass through small helpers that fix
 * the format in one place, and the object itself holds no data between calls.
 */
#include "printing/balcony/BalconySpecifications.h"

#include "model/BalconyGeometry.h"
#include "model/BalconyLoad.h"
#include "model/CalculationParameters.h"
#include "model/ConnectorSettings.h"
#include "model/Constants.h"
#include "model/FormulaSymbols.h"
#include "model/Material.h"
#include "model/TextModules.h"
#include "printing/Html.h"
#include "printing/HtmlBlock.h"
#include "sections/Units.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

namespace zeb::printing {
namespace {

namespace formula = interface::formula;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

const interface::Units& units()
{
    return *interface::Units::instance();
}

// Prints a point and two digits whatever the locale: 1 gives 1.00. There is no test for a finite
// value, so it suits the safety factors from the constants and not measured input.
QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

// The bold title in the edition's colour over a rule of 90 %.
std::string titleRows(const QString& title, const std::string& cssClass)
{
    return "<tr>" + htmlSpanCell(htmlColoredBold(utf8(title), colorBrand()), 2, cssClass) + "</tr>"
        + htmlRuleRow(2, colorBrand(), "90%");
}

// The row adds no escaping of its own, so a caller escapes free text first, as generalTable does
// with the two grades.
std::string valueRow(const QString& label, const QString& value)
{
    return "<tr>" + htmlLabelValueCells(utf8(label), utf8(value), "dataBlockLeft", "dataBlockLeft", "50%", {}, true)
        + "</tr>";
}

std::string spacerRow()
{
    return "<tr>" + htmlEmptyCell("dataBlock") + htmlEmptyCell("dataBlock") + "</tr>";
}

std::string remarkRow(const QString& remark)
{
    return "<tr><td colspan='2'>" + utf8(remark) + "</td></tr>";
}

// Six significant digits, a point, an exponent from seven integer digits on.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// The overload that does the joining; the int and double versions turn their value into text and
// end here. The double version has to pass on the text, since the bare value would make it call
// itself without end.
QString measured(const QString& symbol, const QString& number, const QString& unit)
{
    return symbol + QStringLiteral("=") + interface::withUnit(number, unit);
}

QString measured(const QString& symbol, int value, const QString& unit)
{
    return measured(symbol, QString::number(value), unit);
}

// Empty for a value that is not finite.
QString measured(const QString& symbol, double value, const QString& unit)
{
    return std::isfinite(value) ? measured(symbol, number(value), unit) : QString();
}

// x = 1500 and y = -200 print as (1500; -200) and the unit. The non-breaking space keeps the unit
// on the line of the closing bracket.
QString coordinates(int x, int y)
{
    return QStringLiteral("(") + QString::number(double(x), 'f', 0) + QStringLiteral("; ")
        + QString::number(double(y), 'f', 0) + QStringLiteral(")\u00a0") + units().length.name;
}

// Guards lookups in a list that may be shorter than the one being walked. The index is unsigned,
// so a negative number converted to it counts as too large and is refused too.
template <typename List>
bool has(const List& list, std::size_t index)
{
    return index < list.size();
}

} // namespace

void BalconySpecifications::addSpecifications(BlockList& blocks, const interface::CalculationParameters* parameters,
    const interface::BalconyGeometry* geometry, const interface::Material* material,
    const interface::ConnectorSettings* settings, const interface::BalconyLoad* loads) const
{
    auto block = std::make_shared<HtmlBlock>();
    // Two cells in a single row stand side by side, each with a table of its own, so that the rows
    // of one column do not set the heights of the other. An empty string from columnsTable leaves
    // no gap, since its title and spacer are missing with it.
    block->stream() << htmlTableOpen(0, 0, "dataBlock") << "<tr>"
                    << "<td class='dataBlockLeft' width='" << "50%" << "'>" << "<table class='dataContent'>"
                    << generalTable(material, settings) << connectionTable(parameters, geometry, settings)
                    << "</table></td>"
                    << "<td class='dataBlockRight' width='" << "50%" << "'>" << "<table class='dataContent'>"
                    << geometryTable(geometry) << columnsTable(parameters, geometry) << loadsTable(geometry, loads)
                    << "</table></td>"
                    << "</tr>" << htmlTableClose() << "<br/>";
    blocks.push_back(block);
}

std::string BalconySpecifications::generalTable(
    const interface::Material* material, const interface::ConnectorSettings* settings) const
{
    return titleRows(tr("Allgemeine Angaben"), "dataBlockLeft")
        + valueRow(tr("Betongüte"), material->concreteType().toHtmlEscaped())
        + valueRow(tr("Stahlgüte"), material->steelType().toHtmlEscaped())
        + valueRow(tr("Dämmstoffdicke"), interface::withUnit(QString::number(settings->thickness()), units().length.name))
        + valueRow(tr("Erh. Brandwiderstand"), settings->fireProtection() ? tr("ja") : tr("nein")) + spacerRow();
}

std::string BalconySpecifications::connectionTable(const interface::CalculationParameters* parameters,
    const interface::BalconyGeometry* geometry, const interface::ConnectorSettings* settings) const
{
    const QString& mm = units().length.name;
    // Connection type and level change decide which rows appear. PP without a step prints neither
    // offset nor support width; PP with a step prints both, the width as Sockelbreite; PW prints
    // the width as Wandstärke with or without a step, and no offset.
    const bool plates = geometry->connType() == QStringLiteral("PP");
    const bool wall = geometry->connType() == QStringLiteral("PW");
    const int upDown = geometry->connUpDown();
    const bool oneThickness = geometry->thicknessIn() == geometry->thicknessOut();

    std::string rows = titleRows(tr("Anschluss"), "dataBlockLeft");
    rows += valueRow(tr("Anschlussart"), plates ? tr("Platte-Platte", "Eine Anschlussart")
                                                : tr("Platte-Wand", "Eine Anschlussart"));
    const QString direction = upDown < 0 ? tr("nach unten", "Niveausprung nach unten")
        : upDown == 0                    ? tr("ohne", "Ohne Niveausprung")
                                         : tr("nach oben", "Ein Niveausprung");
    rows += valueRow(plates ? tr("Niveausprung") : tr("Anschlussrichtung"), direction);
    rows += valueRow(tr("Standard Rippenhöhe"), interface::withUnit(QString::number(settings->profileDist()), mm));
    rows += valueRow(tr("Körbe vorgesetzt"), settings->outside() ? tr("ja") : tr("nein"));
    // One thickness needs a single row with the index a. With 200 at the support and 180 at the
    // free edge there are two rows, a1 and a2.
    if (oneThickness) {
        rows += valueRow(tr("Plattendicke"), measured(formula::thickI.arg("a"), geometry->thicknessIn(), mm));
    } else {
        rows += valueRow(
            tr("Plattendicke am Auflager"), measured(formula::thickI.arg("a1"), geometry->thicknessIn(), mm));
        rows += valueRow(
            tr("Plattendicke am freien Rand"), measured(formula::thickI.arg("a2"), geometry->thicknessOut(), mm));
    }
    if (plates)
        rows += valueRow(tr("Plattendicke innen"), measured(formula::thickI.arg("i"), geometry->thicknessPlate(), mm));
    if (plates && upDown != 0)
        rows += valueRow(tr("Höhenversatz"), measured(formula::thickI.arg("s"), geometry->levelChange(), mm));
    if (wall || upDown != 0) {
        rows += valueRow(
            wall ? tr("Wandstärke") : tr("Sockelbreite"), measured(formula::widthI.arg("s"), geometry->suppWidth(), mm));
    }
    rows += valueRow(tr("Wegfedersteifigkeit"),
        measured(formula::stiffnessSpring, parameters->getSpringStiffness(), units().stiffnessSpring.name));
    rows += valueRow(tr("Drehfedersteifigkeit"),
        measured(formula::stiffnessRotation, parameters->getRotationStiffness(), units().stiffnessRotation.name));
    rows += spacerRow();

    const int cover = concreteCover(settings->height(), settings->profileDist());
    return rows
        + remarkRow(interface::TextModules()
                        .averageConcreteCover
                        .arg(formula::concreteCover + QStringLiteral("=") + interface::withUnit(QString::number(cover), mm))
                        .arg(interface::withUnit(QString::number(settings->height()), mm)));
}

std::string BalconySpecifications::geometryTable(const interface::BalconyGeometry* geometry) const
{
    const QString& mm = units().length.name;
    // An empty index leaves the symbol without a subscript, as for the single length and width of
    // a rectangle. A dimension of up to six digits prints without an exponent.
    const auto row = [&](const QString& label, const QString& symbol, const QString& index, int value) {
        return valueRow(label, measured(symbol.arg(index, 0), number(value), mm));
    };

    // The dimensions the shape is calculated with, whatever else the
    // geometry holds: a rectangle has one length and width and no bottom
    // overhang, an L-shape two of each and neither a left nor a front one.
    const bool lShape = geometry->numBoundaries() == 6;
    std::string rows = titleRows(tr("Geometrie"), "dataBlockRight");
    if (!lShape) {
        rows += row(tr("Länge"), formula::lengthI, QString(), geometry->length1());
        rows += row(tr("Breite"), formula::widthI, QString(), geometry->width1());
    } else {
        rows += row(tr("Länge"), formula::lengthI, "1", geometry->length1());
        // The empty label groups this value under the length above it, so the word is not
        // repeated.
        rows += row(QString(), formula::lengthI, "2", geometry->length2());
        rows += row(tr("Breite"), formula::widthI, "1", geometry->width1());
        rows += row(QString(), formula::widthI, "2", geometry->width2());
    }
    if (!lShape && geometry->withExtLeft())
        rows += row(tr("Überstand links"), formula::lengthI, "L", geometry->extLeft());
    if (geometry->withExtRight())
        rows += row(tr("Überstand rechts"), formula::lengthI, "R", geometry->extRight());
    if (!lShape && geometry->withExtTop())
        rows += row(tr("Überstand vorne"), formula::widthI, "O", geometry->extTop());
    if (lShape && geometry->withExtBottom())
        rows += row(tr("Überstand unten"), formula::widthI, "U", geometry->extBottom());
    return rows + spacerRow();
}

std::string BalconySpecifications::columnsTable(
    const interface::CalculationParameters* parameters, const interface::BalconyGeometry* geometry) const
{
    // Rows are collected before the title is written, because their presence decides whether the
    // section appears at all, stiffness row included.
    std::string columnRows;
    const auto addRow = [&](const QString& label, const std::vector<int>& point) {
        columnRows += valueRow(label, coordinates(point[0], point[1]));
    };

    const std::vector<std::vector<int>> vertices = geometry->cornerVertices();
    const interface::BalconyGeometry::Columns offered = geometry->offeredColumns();
    const std::vector<bool>& corners = offered.corners;
    bool firstCorner = true;
    // Flag k belongs to vertex k. The size test protects addRow, which reads two coordinates
    // unchecked. firstCorner changes after a row is written, so the word Eckstützen lands on the
    // first printed column even when corner 0 has none.
    for (std::size_t k = 0; k < corners.size(); ++k) {
        if (!corners[k] || !has(vertices, k) || vertices[k].size() < 2)
            continue;
        addRow(firstCorner ? tr("Eckstützen") : QString(), vertices[k]);
        firstCorner = false;
    }

    const std::vector<int>& map = geometry->boundaryMap();
    const std::vector<std::vector<double>>& fractions = offered.boundaries;
    // The rows go by rising shown number, but fractions and pointOnBoundary() go by the index b,
    // so a list of indices is sorted and not the map itself. A map of {2, 0, 1} gives the order 1,
    // 2, 0 with the labels Rand 1, Rand 2, Rand 3. The stable sort keeps equal numbers in index
    // order.
    std::vector<std::size_t> order(map.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return map[a] < map[b]; });
    for (std::size_t b : order) {
        if (!has(fractions, b))
            continue;
        QString label = tr("Rand") + " " + QString::number(map[b] + 1);
        for (double t : fractions[b]) {
            if (!std::isfinite(t))
                continue;
            addRow(label, geometry->pointOnBoundary(int(b), t));
            // Names the boundary on its first row alone. A fraction that is not finite is skipped
            // earlier and so does not use up the label.
            label.clear();
        }
    }

    if (columnRows.empty())
        return {};
    return titleRows(tr("Stützen"), "dataBlockRight")
        + valueRow(tr("Steifigkeit"),
            measured(formula::stiffnessColumn, parameters->getColumnStiffness(), units().stiffnessColumn.name))
        + columnRows + spacerRow();
}

std::string BalconySpecifications::loadsTable(
    const interface::BalconyGeometry* geometry, const interface::BalconyLoad* loads) const
{
    const interface::Units& unit = units();
    std::string rows = titleRows(tr("Belastung"), "dataBlockRight");
    rows += valueRow(tr("Eigengewicht"), measured(formula::specificWeight, loads->deadWeight(), unit.weight.name));
    rows += valueRow(tr("Fußbodenaufbau"), measured(formula::coverWeight, loads->coverWeight(), unit.surfaceLoad.name));
    rows += valueRow(tr("Verkehrslast"), measured(formula::liveLoad, loads->liveLoad(), unit.surfaceLoad.name));

    const std::vector<int>& map = geometry->boundaryMap();
    const std::size_t positions = std::min(std::size_t(loads->numBoundaries()), map.size());
    // Serves line loads and moments alike: the member pointer picks the getter, while heading,
    // symbol and unit come with the call. Position p prints as Rand p + 1 and its value is read at
    // map[p], so with map[0] = 2 the row Rand 1 shows the load stored under 2.
    const auto boundaryRows = [&](const QString& heading, const QString& symbol, const QString& unitName,
                                  double (interface::BalconyLoad::*value)(int) const) {
        std::string block;
        for (std::size_t p = 0; p < positions; ++p) {
            // An index outside the lists reads as an unloaded boundary.
            const double v = (loads->*value)(map[p]);
            if (v == 0.0 || !std::isfinite(v))
                continue;
            // The heading waits for the first printed row, so a slab without moments shows no
            // empty Momente group.
            if (block.empty())
                block = "<tr><td>" + utf8(interface::TextModules::labelled(heading)) + "</td>"
                    + htmlEmptyCell("dataBlock") + "</tr>";
            const QString n = QString::number(p + 1);
            block += valueRow(tr("Rand") + " " + n, measured(symbol.arg(n, 0), number(v), unitName));
        }
        return block;
    };
    rows += boundaryRows(tr("Vertikallasten"), formula::boundaryLoadI, unit.lineLoad.name,
        &interface::BalconyLoad::getBoundaryLoad);
    rows += boundaryRows(
        tr("Momente"), formula::boundaryMomentI, unit.lineMoment.name, &interface::BalconyLoad::getBoundaryMoment);
    rows += spacerRow();

    // The two remarks take the factors in different orders: dead, live, favourable in the first
    // and dead, favourable, live in the second. An argument list cannot be copied from one to the
    // other.
    const interface::constants::SafetyFactor& gamma = interface::Constants::instance()->safetyFactor;
    return rows
        + remarkRow(interface::TextModules()
                        .usedSafetyFactors.arg(formula::coverWeight)
                        .arg(formula::boundaryLoadI.arg(QString()))
                        .arg(formula::liveLoad)
                        .arg(formula::boundaryMomentI.arg(QString()))
                        .arg(twoDecimals(gamma.gammaDeadLoad()))
                        .arg(twoDecimals(gamma.gammaLiveLoad()))
                        .arg(twoDecimals(gamma.gammaDeadLoadFavourable())))
        + remarkRow(interface::TextModules().designSituations.arg(twoDecimals(gamma.gammaDeadLoad()),
            twoDecimals(gamma.gammaDeadLoadFavourable()), twoDecimals(gamma.gammaLiveLoad())));
}

// A height of 200 and a profileDist of 120 give 80 / 2 + 5 = 45; a height of 205 gives 85 / 2 = 42
// and so 47. Zero is caught first, as the formula would otherwise treat a missing rib height as a
// real one and return 105 for a height of 200.
int BalconySpecifications::concreteCover(int height, int profileDist)
{
    return profileDist <= 0 ? 0 : (height - profileDist) / 2 + 5;
}

} // namespace zeb::printing
