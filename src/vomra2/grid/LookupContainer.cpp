/*
 * Keeps the entries in a flat vector that is filled, sorted and then searched by bisection, with a
 * flag that makes a search before sorting throw.
 */
#include "vomra2/grid/LookupContainer.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace vomra2mr::grid::spacecurve {

namespace {

using Entry = LookupContainer::Entry;

bool lessByLine(const Entry& a, const Entry& b)
{
    // std::less gives a total order even for pointers into different arrays, which the built-in <
    // does not promise.
    const std::less<const void*> less;
    if (a.line != b.line)
        return less(a.line, b.line);
    if (a.element != b.element)
        return less(a.element, b.element);
    return a.localEdge < b.localEdge;
}

bool lineBefore(const Entry& entry, const Line* line)
{
    return std::less<const Line*>()(entry.line, line);
}

} // namespace

void LookupContainer::append(const Entry& entry)
{
    entries_.push_back(entry);
    // A new entry may break the order, so find() is refused until the next sort().
    sorted_ = false;
}

void LookupContainer::sort()
{
    std::sort(entries_.begin(), entries_.end(), lessByLine);
    sorted_ = true;
}

const Entry& LookupContainer::find(const Line* line) const
{
    if (!sorted_)
        throw std::runtime_error("Lookup container must be sorted first");
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), line, lineBefore);
    if (found == entries_.end() || found->line != line)
        throw std::runtime_error("Failed to find surface element in lookup container");
    return *found;
}

} // namespace vomra2mr::grid::spacecurve
