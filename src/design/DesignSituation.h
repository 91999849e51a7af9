#ifndef QUARIX_DESIGN_DESIGNSITUATION_H
#define QUARIX_DESIGN_DESIGNSITUATION_H

#include <vector>

namespace zeb::interface {

// One design situation of a balcony slab: the permanent action (dead weight,
// floor build-up, vertical line loads) at gammaG or, where it relieves, at
// gammaG,inf; each variable action (the live load, the line moments) present
// at gammaQ or absent.
struct DesignSituation
{
    bool favourablePermanent = false;
    bool withLiveLoad = true;
    bool withLineMoments = true;

    double permanentFactor() const;
    double liveLoadFactor() const;
    double lineMomentFactor() const;

    // The situation as one number 0..7, as the project file stores it:
    // 1 for gammaG,inf, 2 without the live load, 4 without the line moments;
    // 0 is every load at its design factor.
    int code() const;
    static DesignSituation ofCode(int code);
};

// The variable actions a slab carries. An action it does not carry takes no
// part in its situations, nor in what is said of them.
struct VariableActions
{
    bool liveLoad = true;
    bool lineMoments = true;
};

// The situations a slab is designed for, every load at its design factor
// first: both factors of the permanent action, each variable action the slab
// carries present and absent. An action the slab does not carry adds no
// situation, so a slab without variable loads has two.
std::vector<DesignSituation> designSituations(bool hasLiveLoad, bool hasLineMoments);

} // namespace zeb::interface

#endif
