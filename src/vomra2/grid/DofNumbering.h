#ifndef QUARIX_VOMRA2_GRID_DOFNUMBERING_H
#define QUARIX_VOMRA2_GRID_DOFNUMBERING_H

#include <cstdint>
#include <vector>

namespace vomra2addon::fe {

// A numbering of some dofs of a space: map[d] is the row of dof d in the
// numbering, or -1 when d is not in it. The rows are exactly 0 .. count - 1,
// increasing with the dof index.
struct DofNumbering {
    std::vector<std::int32_t> map;
    std::int32_t count = 0;

    // Gives every non-negative entry of map the next row from 0 and sets count.
    void renumber();
};

} // namespace vomra2addon::fe

#endif
