#ifndef QUARIX_DESIGN_INTERVALRIBS_H
#define QUARIX_DESIGN_INTERVALRIBS_H

namespace zeb::interface {

class ConnectorSettings;

// The ribs that one connector interval gets for the rib factor of its
// connector, and the utilisation that results.
//
// needed = ceil(ribFactor). The interval's length in whole millimetres
// selects the rule:
// - Full (a full element, ConnectorSettings::isFull): max(needed, 2) ribs,
//   capacity ribFactor / ribs, fails beyond 10 ribs needed.
// - Half (ConnectorSettings::isHalf): 2 * needed ribs (both halves of a
//   shortened element), capacity ribFactor / needed, fails beyond 5 needed.
// - Other: one rib per 100 mm (10 x length in m, halves away from zero),
//   capacity ribFactor / ribs, fails when more are needed than fit.
// A rib factor of 0 gives the capacity 0. An interval too short for a rib
// (below 50 mm) that needs one always fails; its capacity is then the rib
// factor itself, the utilisation of a single rib.
struct IntervalRibs
{
    enum class Kind { Full, Half, Other };

    // length in metres. Throws std::invalid_argument when ribFactor or length
    // is negative, not finite, or so large that the rib count or the length
    // in millimetres does not fit an int.
    IntervalRibs(double ribFactor, double length, const ConnectorSettings& settings);

    Kind kind = Kind::Other;
    int needed = 0;
    int ribs = 0;
    double capacity = 0.0;
    bool failed = false;
};

} // namespace zeb::interface

#endif
