#include "analysis/InputChecks.h"

#include <stdexcept>
#include <string>

namespace zeb::fem {
namespace {

void checkOnePerBoundary(const char* name, std::size_t size, unsigned int numBoundaries)
{
    if (size != numBoundaries) {
        throw std::runtime_error(std::string("Input list '") + name + "' has " + std::to_string(size) +
            " entries for " + std::to_string(numBoundaries) + " boundaries");
    }
}

void checkSupportedBoundaries(const AnalysisInput& input)
{
    for (std::size_t b = 0; b < input.springs.size(); ++b) {
        const std::size_t pairs = input.springs[b].size();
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

void checkResultList(const char* name, const std::vector<std::vector<double>>& list, std::size_t needed)
{
    if (list.size() < needed) {
        throw std::runtime_error(std::string("Result list '") + name + "' has " + std::to_string(list.size()) +
            " entries for " + std::to_string(needed) + " boundaries");
    }
}

} // namespace

void checkInput(const AnalysisInput& input, const ReactionLists& results)
{
    const unsigned int n = input.numBoundaries;
    if (n != 4 && n != 6) {
        throw std::runtime_error("Cannot work with " + std::to_string(n) + " boundaries");
    }
    checkOnePerBoundary("intervalLengths", input.intervalLengths.size(), n);
    checkOnePerBoundary("springs", input.springs.size(), n);
    checkOnePerBoundary("lineLoads", input.lineLoads.size(), n);
    checkOnePerBoundary("lineMoments", input.lineMoments.size(), n);
    checkSupportedBoundaries(input);
    const std::size_t needed = input.springs.size();
    checkResultList("positions", results.positions, needed);
    checkResultList("forces", results.forces, needed);
    checkResultList("moments", results.moments, needed);
    checkResultList("peakForces", results.peakForces, needed);
    checkResultList("peakMoments", results.peakMoments, needed);
    checkResultList("forceIntegrals", results.forceIntegrals, needed);
    checkResultList("momentIntegrals", results.momentIntegrals, needed);
}

} // namespace zeb::fem
