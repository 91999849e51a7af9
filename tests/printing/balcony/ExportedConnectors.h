/*
 * Fills a connector list model from the calculated results of a balcony page. The page gives its
 * input and results as one list per quantity for each boundary, and the inner loop reads them at a
 * common index, so entry i of every list must describe the same interval. Each interval becomes
 * one appended record, and the model is told the total number of intervals at the end.
 */
#ifndef QUARIX_TESTS_PRINTING_BALCONY_EXPORTEDCONNECTORS_H
#define QUARIX_TESTS_PRINTING_BALCONY_EXPORTEDCONNECTORS_H

#include "design/BalconyPageFixture.h"
#include "design/ConnectorListModel.h"
#include "model/Connector.h"
#include "model/ConnectorName.h"

#include <QVariantList>

#include <cmath>

namespace quarix::test {

// The records that the connector list block exports after a calculation:
// one per interval in the page's order, connectors of the default type for
// the support (moment connector for a clamped, shear connector for a hinged
// interval) and insulation elements for the others.
inline void exportConnectors(const BalconyPage& page, zeb::interface::ConnectorListModel& model)
{
    const auto& results = page.results;
    // Runs on across the boundaries and is not reset: with two intervals on the first boundary,
    // the second boundary starts at label 2.
    int label = 0;
    for (int b = 0; b < page.intervals.numBoundaries(); ++b) {
        const QVariantList lengths = page.intervals.getLengths(b).toList();
        const QVariantList types = page.intervals.getTypes(b).toList();
        const QVariantList ribs = results.getRibNumbers(b).toList();
        const QVariantList capacities = results.getCapacities(b).toList();
        const QVariantList maxMoments = results.getMaxMomentsPerRib(b).toList();
        const QVariantList maxForces = results.getMaxForcesPerRib(b).toList();
        const QVariantList moments = results.getMoments(b).toList();
        const QVariantList forces = results.getForces(b).toList();
        const QVariantList outside = results.getReinforcement(b).toList();
        const QVariantList inside = results.getReinforcementInside(b).toList();
        // The label advances in the loop header, so an insulated interval that leaves by continue
        // still uses up its number.
        for (int i = 0; i < lengths.size(); ++i, ++label) {
            const QString type = types.at(i).toString();
            const bool clamped = type == QStringLiteral("MV");
            const int length = lengths.at(i).toInt();
            if (!clamped && type != QStringLiteral("V")) {
                const QString code = zeb::interface::ConnectorName::extraInsulationCode(
                    page.settings.fireProtection(), page.settings.thickness(), page.settings.height());
                zeb::interface::Connector insulation("ZEB", "J", code, page.settings);
                insulation.setPositionList({label});
                insulation.setBoundaryList({b});
                insulation.setDimension(zeb::interface::Connector::LENGTH, length);
                insulation.setSupport(zeb::interface::Connector::FREE);
                model.append(insulation);
                continue;
            }
            zeb::interface::Connector record("ZEB", clamped ? "D" : "H", "", page.settings);
            const int ribCount = ribs.at(i).toInt();
            const double metres = length / 1000.0;
            record.setPositionList({label});
            record.setBoundaryList({b});
            record.setDimension(zeb::interface::Connector::LENGTH, length);
            record.setRibs(ribCount);
            record.setMultiplicity(1);
            record.setSupport(clamped ? zeb::interface::Connector::FIXED : zeb::interface::Connector::HINGED);
            record.setCapacity(zeb::interface::Connector::ALL, capacities.at(i).toDouble());
            // The utilisation is the load over the interval's length divided by what all its ribs
            // resist together: 20000 on 1000 mm with 5 ribs of 5000 each gives 20000 * 1.0 / 25000
            // = 0.8. The sign is dropped, and the rib count must not be zero.
            record.setCapacity(zeb::interface::Connector::MOMENT,
                std::abs(moments.at(i).toDouble()) * metres / (maxMoments.at(i).toDouble() * ribCount));
            record.setCapacity(zeb::interface::Connector::FORCE,
                std::abs(forces.at(i).toDouble()) * metres / (maxForces.at(i).toDouble() * ribCount));
            // The load keeps its sign here and is scaled by 1000, so the 20000 of the example is
            // stored as 20. It is not multiplied by the length.
            record.setMoment(zeb::interface::Connector::Y, moments.at(i).toDouble() / 1000.0);
            record.setForce(zeb::interface::Connector::Z, forces.at(i).toDouble() / 1000.0);
            record.setExtraData(zeb::interface::Connector::REINFORCEMENT_AREA, outside.at(i).toDouble());
            record.setExtraData(zeb::interface::Connector::REINFORCEMENT_AREA_INSIDE, inside.at(i).toDouble());
            model.append(record);
        }
    }
    // After the loops the label equals the number of intervals, insulated ones included.
    model.setNumIntervals(label);
}

} // namespace quarix::test

#endif
