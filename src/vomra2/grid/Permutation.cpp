/*
 * Finds how one node list runs through another by trying, in this order, equality, a left
 * rotation, plain reversal, and a rotation onto the reversed list. The constructor stops at the
 * first match, so a forward match wins over a reversed one, and it throws when none fits.
 */
#include "vomra2/grid/Permutation.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace vomra2::grid {

namespace {

using List = std::vector<std::int32_t>;

// The first k in 1..n-1 whose left rotation of a equals b, or 0.
std::int32_t rotationBetween(const List& a, const List& b)
{
    for (std::size_t k = 1; k < a.size(); ++k) {
        List rotated = a;
        std::rotate(rotated.begin(), rotated.begin() + static_cast<std::ptrdiff_t>(k), rotated.end());
        if (rotated == b)
            return static_cast<std::int32_t>(k);
    }
    return 0;
}

void writeSet(std::ostream& stream, const List& list)
{
    stream << "{";
    for (std::size_t j = 0; j < list.size(); ++j)
        stream << (j == 0 ? "" : ",") << list[j];
    stream << "}";
}

[[noreturn]] void reportInvalidSets(const List& a, const List& b)
{
    std::cerr << "Permutation::Invalid sets! Index sets are:\n";
    writeSet(std::cerr, a);
    std::cerr << " & ";
    writeSet(std::cerr, b);
    throw std::runtime_error("Aborting!");
}

} // namespace

Permutation::Permutation(const List& a, const List& b)
{
    if (a == b)
        return;
    if (a.size() != b.size() || a.size() < 2)
        reportInvalidSets(a, b);
    const List reversed(b.rbegin(), b.rend());
    // For two nodes a rotation by one is also the reversal, so {0,1} against {1,0} has to skip
    // this step to end as (false, 0).
    if (a.size() >= 3) {
        shift_ = rotationBetween(a, b);
        if (shift_ != 0)
            return;
    }
    sameOrientation_ = false;
    if (a == reversed)
        return;
    if (a.size() >= 3)
        shift_ = rotationBetween(a, reversed);
    // A zero shift was ruled out above, so 0 here means no match. For {0,1,2} and {0,2,1} the
    // reversed list is {1,2,0} and the shift is 1.
    if (shift_ == 0)
        reportInvalidSets(a, b);
}

} // namespace vomra2::grid
