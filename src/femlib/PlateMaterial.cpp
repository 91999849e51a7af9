/*
 * Evaluates the linear slab thickness and builds the material record, checking the elastic
 * constants before filling its matrix.
 */
#include "femlib/PlateMaterial.h"

#include <stdexcept>
#include <utility>

namespace vomra2mr::karvel::plate {

double LinearThickness::operator()(const Eigen::Vector2d& point) const
{
    // Gives thickIn at y = 0 and thickOut at y = width1; values of y beyond these are
    // extrapolated.
    return ((thickOut - thickIn) / width1) * point.y() + thickIn;
}

Material makeMaterial(std::shared_ptr<const ThicknessFunction> thickness, double youngsModulus, double nu,
                      double density)
{
    // The negated comparisons also reject NaN.
    if (!(youngsModulus > 0.0))
        throw std::domain_error("Young's modulus has to be >0 ");
    if (!(nu > -1.0 && nu < 0.5))
        throw std::domain_error("Expected -1 < nu < 0.5 ");
    Material material;
    material.thickness = std::move(thickness);
    material.youngsModulus = youngsModulus;
    material.nu = nu;
    material.density = density;
    // For E = 96 and nu = 0.2 this is 100, which gives 20 in xx-yy and 40 in xy-xy.
    const double e = youngsModulus / (1.0 - nu * nu);
    material.D(XX, XX) = e;
    material.D(YY, YY) = e;
    material.D(XX, YY) = nu * e;
    material.D(YY, XX) = nu * e;
    material.D(XY, XY) = ((1.0 - nu) * 0.5) * e;
    material.D(XZ, XZ) = ((1.0 - nu) * 0.5 * material.kappa) * e;
    material.D(YZ, YZ) = ((1.0 - nu) * 0.5 * material.kappa) * e;
    return material;
}

} // namespace vomra2mr::karvel::plate
