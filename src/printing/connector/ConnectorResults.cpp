/*
 * Turns one connector's stored design values into the HTML results section: a heading, a short
 * summary and a two-column check table, all in one block. Values is filled first and read by the
 * summary and the checks, so divisor, units and case decisions are made in one place. The case
 * number steers the rest: Krag prints resistances and a camber recommendation, Konsole leaves the
 * resistances blank, and Attika replaces utilisations by an axis distance. The two columns are
 * separate tables side by side, so both must emit their rows in the same order.
 */
#include "printing/connector/ConnectorResults.h"

#include "settings/Identity.h"
#include "model/Connector.h"
#include "model/ConnectorName.h"
#include "model/FormulaSymbols.h"
#include "model/TextModules.h"
#include "printing/Html.h"
#include "printing/HtmlBlock.h"
#include "sections/Units.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace zeb::printing {
namespace {

namespace formula = interface::formula;
using interface::Connector;

// The design resistance of one welded bar of 10 mm diameter, N.
constexpr double barResistance = 37540.0;
// Magnitudes below this are no load.
constexpr double threshold = 1e-5;

// A number and its unit never part at a line end.
const char* const bar = "&oslash;10&nbsp;mm";

std::string utf8(const QString& text)
{
    return text.toStdString();
}

const interface::Units& units()
{
    return *interface::Units::instance();
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Takes a ratio, not a percentage: 0.873 becomes "87.3%".
QString percent(double utilisation)
{
    return fixed(100.0 * utilisation, 1) + QStringLiteral("%");
}

// The admissible axis distance in metres, the reciprocal of the distance
// capacity; NaN where the capacity gives none.
double spacingOf(double distanceCapacity)
{
    // The division may run on zero, since the infinity it gives fails the test below, as does a
    // NaN capacity. A capacity of 0.8 gives 1.25 m; one of 1e-13 would give 1e13 m, beyond the
    // limit, and so NaN.
    const double spacing = 1.0 / distanceCapacity;
    return distanceCapacity > 0.0 && spacing < 1e12 ? spacing : std::nan("");
}

// What the three Parts of the section share, computed once per call.
struct Values
{
    // Keeps a reference to the connector, which must therefore outlive this object.
    Values(const Connector& connector, int caseNumber);

    // Decides whether a component gets a row. Both columns ask it with the same value, so a
    // component is present in both or absent from both.
    bool shown(double component) const { return std::isfinite(component) && std::abs(component) >= threshold; }
    bool anyLoad() const;
    bool ribCheck() const { return std::isfinite(reinforcementForce) && std::abs(reinforcementForce) > threshold; }
    QString subscript(int direction) const;

    const Connector& connector;
    int caseNumber;
    std::array<double, 3> moments{};
    std::array<double, 3> forces{};
    double uMax;
    // The parapet's admissible axis distance in metres; NaN where its
    // distance capacity gives none.
    double maxSpacing;
    // Force in one welded bar, in the displayed force unit; near zero or not finite, the whole rib
    // check is left out.
    double reinforcementForce;
    bool parapet;
    bool camber;
    QString designForceUnit;
    QString designMomentUnit;
    QString resistanceForceUnit;
    QString resistanceMomentUnit;
};

Values::Values(const Connector& connector_, int caseNumber_)
    : connector(connector_)
    , caseNumber(caseNumber_)
    , uMax(std::max(connector_.capacity(Connector::ANCHOR_FORCE), connector_.capacity(Connector::ALL)))
    , maxSpacing(spacingOf(connector_.capacity(Connector::DISTANCE)))
    , reinforcementForce(connector_.extraData(Connector::REINFORCEMENT_FORCE))
    , parapet(caseNumber_ == ConnectorResults::Attika)
{
    const int multiplicity = connector.multiplicity();
    // Design values are shown per piece, except for the bracket. With multiplicity 2 a moment of
    // 12 is shown as 6; a multiplicity below 1, which includes the negative one of half-size
    // pieces, leaves the values undivided.
    const double divisor = caseNumber == ConnectorResults::Konsole || multiplicity < 1 ? 1.0 : double(multiplicity);
    for (int d = 0; d < 3; ++d) {
        moments[d] = connector.moment(Connector::Direction(d)) / divisor;
        forces[d] = connector.force(Connector::Direction(d)) / divisor;
    }

    const QString type = connector.info(Connector::TYPE);
    const QString version = connector.info(Connector::VERSION);
    // Only the line-load case can have the camber rows. Of the connectors of the shear type, just
    // versions 1 and 2 qualify; other types qualify whatever their version.
    camber = caseNumber == ConnectorResults::Krag
        && (type != interface::shearConnectorType() || version == interface::shearConnectorVersion1()
            || version == interface::shearConnectorVersion2());

    const interface::Units& unit = units();
    const QString perConnector = QStringLiteral("/") + interface::ConnectorName::getShortCut();
    // The bracket shows plain units and the other cases add "/" and the connector short cut. The
    // parapet differs once more below: its design values are per metre, while its right column
    // stays per connector.
    resistanceForceUnit = caseNumber == ConnectorResults::Konsole ? unit.force.name : unit.force.name + perConnector;
    resistanceMomentUnit = caseNumber == ConnectorResults::Konsole ? unit.moment.name : unit.moment.name + perConnector;
    designForceUnit = parapet ? unit.lineLoad.name : resistanceForceUnit;
    designMomentUnit = parapet ? unit.lineMoment.name : resistanceMomentUnit;
}

bool Values::anyLoad() const
{
    return std::any_of(moments.begin(), moments.end(), [this](double m) { return shown(m); })
        || std::any_of(forces.begin(), forces.end(), [this](double f) { return shown(f); });
}

// The comma joins the axis to the subscript already in the symbol, as in "Ed,y". Krag prints its
// symbols without an axis. The direction indexes a table of three, so it must be 0 to 2.
QString Values::subscript(int direction) const
{
    static const char* const axes[] = {"x", "y", "z"};
    return caseNumber == ConnectorResults::Krag ? QString() : QStringLiteral(",") + axes[direction];
}

// --- Row shapes --------------------------------------------------------------

std::string dataTableOpen()
{
    return htmlTableOpen(0, 0, "dataContent");
}

std::string summaryRow(const QString& label, const QString& value)
{
    return "<tr>" + htmlLabelValueCells(utf8(label), utf8(value), "dataBlockLeft", "dataBlockLeft", "40%", "40%", true)
        + "</tr>";
}

// Right-aligned left half against left-aligned right half: the equals signs of successive rows
// line up in the middle.
std::string equationRow(const QString& left, const QString& right)
{
    return "<tr>" + htmlAlignedCells(utf8(left), utf8(right), "right", "left", "50%") + "</tr>";
}

std::string spanRow(const QString& text)
{
    return "<tr>" + htmlSpanCell(utf8(text), 2, "dataBlockLeft") + "</tr>";
}

std::string spacerRow()
{
    return htmlEmptyRow(2);
}

std::string blankRow()
{
    return "<tr> </tr>";
}

// Wraps the rows in a table of their own inside one half-width cell, so the rows of one column do
// not share heights with those of the other.
std::string columnCell(const std::string& rows)
{
    return "<td class='dataBlockLeft' width='" + std::string("50%") + "'>" + dataTableOpen() + rows + htmlTableClose()
        + "</td>";
}

// "&#951; = " and the utilisation, or a spacer row for the parapet, outside
// a release build or for a utilisation that is not finite.
std::string utilisationRow(const Values& values, double utilisation)
{
    if (values.parapet || !app::releaseVersion() || !std::isfinite(utilisation))
        return spacerRow();
    return equationRow(QStringLiteral("&#951; = "), percent(utilisation));
}

// --- Sections ----------------------------------------------------------------

std::string heading()
{
    std::string html = htmlColoredBold(utf8(ConnectorResults::tr("Ergebnisse")), colorBrand());
    if (app::releaseVersion())
        html += htmlTableOpen(0, 0) + htmlRuleRow(1, colorBrand(), "45%") + htmlTableClose() + "<br/>";
    return html;
}

// Multiplicity 3 gives "3x " before the name, a negative one gives the half sign, and 0 or 1 gives
// no prefix. The prefix is added after escaping because it holds an HTML entity that escaping
// would turn into visible text.
QString designation(const Connector& connector)
{
    const int multiplicity = connector.multiplicity();
    const QString prefix = multiplicity >= 2 ? QString::number(multiplicity) + QStringLiteral("x ")
        : multiplicity < 0                   ? QStringLiteral("&frac12; ")
                                             : QString();
    return prefix + interface::ConnectorName::create(connector).toHtmlEscaped();
}

QString maxSpacingSymbol()
{
    return formula::lengthI.arg(QStringLiteral("max"), 0);
}

// The admissible axis distance in whole millimetres, as the page shows it.
QString axisDistance(double maxSpacing)
{
    const interface::BaseUnit& length = units().length;
    return maxSpacingSymbol() + QStringLiteral(" = ")
        + interface::withUnit(QString::number(std::lround(maxSpacing * length.fromSI)), length.name);
}

std::string summaryTable(const Values& values)
{
    std::string html = dataTableOpen();
    html += summaryRow(capitalised(ConnectorResults::tr("Erforderlicher %1", "Erforderlicher Ravelo")
                                       .arg(interface::ConnectorName::raveloWord(false, std::string()), 0)),
        designation(values.connector));
    // A parapet without a finite distance gets no second row at all; it does not fall back to the
    // utilisation.
    if (values.parapet) {
        if (std::isfinite(values.maxSpacing))
            html += summaryRow(ConnectorResults::tr("Maximaler Achsabstand"), axisDistance(values.maxSpacing));
    } else if (app::releaseVersion() && std::isfinite(values.uMax)) {
        html += summaryRow(ConnectorResults::tr("Auslastung"), QStringLiteral("&#951; = ") + percent(values.uMax));
    }
    return html + htmlTableClose() + "<br/>";
}

// The force belongs to a single bar, hence the bar's diameter after the slash in place of a
// connector short cut.
QString barForce(double force)
{
    return interface::withUnit(fixed(force, 2), units().force.name) + QStringLiteral("/") + bar;
}

// Writes the design values: title, moments, forces, then the rib check. Each row has its partner
// in rightColumn, so a row added, dropped or moved here needs the same change there.
std::string leftColumn(const Values& values)
{
    std::string rows = spanRow(interface::TextModules::labelled(ConnectorResults::tr("Nachweise des U-Profils")));
    for (int d = 0; d < 3; ++d) {
        if (values.shown(values.moments[d]))
            rows += equationRow(formula::designMoment.arg(values.subscript(d), 0) + QStringLiteral(" = "),
                interface::withUnit(fixed(values.moments[d], 2), values.designMomentUnit));
    }
    for (int d = 0; d < 3; ++d) {
        if (values.shown(values.forces[d]))
            rows += equationRow(formula::designForce.arg(values.subscript(d), 0) + QStringLiteral(" = "),
                interface::withUnit(fixed(values.forces[d], 2), values.designForceUnit));
    }
    // Fills the place of the missing component rows; rightColumn sets a spacer row beside this
    // text.
    if (!values.anyLoad())
        rows += spanRow(ConnectorResults::tr("Keine Belastung angegeben"));
    if (values.ribCheck()) {
        const QString heading = ConnectorResults::tr("Nachweis der angeschweißten Bewehrung (RV-Rippe)");
        rows += spanRow(interface::TextModules::labelled(heading));
        rows += equationRow(formula::appliedForce.arg(QStringLiteral("Ed"), 0) + QStringLiteral(" = "),
            barForce(values.reinforcementForce));
    }
    return columnCell(rows);
}

// A component's row in the right column: for the bracket a blank row; for
// the line-load case the resistance, the magnitude of the design value over
// its utilisation. The parapet's design values are per metre and its result
// is the axis distance, not a utilisation: beside them stands the action one
// connector takes at that distance. A blank row where no value is given.
struct Component
{
    // The members are references, unit among them into Values, so a Component may only be used
    // while that Values exists.
    const QString& resisting;
    const QString& design;
    double utilisation;
    const interface::BaseUnit& perMetre;
    const interface::BaseUnit& perConnector;
    const QString& unit;
};

std::string componentRow(const Values& values, const Component& component, int direction, double value)
{
    const QString subscript = values.subscript(direction);
    // For the line-load case a design value of 12 at utilisation 0.8 gives a resistance of 15.00,
    // and the sign is dropped. For the parapet 5 kN/m at 1.2 m spacing gives 6.00 kN per
    // connector, with the sign kept; the two factors convert to SI and back, since the spacing is
    // in metres.
    const double shown = values.parapet
        ? value * component.perMetre.toSI * values.maxSpacing * component.perConnector.fromSI
        : std::abs(value / component.utilisation);
    // A zero utilisation makes the quotient infinite and a missing spacing makes the product NaN;
    // both end here. The blank row still counts as the partner of the design value on the left.
    if (values.caseNumber == ConnectorResults::Konsole || !std::isfinite(shown))
        return blankRow();
    const QString symbol = values.parapet
        ? component.design.arg(subscript, 0) + QStringLiteral(" &middot; ") + maxSpacingSymbol()
        : component.resisting.arg(subscript, 0);
    return equationRow(symbol + QStringLiteral(" = "), interface::withUnit(fixed(shown, 2), component.unit));
}

// Mirrors leftColumn row by row: the overall utilisation stands beside the title, resistances
// beside the design values, and the anchor utilisation beside the rib heading.
std::string rightColumn(const Values& values)
{
    const Connector& connector = values.connector;
    const interface::Units& unit = units();
    const Component moment{formula::resistingMoment, formula::designMoment, connector.capacity(Connector::MOMENT),
        unit.lineMoment, unit.moment, values.resistanceMomentUnit};
    const Component force{formula::resistingForce, formula::designForce, connector.capacity(Connector::FORCE),
        unit.lineLoad, unit.force, values.resistanceForceUnit};
    std::string rows = utilisationRow(values, connector.capacity(Connector::ALL));
    for (int d = 0; d < 3; ++d) {
        if (values.shown(values.moments[d]))
            rows += componentRow(values, moment, d, values.moments[d]);
    }
    for (int d = 0; d < 3; ++d) {
        if (values.shown(values.forces[d]))
            rows += componentRow(values, force, d, values.forces[d]);
    }
    if (!values.anyLoad())
        rows += spacerRow();
    if (values.ribCheck()) {
        rows += utilisationRow(values, connector.capacity(Connector::ANCHOR_FORCE));
        // The constant is in newtons, so it is converted to the displayed unit first: with kN the
        // row reads 37.54.
        rows += equationRow(formula::appliedForce.arg(QStringLiteral("Rd"), 0) + QStringLiteral(" = "),
            barForce(barResistance * unit.force.fromSI));
    } else {
        rows += spacerRow();
    }
    return columnCell(rows);
}

// The bracket and the parapet are designed for at least the moment of a
// shear force across the insulation: M_y from F_z, M_z from F_y. Where a
// moment printed is that product, one line says why. Files of earlier
// versions hold six significant digits, so the product counts as equal
// within 1e-5 of the moment.
std::string leverRow(const Values& values)
{
    if (values.caseNumber == ConnectorResults::Krag)
        return {};
    const interface::Units& unit = units();
    // Factor from a printed force to a printed moment. With 80 mm, kN and kNm it is 0.08, so 10 kN
    // gives 0.8 kNm. The parapet needs the per-metre units because its forces and moments are
    // stored per metre.
    const double lever = values.connector.dimension(Connector::THICKNESS) * unit.length.toSI
        * (values.parapet ? unit.lineLoad.toSI * unit.lineMoment.fromSI : unit.force.toSI * unit.moment.fromSI);
    QStringList equations;
    for (const auto& [moment, force] : {std::pair{Connector::Y, Connector::Z}, std::pair{Connector::Z, Connector::Y}}) {
        const double m = values.moments[moment];
        const double f = values.forces[force];
        // The comparison keeps signs: with the factor 0.08, a moment of -0.8 matches a force of
        // -10 but not one of 10. Testing shown first keeps two zero values from counting as a
        // match. Both sides were divided by the same number in Values, so the multiplicity does
        // not disturb the result.
        if (values.shown(m) && values.shown(f) && std::abs(m - f * lever) <= 1e-5 * std::abs(m))
            equations << formula::designMoment.arg(values.subscript(moment), 0) + QStringLiteral("&nbsp;=&nbsp;")
                    + formula::designForce.arg(values.subscript(force), 0) + QStringLiteral("&nbsp;&middot;&nbsp;t");
    }
    if (equations.isEmpty())
        return {};
    // Equations and the thickness each stay on one line.
    const QString thickness = QStringLiteral("t&nbsp;=&nbsp;")
        + QString::number(values.connector.dimension(Connector::THICKNESS)) + QStringLiteral("&nbsp;")
        + unit.length.name;
    //: %1 is "t = 80 mm", %2 one or two equations such as "M_Ed,y = V_Ed,z · t".
    return spanRow(ConnectorResults::tr("Mindestmoment aus dem Hebelarm der Querkraft über die Dämmstoffdicke %1: %2")
                       .arg(thickness, 0)
                       .arg(equations.join(QStringLiteral(", ")), 0));
}

std::string reinforcementRows(const Values& values)
{
    const double area = values.connector.extraData(Connector::REINFORCEMENT_AREA);
    // Written as a negated "greater than", in line with ribCheck: an area at or below the
    // threshold prints no row.
    if (!std::isfinite(area) || !(std::abs(area) > threshold))
        return {};
    const interface::BaseUnit& unit = units().area;
    QString text = ConnectorResults::tr("Biegebewehrung in der Platte") + QStringLiteral(" ")
        + formula::reinforcementArea.arg(QString(), 0) + QStringLiteral(" = ")
        + interface::withUnit(fixed(area, unit.decimals), unit.name) + QStringLiteral("/")
        + interface::ConnectorName::getShortCut();
    if (values.parapet)
        text += QStringLiteral("  (2") + bar + QStringLiteral("/") + ConnectorResults::tr("Rippe") + QStringLiteral(")");
    return spanRow(text);
}

// Needs both the camber flag and a finite elevation; an elevation of zero is still printed. The
// value is given per metre of cantilever and is followed by the remark that explains it.
std::string camberRows(const Values& values)
{
    const double elevation = values.connector.extraData(Connector::ELEVATION);
    if (!values.camber || !std::isfinite(elevation))
        return {};
    const interface::BaseUnit& length = units().length;
    const QString value = formula::elevation + QStringLiteral(" = ")
        + interface::withUnit(fixed(elevation, length.decimals), length.name) + QStringLiteral("/m ")
        + ConnectorResults::tr("Auskragung");
    return spanRow(ConnectorResults::tr("Empfohlene zusätzliche Überhöhung am freien Rand") + QStringLiteral(" ") + value)
        + spanRow(interface::TextModules().recommendedElevationRemark) + spacerRow();
}

// The first row holds the two column cells; the later rows span both. Lever, reinforcement and
// camber parts may each be empty strings, so the table shrinks without leaving gaps for them.
std::string checkTable(const Values& values)
{
    return dataTableOpen() + "<tr>" + leftColumn(values) + rightColumn(values) + "</tr>" + leverRow(values) + spacerRow()
        + reinforcementRows(values) + camberRows(values) + htmlTableClose();
}

} // namespace

// The connector is dereferenced at once and must not be null; the reports make sure of it through
// isComplete. Heading, summary and checks go into a single block, so pagination keeps them
// together on one page.
void ConnectorResults::addResults(BlockList& blocks, const interface::Connector* connector, int caseNumber) const
{
    const Values values(*connector, caseNumber);
    auto block = std::make_shared<HtmlBlock>();
    block->stream() << heading() << summaryTable(values) << checkTable(values);
    blocks.push_back(block);
}

} // namespace zeb::printing
