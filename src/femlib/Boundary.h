#ifndef QUARIX_FEMLIB_BOUNDARY_H
#define QUARIX_FEMLIB_BOUNDARY_H

#include "femlib/PlateSpace.h"
#include "femlib/SparseMatrix.h"
#include "vomra2/grid/CurveFeSpace.h"
#include "vomra2/grid/CurveGrid.h"
#include "vomra2/grid/EdgeSubset.h"
#include "vomra2/grid/GridProxy.h"
#include "vomra2/grid/LookupContainer.h"

#include <Eigen/Core>

#include <cstdint>
#include <memory>
#include <vector>

namespace vomra2mr::karvel::plate {

// How a boundary holds the plate: support kind (0 an edge that cannot restrain rotation,
// 2 a soft support) and rotation mode (0 not restrained, 1 fixed, 2 soft). Values outside
// these pass unchecked.
struct SupportCondition {
    std::int32_t supportKind;
    std::int32_t rotationMode;
};

// One supported boundary of the plate: the supported element sides, a curve grid along them
// with a three-component curve space, the coupling matrix that ties every curve dof to the
// plate dof of the same node and component, the line mass matrix of the scalar curve space
// and the positions of the curve's dof nodes. It fixes no dof; the owner decides what the
// support does through these members. Complete after construction, never changed; the plate
// space must outlive it.
template <class Space>
class Boundary
{
public:
    using CurveSpace = vomra2addon::fe::CurveFeSpace<3>;
    using Sides = std::vector<vomra2::volume2dGrid::hybrid::ElementEdge>;

    // `clampedEdges` are (local edge, proxy position) pairs of the proxy the plate grid was
    // built from. std::runtime_error "Cannot fix rotation on a soft support" for (2, 1),
    // "Cannot constrain rotation on this edge" for support kind 0 with a rotation mode other
    // than 0; failures of the curve grid and space come first.
    Boundary(const Space& space, const vomra2::grid::proxy::GridProxy& proxy, Sides clampedEdges,
             SupportCondition condition);
    Boundary(const Boundary&) = delete;
    Boundary& operator=(const Boundary&) = delete;

    // Sets (curve dof, plate dof) to 1.0 for every node and component of every line.
    static void fillCoupling(const CurveSpace& curveSpace, const Space& space,
                             const vomra2mr::grid::spacecurve::LookupContainer& lookup, la::SparseMatrix& matrix);
    // Adds the line mass matrix of every line at the line's dofs.
    static void assembleLineMass(const vomra2addon::fe::CurveFeSpace<1>& space, double coefficient,
                                 la::SparseMatrix& matrix);

    const Space& space() const { return *space_; }
    const vomra2::volume2dGrid::hybrid::EdgeSubset& edgeSubset() const { return edgeSubset_; }
    std::int32_t supportKind() const { return supportKind_; }
    std::int32_t rotationMode() const { return rotationMode_; }
    const vomra2mr::grid::spacecurve::LookupContainer& lookup() const { return lookup_; }
    const std::shared_ptr<const vomra2mr::grid::spacecurve::CurveGrid>& curveGrid() const { return curveGrid_; }
    const CurveSpace& curveSpace() const { return curveSpace_; }
    // Curve dofs x plate dofs, compressed.
    const la::SparseMatrix& coupling() const { return coupling_; }
    // Square over the dofs of the scalar curve space, compressed.
    const la::SparseMatrix& lineMass() const { return lineMass_; }
    // Per dof of the two-component curve space: x or y of its dof node.
    const Eigen::VectorXd& nodeCoordinates() const { return nodeCoordinates_; }

private:
    void checkCondition_() const;
    void buildCoupling_();
    void buildLineMass_();

    const Space* space_;
    vomra2::volume2dGrid::hybrid::EdgeSubset edgeSubset_;
    std::int32_t supportKind_;
    std::int32_t rotationMode_;
    vomra2mr::grid::spacecurve::LookupContainer lookup_;
    std::shared_ptr<const vomra2mr::grid::spacecurve::CurveGrid> curveGrid_;
    vomra2mr::grid::spacecurve::GridViewFactory curveFactory_;
    CurveSpace curveSpace_;
    la::SparseMatrix coupling_;
    la::SparseMatrix lineMass_;
    Eigen::VectorXd nodeCoordinates_;
};

} // namespace vomra2mr::karvel::plate

#endif
