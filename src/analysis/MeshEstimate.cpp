/*
 * Estimates the cell count as the product of the cells along two sides, staying in double
 * throughout.
 */
#include "analysis/MeshEstimate.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zeb::fem {
namespace {

double cellsOf(double length, double h)
{
    return std::ceil(length / h);
}

// The cells along the intervals plus those of the other parts of the side.
double cellsAlong(const std::vector<double>& intervals, std::initializer_list<double> others, double h)
{
    double cells = 0.0;
    for (const double length : others) {
        cells += cellsOf(length, h);
    }
    for (const double length : intervals) {
        // An interval of length zero would give ceil(0) = 0 cells and make the whole product zero.
        cells += std::max(1.0, cellsOf(length, h));
    }
    return cells;
}

} // namespace

double estimatedCells(const AnalysisInput& input)
{
    const double h = input.meshSize;
    // The box also counts the empty corner beside the leg, so an L-shaped slab is overestimated.
    if (input.numBoundaries == 6) {
        return cellsAlong(input.intervalLengths[1], {input.length1, input.extRight}, h) *
            cellsAlong(input.intervalLengths[0], {input.width1, input.extBottom}, h);
    }
    return cellsAlong(input.intervalLengths[0], {input.extLeft, input.extRight}, h) *
        cellsAlong(input.intervalLengths[1], {input.extTop}, h);
}

} // namespace zeb::fem
