/*
 * Checks an analysis input before a mesh is built from it, and the result lists for values that
 * are not finite. The input checks run in a fixed order: list sizes, then single numbers, then the
 * estimated cell count, because later steps index lists and use numbers that earlier ones have
 * checked. The first violation ends the check with an exception whose text names the list or value
 * by its path in the input. Wrong list sizes raise std::runtime_error, bad input numbers
 * std::invalid_argument and too many cells MeshTooFineException.
 */
#include "analysis/InputChecks.h"

#include "analysis/MeshEstimate.h"
#include "analysis/MeshTooFineException.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

namespace zeb::fem {
namespace {

// The sizes must match exactly, so a surplus entry is refused as well; what is the noun that ends
// the message.
void checkSize(const std::string& name, std::size_t size, std::size_t needed, const char* what)
{
    if (size != needed) {
        throw std::runtime_error("Input list '" + name + "' has " + std::to_string(size) + " entries for " +
            std::to_string(needed) + " " + what);
    }
}

void checkOnePerBoundary(const std::string& name, std::size_t size, unsigned int numBoundaries)
{
    checkSize(name, size, numBoundaries, "boundaries");
}

std::string furtherCase(std::size_t k)
{
    return "furtherLoadCases[" + std::to_string(k) + "]";
}

// The input's own loads count as the first load case, hence the 1 + below: with two further cases
// every situation needs three entries. An empty list of situations passes.
void checkLoadCases(const AnalysisInput& input)
{
    for (std::size_t k = 0; k < input.furtherLoadCases.size(); ++k) {
        const AnalysisInput::LoadCase& loads = input.furtherLoadCases[k];
        checkOnePerBoundary(furtherCase(k) + ".lineLoads", loads.lineLoads.size(), input.numBoundaries);
        checkOnePerBoundary(furtherCase(k) + ".lineMoments", loads.lineMoments.size(), input.numBoundaries);
    }
    const std::size_t cases = 1 + input.furtherLoadCases.size();
    for (std::size_t s = 0; s < input.situations.size(); ++s) {
        checkSize("situations[" + std::to_string(s) + "]", input.situations[s].size(), cases, "load cases");
    }
}

// Indexes intervalLengths with the indices of springs, so both lists must already have passed the
// one-per-boundary check.
void checkSupportedBoundaries(const AnalysisInput& input)
{
    for (std::size_t b = 0; b < input.springs.size(); ++b) {
        const std::size_t pairs = input.springs[b].size();
        // A boundary without springs is unsupported, and its interval count is left unchecked.
        if (pairs == 0) {
            continue;
        }
        const std::size_t intervals = input.intervalLengths[b].size();
        if (pairs != intervals) {
            throw std::runtime_error("Boundary " + std::to_string(b) + " has " + std::to_string(pairs) +
                " spring pairs for " + std::to_string(intervals) + " intervals");
        }
    }
}

// Unlike checkSize this accepts longer lists, and it looks only at the number of boundaries, not
// at the entries of each.
void checkResultList(const char* name, const std::vector<std::vector<double>>& list, std::size_t needed)
{
    if (list.size() < needed) {
        throw std::runtime_error(std::string("Result list '") + name + "' has " + std::to_string(list.size()) +
            " entries for " + std::to_string(needed) + " boundaries");
    }
}

// Gives the shortest decimal text that reads back as the same double, so a tiny offending value
// does not show as 0. The longest such text has 24 characters, which fits the buffer; to_chars
// writes no terminating null, so the end pointer sets the length.
std::string shortest(double value)
{
    char text[32];
    const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, end.ptr);
}

// Calls can be nested: indexed(indexed("springs", 1), 0) gives "springs[1][0]".
std::string indexed(const std::string& name, std::size_t i)
{
    return name + "[" + std::to_string(i) + "]";
}

// What a number may be: any finite value, or also not negative, or positive.
enum class Range { any, notNegative, positive };

void checkValue(const std::string& name, double value, Range range)
{
    const char* what = nullptr;
    // Tested first for every range, because NaN compares false with 0 and would otherwise pass as
    // not negative.
    if (!std::isfinite(value)) {
        what = "not finite";
    } else if (range == Range::notNegative && value < 0.0) {
        what = "negative";
    } else if (range == Range::positive && !(value > 0.0)) {
        what = "not positive";
    }
    if (what != nullptr) {
        throw std::invalid_argument("Input value '" + name + "' is " + what + ": " + shortest(value));
    }
}

void checkValues(const std::string& name, const std::vector<double>& values, Range range)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        checkValue(indexed(name, i), values[i], range);
    }
}

void checkNested(const std::string& name, const std::vector<std::vector<double>>& values, Range range)
{
    for (std::size_t b = 0; b < values.size(); ++b) {
        checkValues(indexed(name, b), values[b], range);
    }
}

// Zero stiffness is allowed for both members of a pair.
void checkSprings(const std::vector<std::vector<SpringPair>>& springs)
{
    for (std::size_t b = 0; b < springs.size(); ++b) {
        for (std::size_t j = 0; j < springs[b].size(); ++j) {
            const std::string name = indexed(indexed("springs", b), j);
            checkValue(name + ".kt", std::get<0>(springs[b][j]), Range::notNegative);
            checkValue(name + ".kr", std::get<1>(springs[b][j]), Range::notNegative);
        }
    }
}

