#ifndef QUARIX_VOMRA2_GRID_PERMUTATION_H
#define QUARIX_VOMRA2_GRID_PERMUTATION_H

#include <cstdint>
#include <vector>

namespace vomra2::grid {

// How a node list b runs through the same entity as a node list a: in the same
// direction or reversed, and the number k of left rotations (entry j becomes
// a[(j + k) mod n]) that turn a into b, or into b reversed. Two-node lists
// only ever give (true, 0) or (false, 0).
class Permutation
{
public:
    // Lists that do not match (different nodes or lengths) write
    // "Permutation::Invalid sets! Index sets are:\n{a...} & {b...}" to the
    // standard error stream and throw std::runtime_error "Aborting!".
    Permutation(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b);

    bool sameOrientation() const { return sameOrientation_; }
    std::int32_t shift() const { return shift_; }

private:
    bool sameOrientation_ = true;
    std::int32_t shift_ = 0;
};

} // namespace vomra2::grid

#endif
