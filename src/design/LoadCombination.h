#ifndef QUARIX_DESIGN_LOADCOMBINATION_H
#define QUARIX_DESIGN_LOADCOMBINATION_H

#include <array>
#include <cstddef>
#include <vector>

namespace zeb::interface {

// The partial factors of one design situation: gammaG on the permanent
// part, gammaQ on the variable part.
struct LoadFactors
{
    double permanent = 0.0;
    double variable = 0.0;
};

// The design value of one load component of a section-force case, from its
// permanent part G and its variable part Q. A variable load may only make the
// design worse: of
//
//   gammaG G + gammaQ Q     (both parts)
//   gammaG G                (the variable part acts against G: left out)
//   gammaG,inf G + gammaQ Q (it acts against G and outweighs it: G favourable)
//
// the one of largest magnitude governs, with its sign. With G and Q of one
// sign, or either of them 0, that is always gammaG G + gammaQ Q. The factors
// are the design constants (gammaDeadLoad, gammaDeadLoadFavourable,
// gammaLiveLoad); the camber takes its own share of the variable part in
// place of gammaQ. Each component of a case is combined on its own: the
// magnitude a connector is designed for.
//
// The design situations gammaG in {gammaG, gammaG,inf} and gammaQ in
// {gammaQ, 0} span the values a component takes. The one kept is the end of
// that range of larger magnitude; the other end can have the other sign, so a
// check that depends on the sign runs at every factor pair (factorPairs).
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
    // The other end of the range, and the factors that give it; value itself
    // for an entered design value.
    double otherEnd = 0.0;
    LoadFactors otherFactors;

    // Whether the other end has the other sign.
    bool reverses() const { return value * otherEnd < 0.0; }

    // With the design factor of the variable part.
    static LoadCombination design(double permanent, double variable);
    // With variableFactor in place of it.
    static LoadCombination withVariableFactor(double permanent, double variable, double variableFactor);
    // A design value entered as such, taken as it stands.
    static LoadCombination entered(double value);

    // The two ends of the values of one component over several design
    // situations, as indices: kept is the first of the largest magnitude,
    // other the end of the range opposite it (the smallest value where kept
    // is the largest, else the largest). Both 0 for an empty list.
    struct Ends
    {
        std::size_t kept = 0;
        std::size_t other = 0;
    };
    static Ends ends(const std::vector<double>& values);

    // The four design situations, both factors alike for every component of
    // a case: (gammaG, gammaQ), (gammaG, 0), (gammaG,inf, gammaQ), (gammaG,inf, 0).
    static std::array<LoadFactors, 4> factorPairs();
    static double combine(const LoadFactors& factors, double permanent, double variable);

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
