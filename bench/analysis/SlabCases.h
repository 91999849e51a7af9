#ifndef QUARIX_BENCH_ANALYSIS_SLABCASES_H
#define QUARIX_BENCH_ANALYSIS_SLABCASES_H

#include "analysis/AnalysisInput.h"

#include <vector>

namespace zeb::fem::bench {

constexpr double kt = 2.5e8;
constexpr double kr = 1e7;
constexpr SpringPair clamped{kt, kr};
constexpr SpringPair hinged{kt, 0.0};

inline AnalysisInput common(unsigned int numBoundaries, double h)
{
    AnalysisInput input;
    input.numBoundaries = numBoundaries;
    input.thickIn = 0.18;
    input.thickOut = 0.16;
    input.meshSize = h;
    input.springs.assign(numBoundaries, {});
    input.youngsModulus = 3.0e10;
    input.nu = 0.2;
    input.density = 1.35 * 2500.0;
    input.columnStiffness = 4e8;
    input.surfaceLoad = 7350.0;
    input.lineLoads.assign(numBoundaries, 0.0);
    input.lineMoments.assign(numBoundaries, 0.0);
    return input;
}

// 2.0 m x 1.0 m, clamped along the building by two 1 m connectors.
inline AnalysisInput balcony(double h = 0.15)
{
    AnalysisInput input = common(4, h);
    input.length1 = 2.0;
    input.width1 = 1.0;
    input.intervalLengths = {{1.0, 1.0}, {1.0}, {2.0}, {1.0}};
    input.springs[0] = {clamped, clamped};
    input.lineLoads[2] = 1350.0;
    return input;
}

// 12 m x 3 m, clamped along the building, hinged on both side walls.
inline AnalysisInput loggia(double h)
{
    AnalysisInput input = common(4, h);
    input.length1 = 12.0;
    input.width1 = 3.0;
    input.intervalLengths = {std::vector<double>(12, 1.0), {1.0, 1.0, 1.0}, {12.0}, {1.0, 1.0, 1.0}};
    input.springs[0] = std::vector<SpringPair>(12, clamped);
    input.springs[1] = std::vector<SpringPair>(3, hinged);
    input.springs[3] = std::vector<SpringPair>(3, hinged);
    return input;
}

// Upper block 3.0 m x 1.5 m along boundary 1, leg 1.5 m x 2.0 m along
// boundary 0, both clamped; a column under the far corner of the block.
inline AnalysisInput lShaped(double h = 0.15)
{
    AnalysisInput input = common(6, h);
    input.length1 = 1.5;
    input.length2 = 3.0;
    input.width1 = 1.5;
    input.width2 = 2.0;
    input.intervalLengths = {{1.0, 1.0}, {1.0, 1.0, 1.0}, {1.5}, {4.5}, {3.5}, {1.5}};
    input.springs[0] = {clamped, clamped};
    input.springs[1] = {clamped, clamped, clamped};
    input.cornerColumns = {false, false, false, true, false, false};
    return input;
}

} // namespace zeb::fem::bench

#endif
