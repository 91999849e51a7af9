#ifndef QUARIX_ANALYSIS_PLATEASSEMBLY_H
#define QUARIX_ANALYSIS_PLATEASSEMBLY_H

#include "analysis/BoundarySupports.h"
#include "analysis/EdgeLoad.h"
#include "analysis/ElementPoint.h"
#include "analysis/PlateModel.h"
#include "analysis/PlateSystem.h"
#include "femlib/PlateMaterial.h"

#include <ostream>
#include <vector>

// The assembly steps of the plate system, in the order the analysis runs
// them: boundary springs, stiffness, spring diagonal, columns, then the loads.
namespace zeb::fem {

// Lumps the springs of every supported boundary onto the bedding diagonal:
// each curve node receives on w the integral of kt times its line basis
// function over the lines around it, on the rotation about the tangent the
// same with kr (3-point Gauss rule per line, springs of the interval holding
// the line's centre). Throws std::runtime_error "Bedding vector has not the
// right size" when a boundary's coupling does not fit the plate space.
// Every interval with kt > 0 adds the points of its boundary's curve nodes,
// every interval with kr > 0 the boundary's tangent direction to the
// rigid-body rows.
void assembleBoundarySprings(PlateSystem& system, const BoundarySupports& supports);

// Adds every element's stiffness at its active dofs, then compresses the
// matrix; a condensed system condenses each element first
// (CondensedSystem::addStiffness). Elements alike share one matrix
// (ElementMatrices) unless share is false.
void assembleStiffness(PlateSystem& system, const vomra2mr::karvel::plate::Material& material, bool share = true);

// Adds the lumped boundary springs (the bedding diagonal) to the diagonal.
void addSpringDiagonal(PlateSystem& system);

// Adds a consistent point spring kc N_i N_j on the deflections of the
// column's element for every column point, and the column's position to the
// rigid-body rows whatever kc is. Throws std::runtime_error
// "Element number <k> is out of bound" for an element the grid lacks.
void assembleColumnSprings(PlateSystem& system, const std::vector<ElementPoint>& columns, double kc);

// Counts the rigid-body modes the collected support rows leave (tolerance
// 1e-8) and throws vomra2mr::karvel::shell::RigidBodyModeException with
// their number when there are any.
void checkRigidBodyModes(PlateSystem& system);

// The physical position of a point given in an element's local coordinates.
Eigen::Vector2d physicalPoint(const PlateSystem& system, const ElementPoint& point);

// Adds the uniform surface load q (positive downwards) and the dead weight
// t(y) density g of the material to a right-hand side (one entry per active
// dof), logging each; a load of zero adds nothing.
void assembleAreaLoads(const PlateSystem& system, const vomra2mr::karvel::plate::Material& material,
    double surfaceLoad, Eigen::VectorXd& rhs, std::ostream& log);

// Adds the line load on w and the line moment on the boundary's rotation
// along every element side of every boundary, supported or not, with the
// 2-point Gauss rule, to a right-hand side; a boundary without either adds
// nothing. Throws std::runtime_error "Element number <k> is out of bound" for
// an element the grid lacks and "Wrong index partition" for a dof outside the
// system.
void assembleLineLoads(const PlateSystem& system, const std::vector<EdgeLoad>& loads, Eigen::VectorXd& rhs);

// Every step in order: boundary springs, stiffness, spring diagonal, column
// springs, the rigid-body check, then the surface load, the dead weight and
// the line loads: the input's own into rhs, those of every further load case
// into furtherRhs.
void assemblePlateSystem(PlateSystem& system, const PlateModel& model, const BoundarySupports& supports,
    const AnalysisInput& input, std::ostream& log);

} // namespace zeb::fem

#endif
