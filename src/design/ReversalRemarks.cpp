#include "design/ReversalRemarks.h"

#include "design/ConnectorChoice.h"
#include "design/ConnectorListModel.h"
#include "design/DesignLoads.h"
#include "design/DesignSituation.h"
#include "design/RibCheckLoad.h"
#include "model/Connector.h"
#include "model/ConnectorName.h"
#include "model/ConnectorSettings.h"
#include "model/FormulaSymbols.h"
#include "paramformat/NullStream.h"
#include "sections/Units.h"

#include <cmath>

namespace zeb::interface {
namespace {

// Values below half a hundredth print as 0.00 and take no side.
bool printsAsZero(double value)
{
    return std::abs(value) < 0.005;
}

bool reverses(double value, double otherEnd)
{
    return !printsAsZero(otherEnd) && !printsAsZero(value) && (value < 0.0) != (otherEnd < 0.0);
}

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

QString factorText(const QString& symbol, double factor)
{
    return formula::safetyFactor.arg(symbol, 0) + QStringLiteral("&nbsp;=&nbsp;") + twoDecimals(factor);
}

bool lifts(double force)
{
    return force > 0.0 && !printsAsZero(force);
}

bool pressesDown(double force)
{
    return force < 0.0 && !printsAsZero(force);
}

QString equals(const QString& symbol, const QString& value)
{
    return symbol + QStringLiteral("&nbsp;=&nbsp;") + value;
}

QString valueText(const QString& symbol, double value, const QString& unit)
{
    return equals(symbol.arg(QString()), twoDecimals(value)) + QStringLiteral("&nbsp;") + unit;
}

// The mark of the shear resistance and utilisation that a connector whose
// design shear force lifts the slab does not have.
const QString upliftMark = QStringLiteral("\u00b9");

bool showsNoShearResistance(const Connector& record)
{
    return ConnectorListModel::isDesignable(record) && lifts(record.force(Connector::Z));
}

// The type letter of the RVF connector, which takes twice the shear force.
const QString rvfType = QStringLiteral("J");

// The shear resistance of the record's connector as it stands (its ribs and
// variant, which the user may have changed since the design) on the ray of
// the other end of its force: the resistance the record holds, on the ray of
// its design values, scaled by the resistance of one rib on the other ray
// over that on its own. Signed as its action; 0 where there is none.
double otherForceResistance(const Connector& record)
{
    const Units& units = *Units::instance();
    const double resistance = std::abs(record.force(Connector::Z)) / record.capacity(Connector::FORCE);
    const double lever = record.dimension(Connector::THICKNESS) * units.length.toSI;
    const RibCheckLoad design(
        record.force(Connector::Z) * units.force.toSI, record.moment(Connector::Y) * units.moment.toSI, lever);
    const RibCheckLoad other(record.otherForce() * units.force.toSI, record.otherForceMoment() * units.moment.toSI,
        lever);
    const ConnectorChoice choice(record.dimension(Connector::RIBHEIGHT) * units.length.toSI,
        ConnectorSettings::twelve(record.dimension(Connector::THICKNESS)), mrbase::debug::nullStream);
    const bool rvf = record.info(Connector::TYPE) == rvfType;
    const double perRib = design.forcePerRib(choice, rvf, mrbase::debug::nullStream);
    const double scaled = resistance / perRib * other.forcePerRib(choice, rvf, mrbase::debug::nullStream);
    return std::isfinite(scaled) ? scaled : 0.0;
}

// The downward shear force of another situation of a connector whose design
// shear force lifts, with the resistance of its connector to it and its
// utilisation, each resistance signed as its action; empty where the force
// never presses down or the connector has no resistance to it.
QString downwardShear(const Connector& record)
{
    const double force = record.otherForce();
    if (!pressesDown(force))
        return QString();
    const double resistance = otherForceResistance(record);
    if (resistance <= 0.0)
        return QString();
    const QString& unit = Units::instance()->force.name;
    // A word joiner after the slash: the ratio never breaks in two.
    const QString ratio
        = formula::designForce.arg(QString()) + QStringLiteral("/\u2060") + formula::resistingForce.arg(QString());
    return ReversalRemarks::tr("Nr.&nbsp;%1: %2")
        .arg(QString::number(record.positionList().front() + 1),
            QStringList{valueText(formula::designForce, force, unit),
                valueText(formula::resistingForce, -resistance, unit), equals(ratio, twoDecimals(-force / resistance))}
                .join(QStringLiteral(", ")));
}

} // namespace

QString ReversalRemarks::situationText(const DesignSituation& situation, const VariableActions& carried)
{
    QStringList parts{factorText(QStringLiteral("G"), situation.permanentFactor())};
    if (carried.liveLoad) {
        parts << (situation.withLiveLoad
                ? tr("Verkehrslast mit %1").arg(factorText(QStringLiteral("Q"), situation.liveLoadFactor()))
                : tr("ohne Verkehrslast"));
    }
    if (carried.lineMoments) {
        parts << (situation.withLineMoments
                ? tr("Randmomente mit %1").arg(factorText(QStringLiteral("Q"), situation.lineMomentFactor()))
                : tr("ohne Randmomente"));
    }
    return parts.join(QStringLiteral(", "));
}

QString ReversalRemarks::noShearResistance(const Connector& record)
{
    return showsNoShearResistance(record) ? QStringLiteral("\u2013") + upliftMark : QString();
}

QStringList ReversalRemarks::of(const ConnectorListModel& model, const BalconyLoad* loads)
{
    const Units& units = *Units::instance();
    const VariableActions carried = loads ? variableActions(*loads) : VariableActions{};
    QStringList reversed;
    QStringList lifted;
    QStringList downward;
    bool marked = false;
    for (const int row : ConnectorListModel::connectorRows(model)) {
        const Connector& record = model.connector(row);
        const QString number = QString::number(record.positionList().front() + 1);
        QStringList ends;
        if (reverses(record.moment(Connector::Y), record.otherMoment())) {
            ends << valueText(formula::designMoment, record.otherMoment(), units.moment.name) + QStringLiteral(" (")
                    + situationText(DesignSituation::ofCode(record.otherMomentSituation()), carried)
                    + QStringLiteral(")");
        }
        if (reverses(record.force(Connector::Z), record.otherForce())) {
            ends << valueText(formula::designForce, record.otherForce(), units.force.name) + QStringLiteral(" (")
                    + situationText(DesignSituation::ofCode(record.otherForceSituation()), carried)
                    + QStringLiteral(")");
        }
        if (!ends.isEmpty())
            reversed << tr("Nr.&nbsp;%1: %2").arg(number, ends.join(QStringLiteral(", ")));
        if (lifts(record.force(Connector::Z)) || lifts(record.otherForce()))
            lifted << number;
        if (showsNoShearResistance(record)) {
            marked = true;
            const QString shear = downwardShear(record);
            if (!shear.isEmpty())
                downward << shear;
        }
    }
    QStringList paragraphs;
    if (!reversed.isEmpty()) {
        paragraphs << tr("In einer anderen Bemessungssituation haben diese Schnittkräfte das andere Vorzeichen: %1.")
                          .arg(reversed.join(QStringLiteral("; ")));
    }
    if (!lifted.isEmpty()) {
        QString uplift = tr("Bei Nr.&nbsp;%1 hebt eine Querkraft (%2 > 0) die Platte an. Für abhebende Querkräfte geben die "
                            "Daten der %3 keinen Widerstand an; ihre Aufnahme ist von der Tragwerksplanung nachzuweisen.")
                             .arg(lifted.join(QStringLiteral(", ")), formula::designForce.arg(QString()),
                                 ConnectorName::raveloWord(true, std::string()));
        if (!downward.isEmpty()) {
            uplift += QLatin1Char(' ')
                + tr("In einer anderen Bemessungssituation wirkt die Querkraft nach unten: %1.")
                      .arg(downward.join(QStringLiteral("; ")));
        }
        paragraphs << (marked ? upliftMark + QLatin1Char(' ') + uplift : uplift);
    }
    return paragraphs;
}

} // namespace zeb::interface
