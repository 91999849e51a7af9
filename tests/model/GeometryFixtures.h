#ifndef QUARIX_TESTS_MODEL_GEOMETRYFIXTURES_H
#define QUARIX_TESTS_MODEL_GEOMETRYFIXTURES_H

#include "model/LShapedGeometry.h"
#include "model/RectangularGeometry.h"

#include <gtest/gtest.h>

#include <QVariantList>

#include <memory>

namespace zeb::interface::testing {

// The rectangular balcony page's rectangle: L1 3000, W1 1500, left overhang 200 on,
// right overhang 700 stored but off, front overhang 300 on; columns as the
// page allows them (corners 2 and 3, boundaries 1 to 3).
inline std::unique_ptr<RectangularGeometry> rectangular()
{
    auto geometry = std::make_unique<RectangularGeometry>();
    geometry->setBalconyType(BalconyType::RECTANGULAR);
    geometry->setLength1(3000);
    geometry->setWidth1(1500);
    geometry->setExtLeft(200);
    geometry->setWithExtLeft(true);
    geometry->setExtRight(700);
    geometry->setExtTop(300);
    geometry->setWithExtTop(true);
    geometry->replacePossibleCornerColumns({false, false, true, true});
    geometry->replacePossibleBoundaryColumns({false, true, true, true});
    geometry->replaceBoundaryMap({3, 2, 1, 0});
    return geometry;
}

// The outer-corner page's L: L1 2000, L2 3000, W1 1500, W2 2500, right
// overhang 400 and bottom overhang 300 on; corners 3 to 5 and boundaries 2 to
// 5 may carry columns.
inline std::unique_ptr<LShapedGeometry> outerCorner()
{
    auto geometry = std::make_unique<LShapedGeometry>();
    geometry->setBalconyType(BalconyType::LSHAPE);
    geometry->setLength1(2000);
    geometry->setLength2(3000);
    geometry->setWidth1(1500);
    geometry->setWidth2(2500);
    geometry->setExtRight(400);
    geometry->setWithExtRight(true);
    geometry->setExtBottom(300);
    geometry->setWithExtBottom(true);
    geometry->replacePossibleCornerColumns({false, false, false, true, true, true});
    geometry->replacePossibleBoundaryColumns({false, false, true, true, true, true});
    geometry->replaceBoundaryMap({5, 4, 3, 2, 1, 0});
    return geometry;
}

// A click at (x, y) in view coordinates with the drawn column size width.
struct Hit
{
    double x;
    double y;
    double width;
    int expected;
};

template <std::size_t N>
void expectCornerHits(const BalconyGeometry& geometry, const Hit (&hits)[N])
{
    for (const Hit& hit : hits)
        EXPECT_EQ(geometry.whichCorner(QVariantList{hit.x, hit.y}, hit.width), hit.expected) << hit.x << ", " << hit.y;
}

template <std::size_t N>
void expectBoundaryHits(const BalconyGeometry& geometry, const Hit (&hits)[N])
{
    for (const Hit& hit : hits)
        EXPECT_EQ(geometry.whichBoundary(QVariantList{hit.x, hit.y}, hit.width), hit.expected) << hit.x << ", " << hit.y;
}

} // namespace zeb::interface::testing

#endif