// The order of the calls decides which of several bad values is reported. Geometry and stiffnesses
// have sign limits, with thicknesses and mesh size strictly positive; material values, loads and
// situation factors need only be finite, so loads may act in either direction.
void checkNumbers(const AnalysisInput& input)
{
    const std::pair<const char*, double> lengths[] = {{"length1", input.length1}, {"length2", input.length2},
        {"width1", input.width1}, {"width2", input.width2}, {"extLeft", input.extLeft},
        {"extRight", input.extRight}, {"extTop", input.extTop}, {"extBottom", input.extBottom},
        {"columnStiffness", input.columnStiffness}};
    for (const auto& [name, value] : lengths) {
        checkValue(name, value, Range::notNegative);
    }
    checkValue("thickIn", input.thickIn, Range::positive);
    checkValue("thickOut", input.thickOut, Range::positive);
    checkValue("meshSize", input.meshSize, Range::positive);
    checkNested("boundaryColumns", input.boundaryColumns, Range::notNegative);
    checkNested("intervalLengths", input.intervalLengths, Range::notNegative);
    checkSprings(input.springs);
    const std::pair<const char*, double> others[] = {{"youngsModulus", input.youngsModulus}, {"nu", input.nu},
        {"density", input.density}, {"surfaceLoad", input.surfaceLoad}};
    for (const auto& [name, value] : others) {
        checkValue(name, value, Range::any);
    }
    checkValues("lineLoads", input.lineLoads, Range::any);
    checkValues("lineMoments", input.lineMoments, Range::any);
    for (std::size_t k = 0; k < input.furtherLoadCases.size(); ++k) {
        const AnalysisInput::LoadCase& loads = input.furtherLoadCases[k];
        checkValue(furtherCase(k) + ".density", loads.density, Range::any);
        checkValue(furtherCase(k) + ".surfaceLoad", loads.surfaceLoad, Range::any);
        checkValues(furtherCase(k) + ".lineLoads", loads.lineLoads, Range::any);
        checkValues(furtherCase(k) + ".lineMoments", loads.lineMoments, Range::any);
    }
    checkNested("situations", input.situations, Range::any);
}

// Works from an estimate, so an oversized mesh is refused before any memory is spent on it. It
// runs after checkNumbers, when the mesh size is known to be positive and finite. An estimate of
// exactly maxCells passes.
void checkMeshSize(const AnalysisInput& input)
{
    const double cells = estimatedCells(input);
    if (cells > maxCells) {
        throw MeshTooFineException("The mesh would have about " + shortest(std::round(cells)) + " cells, more than " +
            std::to_string(static_cast<long long>(maxCells)) + " an analysis may have");
    }
}

// Stops at the first value that is infinite or NaN and names its boundary and its index there.
// Lists of different lengths and empty ones are fine.
void checkResultValues(const char* name, const std::vector<std::vector<double>>& list)
{
    for (std::size_t b = 0; b < list.size(); ++b) {
        for (std::size_t i = 0; i < list[b].size(); ++i) {
            if (!std::isfinite(list[b][i])) {
                throw std::runtime_error(std::string("Result list '") + name + "' holds " + shortest(list[b][i]) +
                    " at [" + std::to_string(b) + "][" + std::to_string(i) + "]");
            }
        }
    }
}

// The boundary count comes first because the list sizes are measured against it.
// checkSupportedBoundaries comes last, as it relies on springs and intervalLengths having equal
// length.
void checkLists(const AnalysisInput& input)
{
    const unsigned int n = input.numBoundaries;
    if (n != 4 && n != 6) {
        throw std::runtime_error("Cannot work with " + std::to_string(n) + " boundaries");
    }
    checkOnePerBoundary("intervalLengths", input.intervalLengths.size(), n);
    checkOnePerBoundary("springs", input.springs.size(), n);
    checkOnePerBoundary("lineLoads", input.lineLoads.size(), n);
    checkOnePerBoundary("lineMoments", input.lineMoments.size(), n);
    checkLoadCases(input);
    checkSupportedBoundaries(input);
}

} // namespace

void checkInput(const AnalysisInput& input)
{
    checkLists(input);
    checkNumbers(input);
    checkMeshSize(input);
}

// Also makes sure that each result list has an entry for every boundary, so that it can be indexed
// by boundary. These size checks come before the numbers: a short result list is reported ahead of
// a bad input value.
void checkInput(const AnalysisInput& input, const ReactionLists& results)
{
    checkLists(input);
    // Equals numBoundaries once checkLists has passed.
    const std::size_t needed = input.springs.size();
    checkResultList("positions", results.positions, needed);
    checkResultList("forces", results.forces, needed);
    checkResultList("moments", results.moments, needed);
    checkResultList("peakForces", results.peakForces, needed);
    checkResultList("peakMoments", results.peakMoments, needed);
    checkResultList("forceIntegrals", results.forceIntegrals, needed);
    checkResultList("momentIntegrals", results.momentIntegrals, needed);
    checkResultList("momentMaxima", results.momentMaxima, needed);
    checkNumbers(input);
    checkMeshSize(input);
}

// Only finiteness is tested, so results of either sign pass, and list lengths are not compared. A
// failure is a std::runtime_error, unlike the std::invalid_argument for an input number.
void checkResults(const ReactionLists& results)
{
    checkResultValues("positions", results.positions);
    checkResultValues("forces", results.forces);
    checkResultValues("moments", results.moments);
    checkResultValues("peakForces", results.peakForces);
    checkResultValues("peakMoments", results.peakMoments);
    checkResultValues("forceIntegrals", results.forceIntegrals);
    checkResultValues("momentIntegrals", results.momentIntegrals);
    checkResultValues("momentMaxima", results.momentMaxima);
}

} // namespace zeb::fem
