#ifndef QUARIX_VOMRA2_GRID_LOOKUPCONTAINER_H
#define QUARIX_VOMRA2_GRID_LOOKUPCONTAINER_H

#include "vomra2/grid/CurveLine.h"
#include "vomra2/grid/HybridLevel.h"

#include <cstdint>
#include <vector>

namespace vomra2mr::grid::spacecurve {

// For every line of a boundary curve grid the plate element and local edge
// it was made from. Filled and sorted by the curve grid's constructor; its
// line pointers are valid while that grid lives.
class LookupContainer
{
public:
    struct Entry {
        std::int32_t localEdge;
        const vomra2::volume2dGrid::hybrid::Element* element;
        const Line* line;
    };

    void reserve(std::size_t n) { entries_.reserve(n); }
    void append(const Entry& entry);
    // Sorts the entries by line and allows find().
    void sort();

    // The entry of a line. std::runtime_error "Lookup container must be
    // sorted first" before sort(), "Failed to find surface element in lookup
    // container" for a line without entry.
    const Entry& find(const Line* line) const;

    bool sorted() const { return sorted_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    bool sorted_ = false;
};

} // namespace vomra2mr::grid::spacecurve

#endif
