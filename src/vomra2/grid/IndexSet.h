#ifndef QUARIX_VOMRA2_GRID_INDEXSET_H
#define QUARIX_VOMRA2_GRID_INDEXSET_H

#include "vomra2/grid/ReferenceElementType.h"

#include <cstdint>
#include <map>
#include <set>

namespace vomra2 {

// The number of entities of each reference shape in one grid view. Within a
// shape the grid numbers its entities uniquely, from 0 and consecutively, so
// the count of a shape is also one past its largest index. Built once by its
// grid from the finished counts and never changed; a shape that does not occur
// has no key and counts 0. ViewTraits names the view (and its GridTraits).
template <class ViewTraits>
class IndexSet
{
public:
    using Traits = ViewTraits;
    using GridTraits = typename ViewTraits::GridTraits;
    using ReferenceElementType = mrbase::grid::ReferenceElementType;
    using Counts = std::map<ReferenceElementType, std::uint32_t>;

    explicit IndexSet(const Counts& counts) : counts_(counts)
    {
        for (const auto& entry : counts_)
            types_.insert(entry.first);
    }

    // The number of entities of `type`; 0 when none occurs.
    std::uint32_t size(ReferenceElementType type) const
    {
        const auto found = counts_.find(type);
        return found == counts_.end() ? 0 : found->second;
    }

    // The shapes that occur.
    std::set<ReferenceElementType> types() const { return types_; }

private:
    Counts counts_;
    std::set<ReferenceElementType> types_;
};

} // namespace vomra2

#endif
