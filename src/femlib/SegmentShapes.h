#ifndef QUARIX_FEMLIB_SEGMENTSHAPES_H
#define QUARIX_FEMLIB_SEGMENTSHAPES_H

#include "vomra2/grid/ElementType.h"

#include <Eigen/Core>

// Lagrange shape functions of the line elements on the reference segment s in [-1, 1].
// The end points come first, then the inner nodes:
//
//   Segment2   0 ------------------- 1        s = -1, 1
//   Segment3   0 -------- 2 -------- 1        s = -1, 1, 0
//   Segment4   0 ---- 2 ----- 3 ---- 1        s = -1, 1, -1/3, 1/3
namespace vomra2::grid::shape {

struct Segment2
{
    static constexpr mrbase::grid::ElementType type = mrbase::grid::Segment2;
    static constexpr mrbase::grid::ReferenceElementType reference = mrbase::grid::SEGMENT;
    static constexpr int dimension = 1;
    static constexpr int numNodes = 2;
    using Values = Eigen::Matrix<double, numNodes, 1>;
    using Derivatives = Eigen::Matrix<double, numNodes, 1>;
    static Values values(double s);
    static Derivatives derivatives(double s);
};

struct Segment3
{
    static constexpr mrbase::grid::ElementType type = mrbase::grid::Segment3;
    static constexpr mrbase::grid::ReferenceElementType reference = mrbase::grid::SEGMENT;
    static constexpr int dimension = 1;
    static constexpr int numNodes = 3;
    using Values = Eigen::Matrix<double, numNodes, 1>;
    using Derivatives = Eigen::Matrix<double, numNodes, 1>;
    static Values values(double s);
    static Derivatives derivatives(double s);
};

struct Segment4
{
    static constexpr mrbase::grid::ElementType type = mrbase::grid::Segment4;
    static constexpr mrbase::grid::ReferenceElementType reference = mrbase::grid::SEGMENT;
    static constexpr int dimension = 1;
    static constexpr int numNodes = 4;
    using Values = Eigen::Matrix<double, numNodes, 1>;
    using Derivatives = Eigen::Matrix<double, numNodes, 1>;
    static Values values(double s);
    static Derivatives derivatives(double s);
};

} // namespace vomra2::grid::shape

#endif
