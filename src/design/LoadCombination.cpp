#include "design/LoadCombination.h"

#include "model/Constants.h"

#include <algorithm>
#include <cmath>

namespace zeb::interface {

namespace {

// In the order of the governing combinations, the permanent load alone at
// gammaG,inf last.
std::array<LoadFactors, 4> pairsWith(double variableFactor)
{
    const constants::SafetyFactor& gamma = Constants::instance()->safetyFactor;
    return {{{gamma.gammaDeadLoad(), variableFactor}, {gamma.gammaDeadLoad(), 0.0},
        {gamma.gammaDeadLoadFavourable(), variableFactor}, {gamma.gammaDeadLoadFavourable(), 0.0}}};
}

} // namespace

LoadCombination LoadCombination::design(double permanent, double variable)
{
    return withVariableFactor(permanent, variable, Constants::instance()->safetyFactor.gammaLiveLoad());
}

// On a tie the combination listed first stays: both parts where a part is 0,
// the permanent part alone where it equals the favourable combination. The
// permanent part alone at gammaG,inf is never larger than at gammaG, so it
// only ever is the other end.
LoadCombination LoadCombination::withVariableFactor(double permanent, double variable, double variableFactor)
{
    const std::array<LoadFactors, 4> pairs = pairsWith(variableFactor);
    std::vector<double> values(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i)
        values[i] = combine(pairs[i], permanent, variable);
    const Ends found = ends(values);
    return {values[found.kept], Governing(found.kept), values[found.other], pairs[found.other]};
}

LoadCombination::Ends LoadCombination::ends(const std::vector<double>& values)
{
    if (values.empty())
        return {};
    Ends found;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (std::fabs(values[i]) > std::fabs(values[found.kept]))
            found.kept = i;
    }
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    found.other = std::size_t((values[found.kept] == *highest ? lowest : highest) - values.begin());
    return found;
}

LoadCombination LoadCombination::entered(double value)
{
    return {value, Both, value, {}};
}

std::array<LoadFactors, 4> LoadCombination::factorPairs()
{
    return pairsWith(Constants::instance()->safetyFactor.gammaLiveLoad());
}

double LoadCombination::combine(const LoadFactors& factors, double permanent, double variable)
{
    return factors.permanent * permanent + factors.variable * variable;
}

} // namespace zeb::interface
