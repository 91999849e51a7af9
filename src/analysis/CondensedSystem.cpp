/*
 * Assembles the plate matrix without the quadrilaterals' centre nodes and carries loads and
 * solutions between the condensed and the full system. The constructor fixes the numbering, and
 * addStiffness then fills the matrix and stores the centre blocks that every later step reads.
 * condenseLoads gives the right-hand side, a solver outside this class finds x, recover adds the
 * centre values, and residual checks the result against both sets of rows. All of these must be
 * given a map with the same element order and numbering as addStiffness had.
 */
#include "analysis/CondensedSystem.h"

#include "analysis/FillReducingOrder.h"
#include "femlib/ElementMatrices.h"
#include "vomra2/grid/ApplyUniversal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace zeb::fem {

namespace {

using vomra2addon::fe::DofMap;
using vomra2addon::fe::Element;
using vomra2mr::karvel::plate::CentreCondensation;
using Row = vomra2addon::fe::DofHandler::ConstRow;

constexpr std::int32_t components = 3;
// Marks a matrix number whose centre has not been condensed yet.
constexpr std::size_t noCentre = static_cast<std::size_t>(-1);

bool isQuadrilateral(const Element& element)
{
    return mrbase::grid::referenceElementTypeOf(element.type) == mrbase::grid::QUAD;
}

// The nodes of the row's first `count` local nodes.
template <std::size_t count>
std::array<std::int32_t, count> nodesOf(Row row)
{
    std::array<std::int32_t, count> nodes;
    // A node's three dofs are consecutive and start at a multiple of three, so the first one names
    // the node: dof 12 belongs to node 4.
    for (std::size_t k = 0; k < count; ++k)
        nodes[k] = row[components * k] / components;
    return nodes;
}

// The entries of a vector at the centre's dofs, the row's last three.
Eigen::Vector3d centreEntries(Row row, const Eigen::VectorXd& values)
{
    const std::size_t first = CentreCondensation::kept;
    return {values(row[first]), values(row[first + 1]), values(row[first + 2])};
}

// The entries at the row's other dofs.
CentreCondensation::Kept keptEntries(Row row, const CondensedSystem::Column& values)
{
    // These rows all lie below matrix.size(), so the function takes the short vector x as well as
    // a full solution u.
    CentreCondensation::Kept kept;
    for (int k = 0; k < CentreCondensation::kept; ++k)
        kept(k) = values(row[static_cast<std::size_t>(k)]);
    return kept;
}

} // namespace

// The layout is computed once and passed on, so that the matrix graph and the numbering come from
// the same fill-reducing order.
CondensedSystem::CondensedSystem(const vomra2mr::karvel::plate::PlateSpace& space) : CondensedSystem(layOut(space))
{
}

CondensedSystem::CondensedSystem(Layout layout) : matrix(layout.graph), numbering_(std::move(layout.numbering))
{
}

CondensedSystem::Layout CondensedSystem::layOut(const vomra2mr::karvel::plate::PlateSpace& space)
{
    const auto elements = space.elements();
    const auto centres = static_cast<std::int32_t>(std::count_if(elements.begin(), elements.end(), isQuadrilateral));
    // The space numbers the centres last.
    const std::int32_t keptNodes = space.numDofs() / components - centres;
    const vomra2addon::fe::NodeGraph graph(space, keptNodes);
    const std::vector<std::int32_t> name = fillReducingOrder(graph);
    vomra2addon::fe::DofNumbering numbering;
    numbering.map.resize(static_cast<std::size_t>(space.numDofs()));
    // Starting from the identity leaves the centre dofs at their own numbers; the loop below
    // renames only the kept nodes. With name[5] = 2, dofs 15, 16 and 17 move to rows 6, 7 and 8.
    std::iota(numbering.map.begin(), numbering.map.end(), 0);
    for (std::int32_t n = 0; n < keptNodes; ++n)
        for (std::int32_t m = 0; m < components; ++m)
            numbering.map[static_cast<std::size_t>(components * n + m)] = components * name[static_cast<std::size_t>(n)] + m;
    numbering.count = space.numDofs();
    return {graph.renamed(name), std::move(numbering)};
}

