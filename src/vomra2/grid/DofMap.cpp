/*
 * Turns a numbering of the plate dofs into per-element row tables, so that element loops need no
 * detour through the global numbering. Construction and reset both end in setNumbering_, which
 * fills the tables from the space's own dof rows. The expand methods walk the two sets of rows
 * side by side to scatter a reduced vector to full length.
 */
#include "vomra2/grid/DofMap.h"

#include <stdexcept>

namespace vomra2addon::fe {

DofMap::DofMap(const Space& space, const DofNumbering& numbering)
    : space_(&space), dofRows_(space.factory()), active_(space.factory())
{
    setNumbering_(numbering);
}

void DofMap::reset(const Space& space, const DofNumbering& numbering)
{
    // setNumbering_ reads space_ and writes into both tables, so all three must belong to the new
    // space before it runs.
    space_ = &space;
    dofRows_ = DofHandler(space.factory());
    active_ = CellDofStarts(space.factory());
    setNumbering_(numbering);
}

void DofMap::setNumbering_(const DofNumbering& numbering)
{
    numbering_ = numbering.map;
    size_ = numbering.count;
    for (const Element& element : space_->elements()) {
        const auto dofs = space_->row(element);
        auto rows = dofRows_.row(element);
        bool active = false;
        for (std::size_t i = 0; i < dofs.size(); ++i) {
            // A negative dof must not index the numbering. With numbering {0, -1, 1}, element dofs
            // {2, 1, -1} give rows {1, -1, -1}.
            rows[i] = dofs[i] < 0 ? -1 : numbering_[static_cast<std::size_t>(dofs[i])];
            active = active || rows[i] >= 0;
        }
        active_.row(element)[0] = active ? 1 : -1;
    }
}

Eigen::VectorXd DofMap::expand(const Eigen::Ref<const Eigen::VectorXd>& sol0) const
{
    Eigen::VectorXd full;
    expand(sol0, full);
    return full;
}

void DofMap::expand(const Eigen::Ref<const Eigen::VectorXd>& sol0, Eigen::VectorXd& full) const
{
    if (sol0.size() != size_)
        throw std::runtime_error("Input vector 'sol0' has the wrong size");
    full.setZero(space_->numDofs());
    for (const Element& element : space_->elements()) {
        const auto dofs = space_->row(element);
        const auto rows = dofRows_.row(element);
        // Elements sharing a dof write the same value again, so this assigns and does not add.
        for (std::size_t i = 0; i < dofs.size(); ++i)
            if (rows[i] >= 0)
                full[dofs[i]] = sol0[rows[i]];
    }
}

} // namespace vomra2addon::fe
