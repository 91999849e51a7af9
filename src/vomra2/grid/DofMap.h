#ifndef QUARIX_VOMRA2_GRID_DOFMAP_H
#define QUARIX_VOMRA2_GRID_DOFMAP_H

#include "vomra2/grid/CellTable.h"
#include "vomra2/grid/DofNumbering.h"
#include "vomra2/grid/NodeDofSpace.h"

#include <Eigen/Core>

#include <cstdint>
#include <vector>

namespace vomra2addon::fe {

// The element rows of a dof numbering of the plate space: per element the
// numbering's row of each local dof (27 or 18 entries), or -1 for a dof
// outside the numbering, and whether the element has any dof in it.
class DofMap
{
public:
    using Space = NodeDofSpace<3>;

    // The space must outlive the map.
    DofMap(const Space& space, const DofNumbering& numbering);

    // Builds the map again for another space or numbering.
    void reset(const Space& space, const DofNumbering& numbering);

    const Space& space() const { return *space_; }
    // Number of rows of the reduced system.
    std::int32_t size() const { return size_; }
    DofHandler::ConstRow row(const Element& element) const { return dofRows_.row(element); }
    // True when at least one of the element's dofs is in the numbering.
    bool isActive(const Element& element) const { return active_.row(element)[0] > 0; }
    const std::vector<std::int32_t>& numbering() const { return numbering_; }

    // The full vector over all dofs of the space of a vector over the map's
    // rows; dofs outside the map get 0. std::runtime_error "Input vector
    // 'sol0' has the wrong size" unless sol0 has size() entries.
    Eigen::VectorXd expand(const Eigen::Ref<const Eigen::VectorXd>& sol0) const;
    // The same into `full`, whose storage is reused when it has the size of
    // the space already.
    void expand(const Eigen::Ref<const Eigen::VectorXd>& sol0, Eigen::VectorXd& full) const;

private:
    void setNumbering_(const DofNumbering& numbering);

    const Space* space_;
    DofHandler dofRows_;
    CellDofStarts active_;
    std::int32_t size_ = 0;
    std::vector<std::int32_t> numbering_;
};

} // namespace vomra2addon::fe

#endif
