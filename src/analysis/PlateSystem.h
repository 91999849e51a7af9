#ifndef QUARIX_ANALYSIS_PLATESYSTEM_H
#define QUARIX_ANALYSIS_PLATESYSTEM_H

#include "analysis/CondensedSystem.h"
#include "analysis/RigidBodyModes.h"
#include "femlib/PlateMaterial.h"
#include "femlib/PlateSpace.h"
#include "femlib/SparseMatrix.h"
#include "postproc/SmoothedResultants.h"
#include "vomra2/grid/Constraints.h"
#include "vomra2/grid/DofMap.h"
#include "vomra2/grid/ScalarFeSpace.h"

#include <Eigen/Core>

#include <cstddef>
#include <memory>
#include <ostream>
#include <vector>

namespace zeb::fem {

// The linear system of one analysis and its vectors. Every dof is active:
// supports act through springs, so every plate dof has a row.
struct PlateSystem
{
    // Whole: the matrix has a row for every plate dof, numbered as the space
    // numbers them (row i is plate dof i), and stores both triangles.
    // Condensed: the quadrilaterals' centres are eliminated (CondensedSystem),
    // whose numbering and matrix the system takes; the results are those of
    // the whole system.
    enum class Form
    {
        Whole,
        Condensed
    };

    // Numbers the plate and the scalar space over the grid and the active
    // dofs, lays out the system matrix with a stored zero at every entry the
    // element assembly writes and sizes every vector with zeros. Logs the
    // total and the active dof count, both the plate space's.
    PlateSystem(std::shared_ptr<const vomra2addon::fe::Grid> grid, std::ostream& log, Form form = Form::Whole);
    // Hands the vectors of the solutions on to the next system
    // (SpareSolutions).
    ~PlateSystem();
    PlateSystem(const PlateSystem&) = delete;
    PlateSystem& operator=(const PlateSystem&) = delete;

    // Replaces the smoothed stress resultants by those of the solution u
    // (smoothStressResultants); only the debug outputs ask for them. The
    // material must be the one the system was assembled with.
    void recoverStressResultants(const vomra2mr::karvel::plate::Material& material);

    // The right-hand side of load case c: rhs, then furtherRhs.
    const Eigen::VectorXd& loads(std::size_t c) const;

    // The grid as the spaces see it; must outlive the space.
    vomra2addon::fe::GridViewFactory factory;
    vomra2mr::karvel::plate::PlateSpace space;
    // One dof per dof node of the plate space, numbered alike.
    vomra2addon::fe::ScalarFeSpace scalarSpace;
    // The whole system's (empty) constraints; null for a condensed one.
    std::unique_ptr<vomra2addon::fe::Constraints> constraints;
    // The condensed system's matrix and centres; null for the whole one.
    std::unique_ptr<CondensedSystem> condensed;
    vomra2addon::fe::DofMap activeMap;
    // One row per support condition, counted before the solution.
    vomra2mr::karvel::shell::RigidBodyModes rigidBodyModes;
    // The whole system's, active x active; empty for a condensed one.
    vomra2mr::la::SparseMatrix matrix;
    // One entry per active dof: the right-hand side of load case 0, the
    // input's own loads, and the lumped spring stiffness.
    Eigen::VectorXd rhs;
    Eigen::VectorXd bedding;
    // Per further load case its right-hand side, like rhs.
    std::vector<Eigen::VectorXd> furtherRhs;
    // Per load case its solution over all plate dofs, like u; the vectors
    // of the system before on the same mesh (SpareSolutions).
    std::vector<Eigen::VectorXd> solutions;
    // One entry per plate dof: solution, applied loads and spring reactions
    // of one design situation.
    Eigen::VectorXd u;
    Eigen::VectorXd f;
    Eigen::VectorXd r;
    // Empty until recoverStressResultants, then one entry per scalar dof.
    vomra2mr::karvel::plate::SmoothedResultants resultants;

private:
    static std::unique_ptr<vomra2addon::fe::Constraints> noConstraints(const vomra2mr::karvel::plate::PlateSpace& space);
    const vomra2addon::fe::DofNumbering& activeNumbering() const;
};

} // namespace zeb::fem

#endif
