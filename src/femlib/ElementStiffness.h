#ifndef QUARIX_FEMLIB_ELEMENTSTIFFNESS_H
#define QUARIX_FEMLIB_ELEMENTSTIFFNESS_H

#include "femlib/PlateMaterial.h"
#include "vomra2/grid/ElementType.h"
#include "vomra2/grid/HybridLevel.h"

#include <Eigen/Core>

#include <vector>

namespace vomra2mr::karvel::plate {

// Stiffness matrix of one Reissner-Mindlin plate element with the quadratic basis: 27 x 27
// for an element of shape QUAD (3x3 rule), 18 x 18 for TRIA (six-point rule). Index 3n + k is
// node n and component k (0 = w, 1 = alpha, 2 = beta). Strains per point:
//   xx = d(beta)/dx, yy = -d(alpha)/dy, xy = d(beta)/dy - d(alpha)/dx,
//   xz = dw/dx + beta, yz = dw/dy - alpha,
// bending rows of D scaled by t^3/12 and shear rows by t, t the thickness at the point.
// The geometry is the element's type and node coordinates (x0, y0, x1, y1, ...).
// Throws std::logic_error "helper::ApplyUniversal: Reference element not contained in list!"
// for other shapes; a NaN or infinite entry (degenerate element, bad thickness) writes one
// line to the standard error stream and throws std::runtime_error "Bad matrix entry for
// element with center = cx, cy".
Eigen::MatrixXd elementStiffness(const Material& material, mrbase::grid::ElementType type,
                                 const double* coordinates);
Eigen::MatrixXd elementStiffness(const Material& material, const vomra2::volume2dGrid::hybrid::Element& element);

// What the matrix depends on besides the material and the type: the node coordinates
// relative to the first node (x0 - x0, y0 - y0, x1 - x0, ...) and the thickness at the
// integration points, in the rule's order. pointThicknesses throws for a shape other than
// QUAD and TRIA as elementStiffness does.
std::vector<double> relativeCoordinates(mrbase::grid::ElementType type, const double* coordinates);
Eigen::VectorXd pointThicknesses(const Material& material, mrbase::grid::ElementType type,
                                 const double* coordinates);

} // namespace vomra2mr::karvel::plate

namespace vomra2addon::fe {

// True when some entry is NaN or infinite, after writing "(i, j) = x is nan or inf " about
// the first one in row-major order to the standard error stream.
bool hasNanOrInf27(const Eigen::Matrix<double, 27, 27>& matrix);
bool hasNanOrInf18(const Eigen::Matrix<double, 18, 18>& matrix);

} // namespace vomra2addon::fe

#endif
