#ifndef QUARIX_TESTS_DESIGN_BALCONYPAGEFIXTURE_H
#define QUARIX_TESTS_DESIGN_BALCONYPAGEFIXTURE_H

#include "design/Calculator.h"
#include "design/ConnectorResultsContainer.h"
#include "model/BalconyLoad.h"
#include "model/BalconyType.h"
#include "model/CalculationParameters.h"
#include "model/ConnectorBoundaries.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/LShapedGeometry.h"
#include "model/Material.h"
#include "model/RectangularGeometry.h"
#include "model/SupportReactions.h"
#include "model/VariantConverters.h"

#include <QVariantList>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quarix::test {

using zeb::interface::BalconyGeometry;
using zeb::interface::BoundaryType;

enum class PageKind { Rectangular, Loggia, InnerCorner, OuterCorner };

inline std::string nameOf(PageKind kind)
{
    switch (kind) {
    case PageKind::Rectangular:
        return "Rectangular";
    case PageKind::Loggia:
        return "Loggia";
    case PageKind::InnerCorner:
        return "InnerCorner";
    case PageKind::OuterCorner:
        return "OuterCorner";
    }
    return "Unknown";
}

// The data objects of one balcony page as the page creates them, with its
// default inputs: a 200 mm slab of C20/25 and B 500, connected plate to
// plate, connectors in front of the 80 mm insulation with 150 mm ribs, the
// default loads (2500 kg/m^3, 1 kN/m^2 floor build-up, 3 kN/m^2 live load)
// and the default stiffnesses. Every connector boundary is laid out with
// clamped or hinged intervals over its whole length:
// - Rectangular: 2000 x 1000, boundary 0 with two clamped 1000 mm intervals;
// - Loggia: 2000 x 1000, boundary 0 as above, boundaries 1 and 3 with one
//   hinged 1000 mm interval each;
// - InnerCorner: 1000 x 1000, boundaries 0 and 1 with two clamped 500 mm
//   intervals each;
// - OuterCorner: L-shape with lengths 1000 and 2000 and widths 1000 and
//   2000, boundaries 0 and 1 with two clamped 1000 mm intervals each.
// Each geometry offers the column places and numbers its boundaries as its
// page does, with every overhang switched off and no column placed.
struct BalconyPage
{
    explicit BalconyPage(PageKind kind) : kind(kind)
    {
        parameters.setUseDefaultStiffnesses(false);
        parameters.setSpringStiffness(250000.0);
        parameters.setRotationStiffness(10000.0);
        parameters.setColumnStiffness(400000.0);
        material.setConcreteType(QStringLiteral("C20/25"));
        material.setEModulConcrete(30000.0);
        material.setYieldStressConcrete(13.33);
        material.setAvgTensileStrengthConcrete(2.2);
        material.setSteelType(QStringLiteral("B 500"));
        material.setYieldStressSteel(435.0);
        load.setDeadWeight(2500.0);
        load.writeCoverWeight(1.0);
        load.writeLiveLoad(3.0);
        settings.setOutside(true);
        settings.setThickness(80);
        settings.setHeight(200);
        settings.setProfileDist(150);
        settings.setProfileDistAlt(130);
        for (BalconyGeometry* slab : std::vector<BalconyGeometry*>{&rectangle, &lShape}) {
            slab->setThicknessIn(200);
            slab->setThicknessOut(200);
            slab->setThicknessPlate(200);
            slab->setConnType(QStringLiteral("PP"));
            slab->setSuppWidth(200);
        }
        layOut();
    }

    // Replaces the intervals of boundary b (mm) and sizes both results
    // containers for them, as the results component does before a run.
    void setIntervals(unsigned b, const std::vector<double>& lengths, BoundaryType type, double ribHeight = 150.0)
    {
        const std::size_t n = lengths.size();
        intervals.setLengths(b, zeb::interface::doublesToVariant(lengths));
        intervals.setTypes(b, zeb::interface::boundaryTypesToVariant(std::vector<BoundaryType>(n, type)));
        intervals.setAlts(b, zeb::interface::boolsToVariant(std::vector<bool>(n, false)));
        intervals.setRibHeights(b, zeb::interface::doublesToVariant(std::vector<double>(n, ribHeight)));
        for (zeb::interface::ConnectorResultsContainer* container : {&results, &resultsRVF}) {
            container->setRibNumbers(b, zeb::interface::intsToVariant(std::vector<int>(n, 0)));
            container->setCapacities(b, zeb::interface::doublesToVariant(std::vector<double>(n, 0.0)));
        }
    }

    int run(zeb::interface::Calculator& calculator)
    {
        if (kind == PageKind::OuterCorner) {
            calculator.setGeometricBoundaries(6);
            return calculator.runLShaped(&parameters, &lShape, &material, &load, &settings, &intervals, &reactions,
                &results, &resultsRVF);
        }
        calculator.setGeometricBoundaries(4);
        return calculator.runRectangular(&parameters, &rectangle, &material, &load, &settings, &intervals,
            &reactions, &results, &resultsRVF);
    }

