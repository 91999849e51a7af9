#include "analysis/MeshEstimate.h"
#include "analysis/PlateModel.h"
#include "analysis/SlabFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zeb::fem {
namespace {

// The estimate bounds the cells the grid builds from above, and not by much
// (an L-shape's bounding box holds at most about twice its cells), so the cap
// refuses no mesh far below it.
TEST(MeshEstimate, BoundsTheBuiltCellsClosely)
{
    AnalysisInput withOverhangs = test::rectangularSlab(3.0, 1.5, 0.15);
    withOverhangs.extLeft = 0.4;
    withOverhangs.extRight = 0.05;
    withOverhangs.extTop = 0.3;
    withOverhangs.intervalLengths[0] = {1.0, 0.01, 0.99, 1.0};
    AnalysisInput lShaped = test::lShapedSlab(1.5, 3.0, 1.5, 2.0, 0.15);
    lShaped.extRight = 0.3;
    lShaped.extBottom = 0.2;
    lShaped.intervalLengths[1] = {1.0, 1.0, 1.0};
    const AnalysisInput slabs[] = {test::rectangularSlab(2.0, 1.0, 0.25), test::rectangularSlab(6.0, 1.5, 0.1),
        withOverhangs, test::lShapedSlab(1.0, 2.0, 1.0, 1.5, 0.2), lShaped};
    for (const AnalysisInput& slab : slabs) {
        std::ostringstream log;
        const PlateModel model(slab, log);
        const double built = static_cast<double>(model.grid().numElements());
        EXPECT_GE(estimatedCells(slab), built) << slab.length1 << " x " << slab.width1;
        EXPECT_LE(estimatedCells(slab), 2.5 * built + 10.0) << slab.length1 << " x " << slab.width1;
    }
}

} // namespace
} // namespace zeb::fem
