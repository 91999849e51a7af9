/*
 * Builds the matrices and node positions that link one supported edge of the plate to a curve
 * space along it. The constructor first sets up the curve grid and space, then checks the support
 * condition, and after that assembles the coupling, the line mass and the coordinates. The
 * coupling is made in two passes, one counting and one writing, which share a single traversal and
 * so meet the same dof pairs.
 */
#include "femlib/Boundary.h"

#include "femlib/CurveDofCoordinates.h"
#include "femlib/LineMass.h"
#include "vomra2/grid/SparsityPattern.h"

#include <stdexcept>
#include <utility>

namespace vomra2mr::karvel::plate {

namespace {

// The value 0 has two names because it is compared once as a rotation mode and once as a support
// kind.
constexpr std::int32_t noRotation = 0;
constexpr std::int32_t fixedRotation = 1;
constexpr std::int32_t edgeWithoutRotation = 0;
constexpr std::int32_t softSupport = 2;

// Calls couple(curve dof, plate dof) for every node and component of every
// line; a node that two lines share comes once for each.
template <class Space, class Couple>
void forEachCouple(const vomra2addon::fe::CurveFeSpace<3>& curveSpace, const Space& space,
                   const vomra2mr::grid::spacecurve::LookupContainer& lookup, Couple&& couple)
{
    for (const auto& line : curveSpace.elements()) {
        const auto& entry = lookup.find(&line);
        const auto plateRow = space.row(*entry.element);
        // The coupling relies on nodes[j] being the same point as the line's own node j, since
        // both are paired by j alone.
        const auto nodes = Space::edgeDofs(*entry.element, entry.localEdge);
        const auto curveRow = curveSpace.row(line);
        for (std::size_t j = 0; j < 3; ++j)
            for (std::size_t k = 0; k < 3; ++k) {
                // Dofs are stored node by node with three components each: node 2, component 1 is
                // entry 7. A negative curve dof is skipped.
                const std::int32_t r = curveRow[3 * j + k];
                if (r >= 0)
                    couple(r, plateRow[3 * static_cast<std::size_t>(nodes[j]) + k]);
            }
    }
}

} // namespace

// The initialisers depend on the order in which the class declares its members: the curve grid
// takes lookup_ and edgeSubset_, the factory takes the grid, and the curve space takes the
// factory. Moving a declaration could hand a later one an unconstructed member.
template <class Space>
Boundary<Space>::Boundary(const Space& space, const vomra2::grid::proxy::GridProxy& proxy, Sides clampedEdges,
                          SupportCondition condition)
    : space_(&space), edgeSubset_(proxy, std::move(clampedEdges)), supportKind_(condition.supportKind),
      rotationMode_(condition.rotationMode),
      curveGrid_(std::make_shared<const vomra2mr::grid::spacecurve::CurveGrid>(space.factory(), lookup_,
                                                                                edgeSubset_, true)),
      curveFactory_(curveGrid_), curveSpace_(curveFactory_)
{
    checkCondition_();
    buildCoupling_();
    buildLineMass_();
    const vomra2addon::fe::CurveFeSpace<2> coordinateSpace(curveFactory_);
    nodeCoordinates_ = vomra2addon::fe::curveDofCoordinates(coordinateSpace);
}

// Pairs are (support kind, rotation mode): (2, 1) and (0, 2) throw, (2, 2) and (0, 0) pass.
template <class Space>
void Boundary<Space>::checkCondition_() const
{
    if (supportKind_ == softSupport && rotationMode_ == fixedRotation)
        throw std::runtime_error("Cannot fix rotation on a soft support");
    if (supportKind_ == edgeWithoutRotation && rotationMode_ != noRotation)
        throw std::runtime_error("Cannot constrain rotation on this edge");
}

template <class Space>
void Boundary<Space>::buildCoupling_()
{
    // Room for every entry in its plate dof's column, counted directly: a
    // pattern of the coupling would hold a list for each of the plate's dofs,
    // most of them empty, for the few dofs along the boundary.
    std::vector<std::int32_t> entries(static_cast<std::size_t>(space_->numDofs()), 0);
    forEachCouple(curveSpace_, *space_, lookup_, [&entries](std::int32_t, std::int32_t column) {
        if (column >= 0)
            ++entries[static_cast<std::size_t>(column)];
    });
    // The counts are upper bounds: a node shared by two lines is counted twice in its column,
    // although both visits write the same entry.
    coupling_.initialize(curveSpace_.numDofs(), space_->numDofs(), entries);
    fillCoupling(curveSpace_, *space_, lookup_, coupling_);
    coupling_.compress();
}

template <class Space>
void Boundary<Space>::buildLineMass_()
{
    // The scalar space is needed just for assembly. With the coefficient 1.0 the matrix carries no
    // support stiffness.
    const vomra2addon::fe::CurveFeSpace<1> scalarSpace(curveFactory_);
    lineMass_.initFromPattern(vomra2addon::fe::SparsityPattern::fromSpaces(scalarSpace, scalarSpace));
    assembleLineMass(scalarSpace, 1.0, lineMass_);
    lineMass_.compress();
}

template <class Space>
void Boundary<Space>::fillCoupling(const CurveSpace& curveSpace, const Space& space,
                                   const vomra2mr::grid::spacecurve::LookupContainer& lookup,
                                   la::SparseMatrix& matrix)
{
    // Sets instead of adding, because a node shared by two lines is visited twice and a sum would
    // leave 2.0 there.
    forEachCouple(curveSpace, space, lookup,
                  [&matrix](std::int32_t row, std::int32_t column) { matrix.set(row, column, 1.0); });
}

template <class Space>
void Boundary<Space>::assembleLineMass(const vomra2addon::fe::CurveFeSpace<1>& space, double coefficient,
                                       la::SparseMatrix& matrix)
{
    // Here contributions must add up: a dof shared by two lines gets a share of the mass from
    // both.
    for (const auto& line : space.elements()) {
        const auto dofs = space.row(line);
        matrix.addLocal(dofs, dofs, lineMassMatrix(coefficient, line));
    }
}

// The member templates are defined in this source file, so another space type needs its own
// instantiation here to link.
template class Boundary<PlateSpace>;

} // namespace vomra2mr::karvel::plate
