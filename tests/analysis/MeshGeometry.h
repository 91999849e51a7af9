#ifndef QUARIX_TESTS_ANALYSIS_MESHGEOMETRY_H
#define QUARIX_TESTS_ANALYSIS_MESHGEOMETRY_H

#include "analysis/Grid.h"

#include <Eigen/Core>

#include <array>

namespace zeb::fem::test {

// Physical geometry of a balcony mesh, computed from its flat arrays only.

inline Eigen::Vector2d nodeAt(const Grid& grid, std::uint64_t node)
{
    return {grid.coordinates()[2 * node], grid.coordinates()[2 * node + 1]};
}

inline std::array<Eigen::Vector2d, 4> cornersOf(const Grid& grid, int element)
{
    std::array<Eigen::Vector2d, 4> corners;
    const std::uint64_t first = grid.offsets()[element];
    for (int k = 0; k < 4; ++k) {
        corners[k] = nodeAt(grid, grid.connectivity()[first + k]);
    }
    return corners;
}

// Bilinear map of the unit square onto the element.
inline Eigen::Vector2d mapLocal(const Grid& grid, int element, const Eigen::Vector2d& local)
{
    const auto c = cornersOf(grid, element);
    const double xi = local.x();
    const double eta = local.y();
    return (1 - xi) * (1 - eta) * c[0] + xi * (1 - eta) * c[1] + xi * eta * c[2] + (1 - xi) * eta * c[3];
}

// Determinant of the bilinear map's Jacobian at a local point.
inline double jacobianDeterminant(const Grid& grid, int element, const Eigen::Vector2d& local)
{
    const auto c = cornersOf(grid, element);
    const double xi = local.x();
    const double eta = local.y();
    const Eigen::Vector2d dXi = (1 - eta) * (c[1] - c[0]) + eta * (c[2] - c[3]);
    const Eigen::Vector2d dEta = (1 - xi) * (c[3] - c[0]) + xi * (c[2] - c[1]);
    return dXi.x() * dEta.y() - dXi.y() * dEta.x();
}

// Signed area by the shoelace formula; positive for a counter-clockwise cell.
inline double signedArea(const Grid& grid, int element)
{
    const auto c = cornersOf(grid, element);
    double twice = 0.0;
    for (int k = 0; k < 4; ++k) {
        const Eigen::Vector2d& a = c[k];
        const Eigen::Vector2d& b = c[(k + 1) % 4];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

} // namespace zeb::fem::test

#endif
