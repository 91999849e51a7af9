#ifndef QUARIX_CASES_LOADCOMBINATION_H
#define QUARIX_CASES_LOADCOMBINATION_H

#include <array>
#include <cstddef>

namespace zeb::interface {

// The design value of one load component of a section-force case, from its
// permanent part G and its variable part Q. A variable load may only make the
// design worse: of
//
//   gammaG G + gammaQ Q     (both parts)
//   gammaG G                (the variable part acts against G: left out)
//   1.0 G + gammaQ Q        (it acts against G and outweighs it: G favourable)
//
// the one of largest magnitude governs, with its sign. With G and Q of one
// sign, or either of them 0, that is always gammaG G + gammaQ Q. The factors
// are the design constants (gammaDeadLoad, gammaDeadLoadFavourable,
// gammaLiveLoad); the camber takes its own share of the variable part in
// place of gammaQ. Each component of a case is combined on its own: an
// envelope, on the safe side for a connector check.
struct LoadCombination
{
    enum Governing
    {
        Both,
        VariableLeftOut,
        PermanentFavourable
    };

    double value = 0.0;
    Governing governing = Both;

    // With the design factor of the variable part.
    static LoadCombination design(double permanent, double variable);
    // With variableFactor in place of it.
    static LoadCombination withVariableFactor(double permanent, double variable, double variableFactor);
    // A design value entered as such, taken as it stands.
    static LoadCombination entered(double value);

    // Per component: the entered design values, or the combination of the
    // permanent and the variable values.
    template <std::size_t N>
    static std::array<LoadCombination, N> components(bool useDesignLoads, const std::array<double, N>& permanent,
        const std::array<double, N>& variable, const std::array<double, N>& designValues)
    {
        std::array<LoadCombination, N> combined;
        for (std::size_t i = 0; i < N; ++i)
            combined[i] = useDesignLoads ? entered(designValues[i]) : design(permanent[i], variable[i]);
        return combined;
    }
};

} // namespace zeb::interface

#endif
