#include "cases/LoadCombination.h"

#include "model/Constants.h"

#include <cmath>

namespace zeb::interface {

LoadCombination LoadCombination::design(double permanent, double variable)
{
    return withVariableFactor(permanent, variable, Constants::instance()->safetyFactor.gammaLiveLoad());
}

// On a tie the combination listed first stays: both parts where a part is 0,
// the permanent part alone where it equals the favourable combination.
LoadCombination LoadCombination::withVariableFactor(double permanent, double variable, double variableFactor)
{
    const constants::SafetyFactor& gamma = Constants::instance()->safetyFactor;
    const LoadCombination candidates[] = {
        {gamma.gammaDeadLoad() * permanent + variableFactor * variable, Both},
        {gamma.gammaDeadLoad() * permanent, VariableLeftOut},
        {gamma.gammaDeadLoadFavourable() * permanent + variableFactor * variable, PermanentFavourable},
    };
    LoadCombination governing = candidates[0];
    for (const LoadCombination& candidate : candidates) {
        if (std::fabs(candidate.value) > std::fabs(governing.value))
            governing = candidate;
    }
    return governing;
}

LoadCombination LoadCombination::entered(double value)
{
    return {value, Both};
}

} // namespace zeb::interface
