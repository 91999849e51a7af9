#ifndef QUARIX_FEMLIB_PLATEMATERIAL_H
#define QUARIX_FEMLIB_PLATEMATERIAL_H

#include "femlib/FunctorWrapper.h"

#include <Eigen/Core>

#include <memory>

namespace vomra2mr::karvel::plate {

// Slab thickness varying linearly across the slab in y:
// t = ((thickOut - thickIn) / width1) * y + thickIn, in this order of operations.
struct LinearThickness
{
    double thickIn = 0.0;
    double thickOut = 0.0;
    double width1 = 1.0;

    double operator()(const Eigen::Vector2d& point) const;
};

using ThicknessFunction = vomra2addon::gridfun::FunctorWrapper<LinearThickness>;

// Strain components, the rows and columns of D.
enum Strain { XX = 0, YY = 1, ZZ = 2, XY = 3, XZ = 4, YZ = 5 };

// The material record of the Reissner-Mindlin plate, built once per calculation.
struct Material
{
    std::shared_ptr<const ThicknessFunction> thickness;
    // Young's modulus in N/m^2, > 0.
    double youngsModulus = 0.0;
    // Poisson's ratio, -1 < nu < 0.5.
    double nu = 0.0;
    // Dead-weight density as the caller hands it over (load factor applied); the dead-weight
    // load multiplies it by t(y) and g.
    double density = 0.0;
    double epsilon = 1e-5;
    double kappa = 5.0 / 6.0;
    // Material matrix over the strains xx, yy, zz, xy, xz, yz (engineering shears), without
    // thickness: E' = E / (1 - nu^2) in xx-xx and yy-yy, nu E' in xx-yy, the shear modulus
    // (1 - nu) / 2 E' in xy-xy, kappa times it in xz-xz and yz-yz, zero elsewhere.
    Eigen::Matrix<double, 6, 6> D = Eigen::Matrix<double, 6, 6>::Zero();
};

using PlateMaterial = Material;

// Builds the record and its material matrix. Throws std::domain_error "Young's modulus has
// to be >0 " when E <= 0 and "Expected -1 < nu < 0.5 " when nu is outside (-1, 0.5), in this
// order.
Material makeMaterial(std::shared_ptr<const ThicknessFunction> thickness, double youngsModulus, double nu,
                      double density);

} // namespace vomra2mr::karvel::plate

#endif
