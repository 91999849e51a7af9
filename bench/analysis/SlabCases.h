#ifndef QUARIX_BENCH_ANALYSIS_SLABCASES_H
#define QUARIX_BENCH_ANALYSIS_SLABCASES_H

#include "analysis/AnalysisInput.h"

#include <cstddef>
#include <vector>

namespace zeb::fem::bench {

constexpr double kt = 2.5e8;
constexpr double kr = 1e7;
constexpr SpringPair clamped{kt, kr};
constexpr SpringPair hinged{kt, 0.0};

// The design situations of a balcony: the permanent loads at 1.35 or 0.80,
// the live load and the line moments each at 1.5 or absent, every load first.
inline std::vector<std::vector<double>> designSituations()
{
    std::vector<std::vector<double>> situations;
    for (const double permanent : {1.35, 0.80}) {
        for (const double live : {1.5, 0.0}) {
            for (const double moments : {1.5, 0.0}) {
                situations.push_back({permanent, live, moments});
            }
        }
    }
    return situations;
}

// The slab's loads as the design hands them over, characteristic: the
// permanent loads (dead weight, line loads) as the input's own, then the
// live load and the line moments as further load cases, in the eight design
// situations. Every slab has a line moment on a free edge, so that all three
// cases are solved.
inline AnalysisInput withDesignSituations(AnalysisInput input, unsigned int momentBoundary)
{
    const std::vector<double> none(input.numBoundaries, 0.0);
    AnalysisInput::LoadCase live{0.0, input.surfaceLoad, none, none};
    AnalysisInput::LoadCase moments{0.0, 0.0, none, none};
    moments.lineMoments[momentBoundary] = 10000.0;
    input.surfaceLoad = 0.0;
    input.furtherLoadCases = {live, moments};
    input.situations = designSituations();
    return input;
}

// The same slab with one load case and one situation: the loads of its first
// situation, factored, as its own loads. What the further load cases and
// situations cost is the difference of the two.
inline AnalysisInput firstSituationAlone(AnalysisInput input)
{
    const std::vector<double> factors = input.situations.empty()
        ? std::vector<double>(1 + input.furtherLoadCases.size(), 1.0)
        : input.situations.front();
    const auto scaled = [](std::vector<double> values, double factor) {
        for (double& value : values) {
            value *= factor;
        }
        return values;
    };
    input.density *= factors[0];
    input.surfaceLoad *= factors[0];
    input.lineLoads = scaled(input.lineLoads, factors[0]);
    input.lineMoments = scaled(input.lineMoments, factors[0]);
    for (std::size_t c = 1; c < factors.size(); ++c) {
        const AnalysisInput::LoadCase& loads = input.furtherLoadCases[c - 1];
        input.density += factors[c] * loads.density;
        input.surfaceLoad += factors[c] * loads.surfaceLoad;
        for (std::size_t b = 0; b < input.lineLoads.size(); ++b) {
            input.lineLoads[b] += factors[c] * loads.lineLoads[b];
            input.lineMoments[b] += factors[c] * loads.lineMoments[b];
        }
    }
    input.furtherLoadCases.clear();
    input.situations.clear();
    return input;
}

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
    input.density = 2500.0;
    input.columnStiffness = 4e8;
    input.surfaceLoad = 4900.0;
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
    input.lineLoads[2] = 1000.0;
    return withDesignSituations(input, 2);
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
    return withDesignSituations(input, 2);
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
    return withDesignSituations(input, 3);
}

} // namespace zeb::fem::bench

#endif
