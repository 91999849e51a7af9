/*
 * Maps the three reference nodes of each curve line to physical points and spreads their x and y
 * over the dofs of a two-component curve space.
 */
#include "femlib/CurveDofCoordinates.h"

#include "femlib/FEBasis.h"
#include "femlib/GeometryMaps.h"

namespace vomra2::fe {

Eigen::Matrix<double, 2, 3> lineDofNodes(const vomra2mr::grid::spacecurve::Line& line)
{
    return grid::mapLinePoints<3>(line.type(), line.geometry.coordinates(), referenceNodesLine3());
}

} // namespace vomra2::fe

namespace vomra2addon::fe {

Eigen::VectorXd curveDofCoordinates(const CurveFeSpace<2>& space)
{
    Eigen::VectorXd coordinates = Eigen::VectorXd::Zero(space.numDofs());
    for (const auto& line : space.elements()) {
        const Eigen::Matrix<double, 2, 3> nodes = vomra2::fe::lineDofNodes(line);
        const auto row = space.row(line);
        // Entry k belongs to node k / 2 and component k % 2: k = 5 is the y of node 2, the middle.
        // Negative dofs are skipped.
        for (std::size_t k = 0; k < row.size(); ++k)
            if (row[k] >= 0)
                coordinates(row[k]) = nodes(static_cast<Eigen::Index>(k % 2), static_cast<Eigen::Index>(k / 2));
    }
    return coordinates;
}

} // namespace vomra2addon::fe
