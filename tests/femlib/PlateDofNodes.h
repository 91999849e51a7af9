#ifndef QUARIX_TESTS_FEMLIB_PLATEDOFNODES_H
#define QUARIX_TESTS_FEMLIB_PLATEDOFNODES_H

#include "femlib/FEBasis.h"
#include "femlib/PlateSpace.h"

#include <Eigen/Core>

#include <vector>

namespace platetest {

// The node position and component of a plate dof.
struct DofNode {
    Eigen::Vector2d position;
    int component;
};

// Every plate dof's node, found through the elements' dof nodes.
inline std::vector<DofNode> plateDofNodes(const vomra2mr::karvel::plate::PlateSpace& space)
{
    std::vector<DofNode> nodes(static_cast<std::size_t>(space.numDofs()));
    for (const auto& element : space.elements()) {
        Eigen::MatrixXd positions;
        if (mrbase::grid::referenceElementTypeOf(element.type) == mrbase::grid::QUAD)
            vomra2::fe::quadDofNodes(element, positions);
        else
            vomra2::fe::triaDofNodes(element, positions);
        const auto row = space.row(element);
        for (std::size_t i = 0; i < row.size(); ++i)
            nodes[static_cast<std::size_t>(row[i])] = {positions.col(static_cast<Eigen::Index>(i / 3)),
                                                       static_cast<int>(i % 3)};
    }
    return nodes;
}

// The plate vector of a field (w, alpha, beta) given at the dof nodes.
template <class Field>
Eigen::VectorXd interpolate(const vomra2mr::karvel::plate::PlateSpace& space, Field field)
{
    const std::vector<DofNode> nodes = plateDofNodes(space);
    Eigen::VectorXd u(space.numDofs());
    for (std::size_t d = 0; d < nodes.size(); ++d)
        u(static_cast<Eigen::Index>(d)) = field(nodes[d].position)(nodes[d].component);
    return u;
}

} // namespace platetest

#endif
