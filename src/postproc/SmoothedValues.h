#ifndef QUARIX_POSTPROC_SMOOTHEDVALUES_H
#define QUARIX_POSTPROC_SMOOTHEDVALUES_H

#include "postproc/LinearScalarFeSpace.h"
#include "postproc/PatchVertexInfo.h"
#include "postproc/VertexPatch.h"
#include "vomra2/grid/ScalarFeSpace.h"

#include <Eigen/Core>

#include <vector>

// The last step of the stress smoothing for one field: the patch fits of the
// vertices, evaluated at the vertices, become a field of the quadratic scalar
// space. All lists are indexed by vertex index and hold an entry for every
// vertex; the fit coefficients follow the bases of PatchProjector.h (6 for an
// INTERIOR vertex, 3 for a LINEAR one, none for a BORROWING one, whose
// neighbours are all INTERIOR and at least one).
namespace vomra2mr::karvel::plate {

// The value of every vertex v at its position x_v, stored at v's dof of the
// linear space (values has one entry per dof):
//   INTERIOR  v's quadratic fit at x_v, in v's patch coordinates;
//   LINEAR    v's linear fit at x_v;
//   BORROWING the mean over v's neighbours w (repeats counted) of w's
//             quadratic fit at x_v in w's patch coordinates.
void evaluatePatchFits(const vomra2addon::fe::LinearScalarFeSpace& linear,
                       const std::vector<PatchVertexInfo>& vertexInfos,
                       const std::vector<Eigen::VectorXd>& coefficients, const std::vector<VertexPatch>& patches,
                       Eigen::VectorXd& values);

// Replaces `field` by the vertex values of evaluatePatchFits interpolated into
// the quadratic scalar space (interpolate): one entry per dof of `target`.
// The errors of the linear space and of the interpolation pass through; the
// field then holds zeros.
void assignSmoothedValues(const vomra2addon::fe::ScalarFeSpace& target,
                          const std::vector<PatchVertexInfo>& vertexInfos,
                          const std::vector<Eigen::VectorXd>& coefficients, const std::vector<VertexPatch>& patches,
                          Eigen::VectorXd& field);

} // namespace vomra2mr::karvel::plate

#endif
