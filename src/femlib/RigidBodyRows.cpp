/*
 * Turns supported plate quantities into coefficient rows for the rigid-body motions, by walking
 * the list of pairs and looking up vertex coordinates where a deflection needs them.
 */
#include "femlib/RigidBodyRows.h"

#include <stdexcept>
#include <string>

namespace vomra2mr::karvel::plate {

namespace {

const Eigen::VectorXd& coordinatesOf(const vomra2addon::fe::NodeCoordinates& vertices, std::int32_t vertex)
{
    // The length test matters because pointRow takes a fixed vector of two entries, to which the
    // result is converted.
    if (vertex < 0 || static_cast<std::size_t>(vertex) >= vertices.size()
        || vertices[static_cast<std::size_t>(vertex)].size() != 2)
        throw std::out_of_range("Vertex " + std::to_string(vertex) + " has no coordinates");
    return vertices[static_cast<std::size_t>(vertex)];
}

} // namespace

RigidBodyRows constraintRows(const vomra2addon::fe::NodeCoordinates& vertices,
                             const std::vector<vomra2addon::fe::Constraints::Pair>& pairs)
{
    RigidBodyRows rows = RigidBodyRows::Zero(static_cast<Eigen::Index>(pairs.size()), 3);
    for (std::size_t j = 0; j < pairs.size(); ++j) {
        const auto [component, vertex] = pairs[j];
        const auto row = static_cast<Eigen::Index>(j);
        // Rotations do not depend on position, so their vertex is not checked, and the component
        // number is also the column: (2, 7) gives (0, 0, 1), while (0, 7) with vertex 7 at (2, 3)
        // gives (1, 3, -2).
        if (component == 0)
            rows.row(row) = pointRow(coordinatesOf(vertices, vertex));
        else if (component == 1 || component == 2)
            rows(row, component) = 1.0;
        else
            throw std::logic_error("Only 3 DoFs are considered here");
    }
    return rows;
}

RigidBodyRows pointRow(const Eigen::Vector2d& point)
{
    RigidBodyRows row(1, 3);
    row << 1.0, point.y(), -point.x();
    return row;
}

} // namespace vomra2mr::karvel::plate
