#ifndef QUARIX_TESTS_ANALYSIS_SLABFIXTURE_H
#define QUARIX_TESTS_ANALYSIS_SLABFIXTURE_H

#include "analysis/Analyse.h"
#include "analysis/AnalysisInput.h"
#include "analysis/ReactionLists.h"
#include "analysis/StdoutCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace zeb::fem::test {

// A rectangular slab of length x width (m) with one connector interval on
// boundaries 0 and 1, no supports, no loads; concrete-like material.
inline AnalysisInput rectangularSlab(double length, double width, double h)
{
    AnalysisInput input;
    input.numBoundaries = 4;
    input.length1 = length;
    input.width1 = width;
    input.thickIn = 0.2;
    input.thickOut = 0.2;
    input.meshSize = h;
    input.intervalLengths = {{length}, {width}, {length}, {width}};
    input.springs.assign(4, {});
    input.youngsModulus = 3.0e10;
    input.nu = 0.2;
    input.lineLoads.assign(4, 0.0);
    input.lineMoments.assign(4, 0.0);
    return input;
}

// An L-shaped slab: upper block length2 x width1 right of the origin with the
// leg length1 x (width1 + width2) on its left, one interval on boundaries 0
// and 1, no supports, no loads.
inline AnalysisInput lShapedSlab(double length1, double length2, double width1, double width2, double h)
{
    AnalysisInput input = rectangularSlab(length1, width1, h);
    input.numBoundaries = 6;
    input.length2 = length2;
    input.width2 = width2;
    input.intervalLengths = {{width2}, {length2}, {width1}, {length1 + length2}, {width1 + width2}, {length1}};
    input.springs.assign(6, {});
    input.lineLoads.assign(6, 0.0);
    input.lineMoments.assign(6, 0.0);
    return input;
}

// The seven result lists of an analysis, n entries each.
struct Results : ReactionLists
{
    using ReactionLists::ReactionLists;

    ReactionLists& lists() { return *this; }
};

// The results of an analysis; its log and the residual line it writes on the
// standard output are dropped.
inline Results analysed(const AnalysisInput& input)
{
    Results results(input.springs.size());
    std::ostringstream log;
    StdoutCapture stdoutCapture;
    analyse(input, results.lists(), log);
    stdoutCapture.text();
    return results;
}

// The largest difference of two lists of the same length.
inline double largestDifference(const std::vector<double>& values, const std::vector<double>& reference)
{
    EXPECT_EQ(values.size(), reference.size());
    double difference = 0.0;
    for (std::size_t i = 0; i < values.size() && i < reference.size(); ++i) {
        difference = std::max(difference, std::abs(values[i] - reference[i]));
    }
    return difference;
}

inline double largestMagnitude(const std::vector<double>& values)
{
    double largest = 0.0;
    for (const double value : values) {
        largest = std::max(largest, std::abs(value));
    }
    return largest;
}

// Every list of every boundary within 1e-12 of the reference's largest
// magnitude in that list, the positions the same.
inline void expectSameReactions(const Results& results, const Results& reference, const std::string& what)
{
    ASSERT_EQ(results.forces.size(), reference.forces.size()) << what;
    for (std::size_t b = 0; b < reference.forces.size(); ++b) {
        EXPECT_EQ(results.positions[b], reference.positions[b]) << what << ", boundary " << b;
        for (const auto list : {&ReactionLists::forces, &ReactionLists::moments, &ReactionLists::peakForces,
                 &ReactionLists::peakMoments, &ReactionLists::forceIntegrals, &ReactionLists::momentIntegrals}) {
            const std::vector<double>& theirs = (reference.*list)[b];
            EXPECT_LE(largestDifference((results.*list)[b], theirs), 1e-12 * largestMagnitude(theirs))
                << what << ", boundary " << b;
        }
    }
}

// A slab of one of the four balcony kinds, named for the test's output.
struct BalconyKind
{
    std::string name;
    AnalysisInput input;
};

inline void PrintTo(const BalconyKind& slab, std::ostream* out)
{
    *out << slab.name;
}

// The four balcony kinds with clamped and hinged intervals, an overhang, a
// column and a line load.
inline std::vector<BalconyKind> balconyKinds()
{
    const SpringPair clamped{2.5e8, 1e7};
    const SpringPair hinged{2.5e8, 0.0};
    AnalysisInput rectangle = rectangularSlab(2.2, 1.3, 0.25);
    rectangle.surfaceLoad = 5000.0;
    rectangle.intervalLengths[0] = {1.0, 0.2, 1.0};
    rectangle.springs[0] = {clamped, {0.0, 0.0}, hinged};
    rectangle.lineLoads[2] = 1500.0;
    AnalysisInput loggia = rectangularSlab(3.6, 1.5, 0.3);
    loggia.surfaceLoad = 8000.0;
    loggia.intervalLengths = {{1.2, 1.2, 1.2}, {1.5}, {3.6}, {0.75, 0.75}};
    loggia.springs[0] = {clamped, clamped, clamped};
    loggia.springs[1] = {hinged};
    loggia.springs[3] = {hinged, clamped};
    AnalysisInput innerCorner = rectangularSlab(1.8, 1.4, 0.3);
    innerCorner.surfaceLoad = 6000.0;
    innerCorner.extTop = 0.4;
    innerCorner.intervalLengths = {{0.9, 0.9}, {1.4}, {1.8}, {1.0, 0.4}};
    innerCorner.springs[0] = {clamped, clamped};
    innerCorner.springs[3] = {hinged, clamped};
    AnalysisInput outerCorner = lShapedSlab(1.1, 1.9, 1.0, 1.4, 0.3);
    outerCorner.surfaceLoad = 6000.0;
    outerCorner.springs[0] = {clamped};
    outerCorner.springs[1] = {clamped};
    outerCorner.cornerColumns = {false, false, false, true, false, false};
    outerCorner.columnStiffness = 4e8;
    return {{"rectangle", rectangle}, {"loggia", loggia}, {"inner_corner", innerCorner},
        {"outer_corner", outerCorner}};
}

} // namespace zeb::fem::test

#endif