void CondensedSystem::addStiffness(const DofMap& map, const vomra2mr::karvel::plate::Material& material, bool share)
{
    const auto elements = map.space().elements();
    vomra2mr::karvel::plate::ElementMatrices matrices(material, share);
    // By the number of a quadrilateral's matrix: its centre's place in
    // distinctCentres_ and in condensed.
    std::vector<std::size_t> centreOf;
    std::vector<CentreCondensation::Matrix> condensed;
    centres_.reserve(elements.size());
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const Element& element = elements[e];
        const std::size_t number = matrices.find(element.geometry.type(), element.geometry.coordinates());
        const Eigen::MatrixXd& k = matrices.matrix(number);
        const Row row = map.row(element);
        vomra2::helper::applyUniversal(
            mrbase::grid::referenceElementTypeOf(element.type),
            [&] {
                // Triangles draw their numbers from the same ElementMatrices, so the list can have
                // gaps, which stay at noCentre.
                if (number >= centreOf.size())
                    centreOf.resize(number + 1, noCentre);
                if (centreOf[number] == noCentre) {
                    // The element's place e goes along for the error message about a singular
                    // centre block. The index taken below counts condensed but is also used for
                    // distinctCentres_, which holds only while both start empty and grow together;
                    // a second call of addStiffness would break it.
                    distinctCentres_.emplace_back(k, e);
                    condensed.push_back(distinctCentres_.back().condensedMatrix(k));
                    centreOf[number] = condensed.size() - 1;
                }
                // One entry per quadrilateral, also when its centre block is shared, because
                // forEachCentre counts through this list.
                centres_.push_back(centreOf[number]);
                matrix.addElement(nodesOf<8>(row), condensed[centreOf[number]]);
            },
            [&] { matrix.addElement(nodesOf<6>(row), k); });
    }
}

template <class Visit>
void CondensedSystem::forEachCentre(const DofMap& map, Visit&& visit) const
{
    // The counter advances on quadrilaterals only. For a quadrilateral, a triangle and another
    // quadrilateral, the third element reads centres_[1]; the elements must therefore come in the
    // order addStiffness saw them.
    std::size_t centre = 0;
    for (const Element& element : map.space().elements())
        if (isQuadrilateral(element))
            visit(map.row(element), distinctCentres_[centres_[centre++]]);
}

void CondensedSystem::condenseLoads(const DofMap& map, const Vector& loads, Eigen::Ref<Vector> condensed) const
{
    // The target is a view that cannot grow, so it must already have matrix.size() entries.
    condensed = loads.head(matrix.size());
    forEachCentre(map, [&](Row row, const CentreCondensation& centre) {
        const CentreCondensation::Kept transfer = centre.loadTransfer(centreEntries(row, loads));
        // Adding matters here, since neighbouring elements share nodes and each transfers its own
        // centre's part.
        for (int k = 0; k < CentreCondensation::kept; ++k)
            condensed(row[static_cast<std::size_t>(k)]) += transfer(k);
    });
}

CondensedSystem::Vector CondensedSystem::condensedLoads(const DofMap& map, const Vector& loads) const
{
    Vector condensed(matrix.size());
    condenseLoads(map, loads, condensed);
    return condensed;
}

void CondensedSystem::recover(const DofMap& map, const Column& x, const Vector& loads, Vector& u) const
{
    u.resize(loads.size());
    u.head(matrix.size()) = x;
    forEachCentre(map, [&](Row row, const CentreCondensation& centre) {
        // Needs the original loads, not the condensed ones, because the centre's own load enters
        // its value. Each centre depends on its own element alone.
        const Eigen::Vector3d values = centre.centreValues(keptEntries(row, x), centreEntries(row, loads));
        for (int m = 0; m < components; ++m)
            u(row[static_cast<std::size_t>(CentreCondensation::kept + m)]) = values(m);
    });
}

CondensedSystem::Vector CondensedSystem::recovered(const DofMap& map, const Column& x, const Vector& loads) const
{
    Vector u;
    recover(map, x, loads, u);
    return u;
}

double CondensedSystem::residual(const DofMap& map, const Vector& u, const Vector& loads,
                                 const Column& condensedLoads) const
{
    Vector product(matrix.size());
    matrix.multiply(u.head(matrix.size()), {product});
    return residual(map, u, loads, condensedLoads, product);
}

double CondensedSystem::residual(const DofMap& map, const Vector& u, const Vector& loads,
                                 const Column& condensedLoads, const Column& product) const
{
    // The two groups of rows are disjoint, so their squared norms add up: a matrix part of 3 and a
    // centre part of 4 give a residual of 5.
    double squared = (product - condensedLoads).squaredNorm();
    forEachCentre(map, [&](Row row, const CentreCondensation& centre) {
        squared += centre.centreResidual(keptEntries(row, u), centreEntries(row, u), centreEntries(row, loads))
                       .squaredNorm();
    });
    return std::sqrt(squared);
}

} // namespace zeb::fem
