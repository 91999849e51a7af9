/*
 * Turns the analysis input into the slab's geometry, material, column points and edge loads, all
 * before any degree of freedom is numbered. The mesh comes first, because the hybrid grid, the
 * column points and the edge loads are all derived from it. Input that does not fit is refused by
 * an exception during construction, so a finished model has every part. Afterwards edgeLoadsOf can
 * be called again for other load lists on the same mesh.
 */
#include "analysis/PlateModel.h"

#include "analysis/AnalysisLog.h"
#include "analysis/LShapedGrid.h"
#include "analysis/RectangularGrid.h"

#include <stdexcept>
#include <string>

namespace zeb::fem {
namespace {

using vomra2mr::karvel::plate::LinearThickness;
using vomra2mr::karvel::plate::ThicknessFunction;

// A column list is either empty or holds one entry per boundary.
void checkColumnList(const char* name, std::size_t size, unsigned int numBoundaries)
{
    // With 4 boundaries a list of 0 or 4 entries passes and one of 3 throws.
    if (size != 0 && size != numBoundaries) {
        throw std::runtime_error(std::string("Wrong size of ") + name + " columns container: " + std::to_string(size));
    }
}

} // namespace

// Members are initialised in the order the class declares them, so grid_ must stay declared before
// the members whose initialisers read it.
PlateModel::PlateModel(const AnalysisInput& input, std::ostream& log)
    : grid_(makeGrid(input, log))
    , hybridGrid_(std::make_shared<const HybridGrid>(grid_->proxy(), 1.0))
    , material_(makeMaterial(input, log))
    , columnPoints_(makeColumnPoints(input))
    , edgeLoads_(edgeLoadsOf(input.lineLoads, input.lineMoments))
{
}

std::unique_ptr<Grid> PlateModel::makeGrid(const AnalysisInput& input, std::ostream& log)
{
    std::unique_ptr<Grid> grid;
    if (input.numBoundaries == 6) {
        // The two interval lists go in as 1 then 0 here, but as 0 then 1 for the rectangle below.
        grid = std::make_unique<LShapedGrid>(input.length1, input.length2, input.width1, input.width2,
            input.extRight, input.extBottom, input.meshSize, input.intervalLengths[1], input.intervalLengths[0], log);
    } else if (input.numBoundaries == 4) {
        grid = std::make_unique<RectangularGrid>(input.length1, input.width1, input.extLeft, input.extRight,
            input.extTop, input.meshSize, input.intervalLengths[0], input.intervalLengths[1], log);
    } else {
        throw std::runtime_error("Cannot work with " + std::to_string(input.numBoundaries) + " boundaries");
    }
    logLine(log) << "# Generated " << grid->numElements() << " elements " << std::endl;
    grid->print(log);
    return grid;
}

vomra2mr::karvel::plate::Material PlateModel::makeMaterial(const AnalysisInput& input, std::ostream& log)
{
    logLine(log) << "# Generate thickness function thickIn=" << input.thickIn << ", thickOut=" << input.thickOut
                 << ", width1=" << input.width1 << std::endl;
    auto thickness = std::make_shared<const ThicknessFunction>(
        LinearThickness{input.thickIn, input.thickOut, input.width1});
    return vomra2mr::karvel::plate::makeMaterial(std::move(thickness), input.youngsModulus, input.nu, input.density);
}

std::vector<ElementPoint> PlateModel::makeColumnPoints(const AnalysisInput& input) const
{
    checkColumnList("corner", input.cornerColumns.size(), input.numBoundaries);
    std::vector<ElementPoint> points;
    // An empty list skips the loop, which leaves the slab without corner columns.
    for (std::size_t corner = 0; corner < input.cornerColumns.size(); ++corner) {
        if (input.cornerColumns[corner]) {
            points.push_back(grid_->cornerPoint(static_cast<unsigned int>(corner)));
        }
    }
    checkColumnList("boundary", input.boundaryColumns.size(), input.numBoundaries);
    for (std::size_t b = 0; b < input.boundaryColumns.size(); ++b) {
        for (const double s : input.boundaryColumns[b]) {
            points.push_back(grid_->boundaryPoint(static_cast<unsigned int>(b), s));
        }
    }
    return points;
}

// The loop runs over lineLoads alone, so lineMoments needs at least as many entries, and lineLoads
// no more than the grid has boundaries.
std::vector<EdgeLoad> PlateModel::edgeLoadsOf(const std::vector<double>& lineLoads,
    const std::vector<double>& lineMoments) const
{
    const std::vector<double> signs = grid_->orientationSigns();
    const std::vector<int> rotations = grid_->rotationDofIndices();
    std::vector<EdgeLoad> loads;
    for (std::size_t b = 0; b < lineLoads.size(); ++b) {
        // A load of 5 and a moment of 2 on a boundary with sign -1 are stored as -5 and -2.
        loads.push_back({grid_->boundaryEdges(static_cast<unsigned int>(b)), lineMoments[b] * signs[b],
            rotations[b], -lineLoads[b]});
    }
    return loads;
}

} // namespace zeb::fem
