#ifndef QUARIX_ANALYSIS_PLATESYSTEM_H
#define QUARIX_ANALYSIS_PLATESYSTEM_H

#include "analysis/RigidBodyModes.h"
#include "femlib/PlateMaterial.h"
#include "femlib/PlateSpace.h"
#include "femlib/SparseMatrix.h"
#include "postproc/SmoothedResultants.h"
#include "vomra2/grid/Constraints.h"
#include "vomra2/grid/DofMap.h"
#include "vomra2/grid/ScalarFeSpace.h"

#include <Eigen/Core>

#include <memory>
#include <ostream>

namespace zeb::fem {

// The linear system of one analysis and its vectors. Every dof is active:
// supports act through springs, so the active numbering is the identity and
// row i of the system is plate dof i.
struct PlateSystem
{
    // Numbers the plate and the scalar space over the grid, builds the (empty) constraints
    // and the dof map of the active dofs, lays out the system matrix with a
    // stored zero at every entry of the map's sparsity pattern (the element
    // assembly writes each of them) and sizes every vector with zeros. Logs the
    // total and the active dof count.
    PlateSystem(std::shared_ptr<const vomra2addon::fe::Grid> grid, std::ostream& log);
    PlateSystem(const PlateSystem&) = delete;
    PlateSystem& operator=(const PlateSystem&) = delete;

    // Replaces the smoothed stress resultants by those of the solution u
    // (smoothStressResultants); only the debug outputs ask for them. The
    // material must be the one the system was assembled with.
    void recoverStressResultants(const vomra2mr::karvel::plate::Material& material);

    // The grid as the spaces see it; must outlive the space.
    vomra2addon::fe::GridViewFactory factory;
    vomra2mr::karvel::plate::PlateSpace space;
    // One dof per dof node of the plate space, numbered alike.
    vomra2addon::fe::ScalarFeSpace scalarSpace;
    std::unique_ptr<vomra2addon::fe::Constraints> constraints;
    vomra2addon::fe::DofMap activeMap;
    // One row per support condition, counted before the solution.
    vomra2mr::karvel::shell::RigidBodyModes rigidBodyModes;
    // Active x active.
    vomra2mr::la::SparseMatrix matrix;
    // One entry per active dof: right-hand side and lumped spring stiffness.
    Eigen::VectorXd rhs;
    Eigen::VectorXd bedding;
    // One entry per plate dof: solution, applied loads, spring reactions.
    Eigen::VectorXd u;
    Eigen::VectorXd f;
    Eigen::VectorXd r;
    // Empty until recoverStressResultants, then one entry per scalar dof.
    vomra2mr::karvel::plate::SmoothedResultants resultants;

private:
    static std::unique_ptr<vomra2addon::fe::Constraints> noConstraints(const vomra2mr::karvel::plate::PlateSpace& space);
};

} // namespace zeb::fem

#endif