    // Plan area of the slab (m^2), overhangs included.
    double area() const
    {
        const double mm2 = 1e-6;
        if (kind == PageKind::OuterCorner)
            return (lShape.length1() + lShape.length2()) * lShape.width1() * mm2
                   + lShape.length1() * lShape.width2() * mm2;
        return rectangle.totalLength() * rectangle.totalWidth() * mm2;
    }

    // The factored load on the slab (N): its own weight and the surface
    // loads over its area.
    double designLoad() const
    {
        const double selfWeight = 1.35 * 2500.0 * 9.80665 * 0.2;
        const double surface = 1.35 * 1000.0 + 1.5 * 3000.0;
        return (selfWeight + surface) * area();
    }

    PageKind kind;
    zeb::interface::CalculationParameters parameters;
    zeb::interface::RectangularGeometry rectangle;
    zeb::interface::LShapedGeometry lShape;
    zeb::interface::Material material;
    zeb::interface::BalconyLoad load;
    zeb::interface::ConnectorSettings settings;
    zeb::interface::ConnectorIntervalsContainer intervals;
    zeb::interface::SupportReactions reactions;
    zeb::interface::ConnectorResultsContainer results;
    zeb::interface::ConnectorResultsContainer resultsRVF;

private:
    // The containers hold the boundaries of the page's table of boundaries
    // with connectors, as the page sizes them.
    void size(int balconyType, int boundaries, const QVariantList& loaded)
    {
        const int connectorBoundaries = zeb::interface::ConnectorBoundaries::containerCount(balconyType);
        intervals.setNumBoundaries(connectorBoundaries);
        reactions.setNumBoundaries(connectorBoundaries);
        results.setNumBoundaries(connectorBoundaries);
        resultsRVF.setNumBoundaries(connectorBoundaries);
        resultsRVF.setIsRVF(true);
        load.setNumBoundaries(boundaries);
        load.setLoadedBoundary(loaded);
    }

    void layOut()
    {
        switch (kind) {
        case PageKind::Rectangular:
            rectangle.setBalconyType(zeb::interface::BalconyType::RECTANGULAR);
            offerColumns(rectangle, {false, false, true, true}, {false, true, true, true});
            setSlab(2000, 1000);
            size(zeb::interface::BalconyType::RECTANGULAR, 4, {false, true, true, true});
            setIntervals(0, {1000.0, 1000.0}, BoundaryType::MV);
            break;
        case PageKind::Loggia:
            rectangle.setBalconyType(zeb::interface::BalconyType::LOGGIA);
            offerColumns(rectangle, {false, false, false, false}, {false, false, true, false});
            setSlab(2000, 1000);
            size(zeb::interface::BalconyType::LOGGIA, 4, {false, false, true, false});
            setIntervals(0, {1000.0, 1000.0}, BoundaryType::MV);
            setIntervals(1, {1000.0}, BoundaryType::V);
            setIntervals(3, {1000.0}, BoundaryType::V);
            break;
        case PageKind::InnerCorner:
            rectangle.setBalconyType(zeb::interface::BalconyType::INNERCORNER);
            offerColumns(rectangle, {false, false, false, true}, {false, false, true, true});
            setSlab(1000, 1000);
            size(zeb::interface::BalconyType::INNERCORNER, 4, {false, false, true, true});
            setIntervals(0, {500.0, 500.0}, BoundaryType::MV);
            setIntervals(1, {500.0, 500.0}, BoundaryType::MV);
            break;
        case PageKind::OuterCorner:
            lShape.setBalconyType(zeb::interface::BalconyType::LSHAPE);
            offerColumns(lShape, {false, false, false, true, true, true}, {false, false, true, true, true, true});
            lShape.setLength1(1000);
            lShape.setLength2(2000);
            lShape.setWidth1(1000);
            lShape.setWidth2(2000);
            size(zeb::interface::BalconyType::LSHAPE, 6, {false, false, true, true, true, true});
            setIntervals(0, {1000.0, 1000.0}, BoundaryType::MV);
            setIntervals(1, {1000.0, 1000.0}, BoundaryType::MV);
            break;
        }
    }

    // The places where the page lets columns stand; the user-visible
    // boundary labels count the boundaries in reverse.
    static void offerColumns(BalconyGeometry& slab, std::vector<bool> corners, std::vector<bool> boundaries)
    {
        std::vector<int> map(corners.size());
        for (std::size_t k = 0; k < map.size(); ++k)
            map[k] = static_cast<int>(map.size() - 1 - k);
        slab.replaceBoundaryMap(map);
        slab.replacePossibleCornerColumns(std::move(corners));
        slab.replacePossibleBoundaryColumns(std::move(boundaries));
    }

    void setSlab(int length, int width)
    {
        rectangle.setLength1(length);
        rectangle.setWidth1(width);
    }
};

} // namespace quarix::test

#endif
