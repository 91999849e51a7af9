#ifndef QUARIX_VOMRA2_GRID_INTERSECTIONSET_H
#define QUARIX_VOMRA2_GRID_INTERSECTIONSET_H

#include "vomra2/grid/Span.h"

#include <cstdint>
#include <vector>

namespace vomra2::grid {

// An incidence table in compressed rows: for every target t (0 <= t <
// numTargets) the sources that touch it, in source order. The hybrid grid maps
// each edge to the one or two elements that contain it.
template <class Source>
class IntersectionSet
{
public:
    // targetsOf(source) lists the target indices a source touches; a source
    // that touches a target twice is listed twice.
    template <class Sources, class TargetsOf>
    IntersectionSet(std::size_t numTargets, const Sources& sources, TargetsOf targetsOf)
        : offsets_(numTargets + 1, 0)
    {
        for (const Source& source : sources)
            for (std::int32_t target : targetsOf(source))
                ++offsets_[static_cast<std::size_t>(target) + 1];
        for (std::size_t t = 0; t < numTargets; ++t)
            offsets_[t + 1] += offsets_[t];
        slots_.assign(static_cast<std::size_t>(offsets_.back()), nullptr);
        std::vector<std::int32_t> next(offsets_.begin(), offsets_.end() - 1);
        for (const Source& source : sources)
            for (std::int32_t target : targetsOf(source))
                slots_[static_cast<std::size_t>(next[static_cast<std::size_t>(target)]++)] = &source;
    }

    std::size_t numTargets() const { return offsets_.size() - 1; }

    // The sources that touch target t.
    Span<const Source* const> sources(std::size_t t) const
    {
        const Source* const* first = slots_.data() + offsets_[t];
        return {first, slots_.data() + offsets_[t + 1]};
    }

    const std::vector<std::int32_t>& offsets() const { return offsets_; }
    const std::vector<const Source*>& slots() const { return slots_; }

private:
    std::vector<std::int32_t> offsets_;
    std::vector<const Source*> slots_;
};

} // namespace vomra2::grid

#endif
