#include "printing/connector/ConnectorResults.h"

#include "app/settings/Identity.h"
#include "model/Connector.h"
#include "model/ConnectorName.h"
#include "model/FormulaSymbols.h"
#include "model/TextModules.h"
#include "printing/Html.h"
#include "printing/HtmlBlock.h"
#include "projectfile/sections/Units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace zeb::printing {
namespace {

namespace formula = interface::formula;
using interface::Connector;

// The design resistance of one welded bar of 10 mm diameter, N.
constexpr double barResistance = 37540.0;
// Magnitudes below this are no load.
constexpr double threshold = 1e-5;

const char* const bar = "&oslash;10mm";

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

QString percent(double utilisation)
{
    return fixed(100.0 * utilisation, 1) + QStringLiteral("%");
}

// What the three Parts of the section share, computed once per call.
struct Values
{
    Values(const Connector& connector, int caseNumber);

    bool shown(double component) const { return std::isfinite(component) && std::abs(component) >= threshold; }
    bool anyLoad() const;
    bool ribCheck() const { return std::isfinite(reinforcementForce) && std::abs(reinforcementForce) > threshold; }
    QString subscript(int direction) const;

    const Connector& connector;
    int caseNumber;
    std::array<double, 3> moments{};
    std::array<double, 3> forces{};
    double uMax;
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
    , reinforcementForce(connector_.extraData(Connector::REINFORCEMENT_FORCE))
    , parapet(caseNumber_ == ConnectorResults::Attika)
{
    const int multiplicity = connector.multiplicity();
    const double divisor = caseNumber == ConnectorResults::Konsole || multiplicity < 1 ? 1.0 : double(multiplicity);
    for (int d = 0; d < 3; ++d) {
        moments[d] = connector.moment(Connector::Direction(d)) / divisor;
        forces[d] = connector.force(Connector::Direction(d)) / divisor;
    }

    const QString type = connector.info(Connector::TYPE);
    const QString version = connector.info(Connector::VERSION);
    camber = caseNumber == ConnectorResults::Krag
        && (type != interface::shearConnectorType() || version == interface::shearConnectorVersion1()
            || version == interface::shearConnectorVersion2());

    const interface::Units& unit = units();
    const QString perConnector = QStringLiteral("/") + interface::ConnectorName::getShortCut();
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

QString designation(const Connector& connector)
{
    const int multiplicity = connector.multiplicity();
    const QString prefix = multiplicity >= 2 ? QString::number(multiplicity) + QStringLiteral("x ")
        : multiplicity < 0                   ? QStringLiteral("&frac12; ")
                                             : QString();
    return prefix + interface::ConnectorName::create(connector).toHtmlEscaped();
}

// The admissible axis distance in whole millimetres, the reciprocal of the
// distance capacity as the page shows it; empty when the capacity gives none.
QString axisDistance(double distanceCapacity)
{
    const interface::BaseUnit& length = units().length;
    const double distance = length.fromSI / distanceCapacity;
    if (!(distanceCapacity > 0.0) || !(distance < 1e15))
        return {};
    return formula::lengthI.arg(QStringLiteral("max"), 0) + QStringLiteral(" = ")
        + QString::number(std::lround(distance)) + QStringLiteral(" ") + length.name;
}

std::string summaryTable(const Values& values)
{
    std::string html = dataTableOpen();
    html += summaryRow(capitalised(ConnectorResults::tr("Erforderlicher %1", "Erforderlicher Ravelo")
                                       .arg(interface::ConnectorName::raveloWord(false, std::string()), 0)),
        designation(values.connector));
    if (values.parapet) {
        const QString distance = axisDistance(values.connector.capacity(Connector::DISTANCE));
        if (!distance.isEmpty())
            html += summaryRow(ConnectorResults::tr("Maximaler Achsabstand"), distance);
    } else if (app::releaseVersion() && std::isfinite(values.uMax)) {
        html += summaryRow(ConnectorResults::tr("Auslastung"), QStringLiteral("&#951; = ") + percent(values.uMax));
    }
    return html + htmlTableClose() + "<br/>";
}

QString barForce(double force)
{
    return fixed(force, 2) + QStringLiteral(" ") + units().force.name + QStringLiteral("/") + bar;
}

std::string leftColumn(const Values& values)
{
    std::string rows = spanRow(ConnectorResults::tr("Nachweise des U-Profils") + QStringLiteral(":"));
    for (int d = 0; d < 3; ++d) {
        if (values.shown(values.moments[d]))
            rows += equationRow(formula::designMoment.arg(values.subscript(d), 0) + QStringLiteral(" = "),
                fixed(values.moments[d], 2) + QStringLiteral(" ") + values.designMomentUnit);
    }
    for (int d = 0; d < 3; ++d) {
        if (values.shown(values.forces[d]))
            rows += equationRow(formula::designForce.arg(values.subscript(d), 0) + QStringLiteral(" = "),
                fixed(values.forces[d], 2) + QStringLiteral(" ") + values.designForceUnit);
    }
    if (!values.anyLoad())
        rows += spanRow(ConnectorResults::tr("Keine Belastung angegeben"));
    if (values.ribCheck()) {
        rows += spanRow(ConnectorResults::tr("Nachweis der angeschweißten Bewehrung (RV-Rippe)") + QStringLiteral(":"));
        rows += equationRow(formula::appliedForce.arg(QStringLiteral("Ed"), 0) + QStringLiteral(" = "),
            barForce(values.reinforcementForce));
    }
    return columnCell(rows);
}

// The resistance beside a shown component: a blank row for the bracket and
// where the utilisation gives none.
std::string resistanceRow(const Values& values, const QString& symbol, int direction, double value,
    double utilisation, const QString& unit)
{
    const double resistance = value / utilisation;
    if (values.caseNumber == ConnectorResults::Konsole || !std::isfinite(resistance))
        return blankRow();
    return equationRow(symbol.arg(values.subscript(direction), 0) + QStringLiteral(" = "),
        fixed(resistance, 2) + QStringLiteral(" ") + unit);
}

std::string rightColumn(const Values& values)
{
    const Connector& connector = values.connector;
    std::string rows = utilisationRow(values, connector.capacity(Connector::ALL));
    for (int d = 0; d < 3; ++d) {
        if (values.shown(values.moments[d]))
            rows += resistanceRow(values, formula::resistingMoment, d, values.moments[d],
                connector.capacity(Connector::MOMENT), values.resistanceMomentUnit);
    }
    for (int d = 0; d < 3; ++d) {
        if (values.shown(values.forces[d]))
            rows += resistanceRow(values, formula::resistingForce, d, values.forces[d],
                connector.capacity(Connector::FORCE), values.resistanceForceUnit);
    }
    if (!values.anyLoad())
        rows += spacerRow();
    if (values.ribCheck()) {
        rows += utilisationRow(values, connector.capacity(Connector::ANCHOR_FORCE));
        rows += equationRow(formula::appliedForce.arg(QStringLiteral("Rd"), 0) + QStringLiteral(" = "),
            barForce(barResistance * units().force.fromSI));
    } else {
        rows += spacerRow();
    }
    return columnCell(rows);
}

std::string reinforcementRows(const Values& values)
{
    const double area = values.connector.extraData(Connector::REINFORCEMENT_AREA);
    if (!std::isfinite(area) || !(std::abs(area) > threshold))
        return {};
    const interface::BaseUnit& unit = units().area;
    QString text = ConnectorResults::tr("Biegebewehrung in der Platte") + QStringLiteral(" ")
        + formula::reinforcementArea.arg(QString(), 0) + QStringLiteral(" = ") + fixed(area, unit.decimals)
        + QStringLiteral(" ") + unit.name + QStringLiteral("/") + interface::ConnectorName::getShortCut();
    if (values.parapet)
        text += QStringLiteral("  (2") + bar + QStringLiteral("/") + ConnectorResults::tr("Rippe") + QStringLiteral(")");
    return spanRow(text);
}

std::string camberRows(const Values& values)
{
    const double elevation = values.connector.extraData(Connector::ELEVATION);
    if (!values.camber || !std::isfinite(elevation))
        return {};
    const interface::BaseUnit& length = units().length;
    const QString value = formula::elevation + QStringLiteral(" = ") + fixed(elevation, length.decimals)
        + QStringLiteral(" ") + length.name + QStringLiteral("/m ") + ConnectorResults::tr("Auskragung");
    return spanRow(ConnectorResults::tr("Empfohlene zusätzliche Überhöhung am freien Rand") + QStringLiteral(" ") + value)
        + spanRow(interface::TextModules().recommendedElevationRemark) + spacerRow();
}

std::string checkTable(const Values& values)
{
    return dataTableOpen() + "<tr>" + leftColumn(values) + rightColumn(values) + "</tr>" + spacerRow()
        + reinforcementRows(values) + camberRows(values) + htmlTableClose();
}

} // namespace

void ConnectorResults::addResults(BlockList& blocks, const interface::Connector* connector, int caseNumber) const
{
    const Values values(*connector, caseNumber);
    auto block = std::make_shared<HtmlBlock>();
    block->stream() << heading() << summaryTable(values) << checkTable(values);
    blocks.push_back(block);
}

} // namespace zeb::printing
