#include "design/ReversalRemarks.h"

#include "design/ConnectorListModel.h"
#include "design/DesignSituation.h"
#include "model/Connector.h"
#include "model/ConnectorName.h"
#include "model/FormulaSymbols.h"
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

QString valueText(const QString& symbol, double value, const QString& unit)
{
    return symbol.arg(QString()) + QStringLiteral("&nbsp;=&nbsp;") + twoDecimals(value) + QStringLiteral("&nbsp;")
        + unit;
}

} // namespace

QString ReversalRemarks::situationText(const DesignSituation& situation)
{
    const QString live = factorText(QStringLiteral("Q"), situation.liveLoadFactor());
    const QString moments = factorText(QStringLiteral("Q"), situation.lineMomentFactor());
    return factorText(QStringLiteral("G"), situation.permanentFactor()) + QStringLiteral(", ")
        + (situation.withLiveLoad ? tr("Verkehrslast mit %1").arg(live) : tr("ohne Verkehrslast"))
        + QStringLiteral(", ")
        + (situation.withLineMoments ? tr("Randmomente mit %1").arg(moments) : tr("ohne Randmomente"));
}

QStringList ReversalRemarks::of(const ConnectorListModel& model)
{
    const Units& units = *Units::instance();
    QStringList reversed;
    QStringList lifted;
    for (const int row : ConnectorListModel::connectorRows(model)) {
        const Connector& record = model.connector(row);
        const QString number = QString::number(record.positionList().front() + 1);
        QStringList ends;
        if (reverses(record.moment(Connector::Y), record.otherMoment())) {
            ends << valueText(formula::designMoment, record.otherMoment(), units.moment.name) + QStringLiteral(" (")
                    + situationText(DesignSituation::ofCode(record.otherMomentSituation())) + QStringLiteral(")");
        }
        if (reverses(record.force(Connector::Z), record.otherForce())) {
            ends << valueText(formula::designForce, record.otherForce(), units.force.name) + QStringLiteral(" (")
                    + situationText(DesignSituation::ofCode(record.otherForceSituation())) + QStringLiteral(")");
        }
        if (!ends.isEmpty())
            reversed << tr("Nr. %1: %2").arg(number, ends.join(QStringLiteral(", ")));
        const double force = record.force(Connector::Z);
        if ((force > 0.0 && !printsAsZero(force)) || (record.otherForce() > 0.0 && !printsAsZero(record.otherForce())))
            lifted << number;
    }
    QStringList paragraphs;
    if (!reversed.isEmpty()) {
        paragraphs << tr("In einer anderen Bemessungssituation haben diese Schnittkräfte das andere Vorzeichen: %1.")
                          .arg(reversed.join(QStringLiteral("; ")));
    }
    if (!lifted.isEmpty()) {
        paragraphs << tr("Bei Nr. %1 hebt eine Querkraft (%2 > 0) die Platte an. Für abhebende Querkräfte geben die "
                         "Daten der %3 keinen Widerstand an; ihre Aufnahme ist von der Tragwerksplanung nachzuweisen.")
                          .arg(lifted.join(QStringLiteral(", ")), formula::designForce.arg(QString()),
                              ConnectorName::raveloWord(true, "n"));
    }
    return paragraphs;
}

} // namespace zeb::interface
