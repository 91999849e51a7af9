/*
 * Fills the linear system of a plate on springs: its matrix, the rows that test for rigid-body
 * motion and one right-hand side per load case. The functions share a PlateSystem and add to what
 * it already holds, so each step is meant to run once on a fresh system. Local element entries
 * reach global rows through the active map, where a negative number marks a dof without a row. The
 * matrix is either whole or condensed, and the helpers choose between the two.
 */
#include "analysis/PlateAssembly.h"

#include "analysis/AnalysisLog.h"
#include "analysis/RigidBodyModeException.h"
#include "femlib/ElementMatrices.h"
#include "femlib/GeometryMaps.h"
#include "femlib/LoadVectors.h"
#include "femlib/QuadratureData.h"
#include "femlib/RigidBodyRows.h"
#include "femlib/VectorManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zeb::fem {
namespace {

using vomra2addon::fe::Element;

// The gravitational acceleration of the dead weight (m/s^2).
constexpr double gravity = 9.80665;

// A negative index is refused before the cast, which would turn it into a huge unsigned number.
const Element& elementAt(const PlateSystem& system, int index)
{
    const auto elements = system.space.elements();
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) {
        throw std::runtime_error("Element number " + std::to_string(index) + " is out of bound");
    }
    return elements[static_cast<std::size_t>(index)];
}

Eigen::Vector2d physicalPoint(const Element& element, const Eigen::Vector2d& local)
{
    return vomra2::grid::geometryGlobal(element.geometry.type(), element.geometry.coordinates(), local);
}

// The element vector of a side's line load and moment p = (w, alpha, beta)
// per length: sum over the Gauss points of N_j p_m w_k L lambda, with L the
// physical side length and lambda half its reference length.
Eigen::VectorXd lineLoadVector(const Element& element, const BoundaryEdge& edge, const Eigen::Vector3d& p)
{
    const Eigen::Vector2d& a = edge.second;
    const Eigen::Vector2d& b = edge.first;
    const double length = (physicalPoint(element, b) - physicalPoint(element, a)).norm();
    // The weights on [-1, 1] sum to 2, and lambda is 0.5 for a full side of the unit cell. A side
    // 0.4 long with a line load of 10 thus carries 2 * 0.4 * 0.5 * 10 = 4 in total, shared out by
    // the basis functions.
    const double lambda = (b - a).norm() / 2.0;
    const auto* rule = vomra2::quad::QuadratureData<1, 2>::instance();
    Eigen::VectorXd load;
    for (int k = 0; k < rule->size; ++k) {
        const double s = rule->points(0, k);
        // s = -1 lands on a and s = +1 on b.
        const Eigen::Vector2d local = (1.0 - s) / 2.0 * a + (1.0 + s) / 2.0 * b;
        const Eigen::RowVectorXd n = vomra2::fe::FEBasis<2, 0>::evaluate(element.type, local);
        // The number of basis functions is known only after the first evaluation, so the vector is
        // sized here, with three dofs (w, alpha, beta) per node.
        if (load.size() == 0) {
            load = Eigen::VectorXd::Zero(3 * n.size());
        }
        for (Eigen::Index j = 0; j < n.size(); ++j) {
            for (int m = 0; m < 3; ++m) {
                load(3 * j + m) += n(j) * p(m) * rule->weights(k) * length * lambda;
            }
        }
    }
    return load;
}

// The springs v on (w, alpha, beta) integrated against the quadratic line
// basis: entry 3 i + m = sum over the Gauss points of w_k J_k N_i v_m.
Eigen::VectorXd lineSpringVector(const BoundarySupports::Line& line, const Eigen::Vector3d& v)
{
    const auto* rule = vomra2::quad::QuadratureData<1, 3>::instance();
    const auto tangents = vomra2::grid::lineTangents<3>(line.type(), line.geometry.coordinates(), rule->points);
    const auto& basis = vomra2::fe::lineBasisAtGauss3(rule->points);
    Eigen::VectorXd springs = Eigen::VectorXd::Zero(9);
    for (int k = 0; k < 3; ++k) {
        const double length = tangents.col(k).norm();
        for (int i = 0; i < 3; ++i) {
            for (int m = 0; m < 3; ++m) {
                springs(3 * i + m) += rule->weights(k) * length * basis(i, k) * v(m);
            }
        }
    }
    return springs;
}

// The lumped springs of one boundary on the plate dofs.
Eigen::VectorXd boundaryBedding(const BoundarySupports& supports, unsigned int b)
{
    // The boundary must exist; assembleBoundarySprings skips the null ones before it calls this.
    const BoundarySupports::Boundary& boundary = *supports.boundary(b);
    const auto& curveSpace = boundary.curveSpace();
    vomra2mr::la::VectorManager springs;
    springs.initialize(static_cast<std::uint32_t>(curveSpace.numDofs()));
    for (const auto& line : curveSpace.elements()) {
        const Eigen::Vector3d v = supports.springVector(b, supports.intervalOf(b, line));
        springs.addLocal(curveSpace.row(line), lineSpringVector(line, v));
    }
    // The springs are summed on the dofs of the boundary curve first. The transposed coupling then
    // carries them over to the plate dofs, which the caller uses to index the active map, hence
    // the size check.
    Eigen::VectorXd bedding = boundary.coupling().multiplyTransposed(springs.vector());
    if (bedding.size() != boundary.space().numDofs()) {
        throw std::runtime_error("Bedding vector has not the right size");
    }
    return bedding;
}

// The rigid-body rows of boundary b: its curve nodes when an interval has
// kt > 0, its tangent direction when one has kr > 0. Once per boundary, not
// per interval: repeated rows leave the rank as it is and would make the
// rows grow with nodes times intervals.
void addSupportRows(PlateSystem& system, const BoundarySupports& supports, unsigned int b)
{
    const auto& springs = supports.springs(b);
    // Only a stiffness above zero counts as support. A boundary whose springs are all zero adds no
    // rows, so it cannot hide a slab that is free to move.
    const bool held = std::any_of(springs.begin(), springs.end(), [](const SpringPair& pair) {
        return std::get<0>(pair) > 0.0;
    });
    const bool clamped = std::any_of(springs.begin(), springs.end(), [](const SpringPair& pair) {
        return std::get<1>(pair) > 0.0;
    });
    if (held) {
        const Eigen::VectorXd& nodes = supports.boundary(b)->nodeCoordinates();
        system.rigidBodyModes.addPoints(std::vector<double>(nodes.data(), nodes.data() + nodes.size()));
    }
    if (clamped) {
        system.rigidBodyModes.addDirections({supports.tangentDirection(b)});
    }
}

// Adds value at (row, column) of the system matrix, whole or condensed.
void addToMatrix(PlateSystem& system, std::int32_t row, std::int32_t column, double value)
{
    // Both matrices take the same active row numbers, so callers need not know which one is in
    // use.
    if (system.condensed) {
        system.condensed->matrix.add(row, column, value);
    } else {
        system.matrix.add(row, column, value);
    }
}

// The right-hand side of every further load case, each after a line naming
// its number.
void assembleFurtherLoadCases(PlateSystem& system, const PlateModel& model,
    const std::vector<AnalysisInput::LoadCase>& cases, std::ostream& log)
{
    // Each vector takes its size from system.rhs, which must therefore be sized beforehand.
    system.furtherRhs.assign(cases.size(), Eigen::VectorXd::Zero(system.rhs.size()));
    for (std::size_t k = 0; k < cases.size(); ++k) {
        logLine(log) << "# Load case " << k + 1 << std::endl;
        // A copy of the model's material in which only the density differs. The stiffness matrix
        // is shared by the load cases, so nothing else may vary between them.
        vomra2mr::karvel::plate::Material material = model.material();
        material.density = cases[k].density;
        assembleAreaLoads(system, material, cases[k].surfaceLoad, system.furtherRhs[k], log);
        assembleLineLoads(
            system, model.edgeLoadsOf(cases[k].lineLoads, cases[k].lineMoments), system.furtherRhs[k]);
    }
}

} // namespace

// Collects the springs in system.bedding and leaves the matrix alone; addSpringDiagonal transfers
// them later. Where two boundaries share a plate dof, as at a corner, their contributions add up.
// Entries of dofs without an active row are dropped.
void assembleBoundarySprings(PlateSystem& system, const BoundarySupports& supports)
{
    const std::vector<std::int32_t>& active = system.activeMap.numbering();
    for (unsigned int b = 0; b < supports.size(); ++b) {
        if (supports.boundary(b) == nullptr) {
            continue;
        }
        const Eigen::VectorXd bedding = boundaryBedding(supports, b);
        for (Eigen::Index d = 0; d < bedding.size(); ++d) {
            if (active[static_cast<std::size_t>(d)] >= 0) {
                system.bedding(active[static_cast<std::size_t>(d)]) += bedding(d);
            }
        }
        addSupportRows(system, supports, b);
    }
}

void assembleStiffness(PlateSystem& system, const vomra2mr::karvel::plate::Material& material, bool share)
{
    if (system.condensed) {
        system.condensed->addStiffness(system.activeMap, material, share);
        return;
    }
    // One object serves the whole loop and looks up each matrix by the element's type and
    // coordinates.
    vomra2mr::karvel::plate::ElementMatrices matrices(material, share);
    for (const Element& element : system.space.elements()) {
        const auto dofs = system.activeMap.row(element);
        system.matrix.addLocal(dofs, dofs,
            matrices.matrix(matrices.find(element.geometry.type(), element.geometry.coordinates())));
    }
    // The springs added later lie on the diagonal or between dofs of a single element, positions
    // that this loop has already visited.
    system.matrix.compress();
}

// Needs the complete system.bedding, so assembleBoundarySprings has to run first. A second call
// would add the springs to the matrix again.
void addSpringDiagonal(PlateSystem& system)
{
    // Springs act on boundary nodes only, which a condensed matrix keeps:
    // the bedding of the centres' rows beyond it is zero.
    const Eigen::Index rows = system.condensed ? system.condensed->matrix.size() : system.bedding.size();
    for (Eigen::Index i = 0; i < rows; ++i) {
        addToMatrix(system, static_cast<std::int32_t>(i), static_cast<std::int32_t>(i), system.bedding(i));
    }
}

// Each column adds kc times the product of the basis values at its point, on the w dofs only; 3 *
// i picks w out of a node's three dofs. If two nodes have the values 0.75 and 0.375 and kc is
// 1000, their diagonal entries grow by 562.5 and 140.625 and the entries coupling them by 281.25.
// A column exactly on a node touches just that node's diagonal entry.
void assembleColumnSprings(PlateSystem& system, const std::vector<ElementPoint>& columns, double kc)
{
    for (const ElementPoint& column : columns) {
        const Element& element = elementAt(system, column.element);
        const auto dofs = system.activeMap.row(element);
        const Eigen::RowVectorXd n = vomra2::fe::FEBasis<2, 0>::evaluate(element.type, column.local);
        for (Eigen::Index i = 0; i < n.size(); ++i) {
            for (Eigen::Index j = 0; j < n.size(); ++j) {
                const std::int32_t wi = dofs[static_cast<std::size_t>(3 * i)];
                const std::int32_t wj = dofs[static_cast<std::size_t>(3 * j)];
                // A column stands on the slab's boundary, where the centre's
                // basis function is zero: a condensed matrix has no row for it.
                if (wi >= 0 && wj >= 0 && n(i) != 0.0 && n(j) != 0.0) {
                    addToMatrix(system, wi, wj, n(i) * kc * n(j));
                }
            }
        }
        // The column also counts as a support in the rigid-body test, at its physical position
        // rather than its local one.
        vomra2mr::karvel::plate::rigidBodyRowOfPoint(system.rigidBodyModes, physicalPoint(element, column.local));
    }
}

// Only meaningful once the boundaries and columns have added their rows. A positive count means
// the slab can still move without deforming, which would leave the matrix singular. A slab on a
// single column, for instance, can still tilt about two axes.
void checkRigidBodyModes(PlateSystem& system)
{
    const int modes = system.rigidBodyModes.analyse(1e-8);
    if (modes > 0) {
        throw vomra2mr::karvel::shell::RigidBodyModeException(modes);
    }
}

// Throws std::runtime_error when the point names an element that does not exist.
Eigen::Vector2d physicalPoint(const PlateSystem& system, const ElementPoint& point)
{
    return physicalPoint(elementAt(system, point.element), point.local);
}

// Adds to rhs instead of overwriting it, so surface load, dead weight and line loads can follow
// one another. rhs must already have one entry per active dof. Both log lines are written even if
// the load or the density is zero and its assembly is skipped.
void assembleAreaLoads(const PlateSystem& system, const vomra2mr::karvel::plate::Material& material,
    double surfaceLoad, Eigen::VectorXd& rhs, std::ostream& log)
{
    logLine(log) << "# Surface load = " << surfaceLoad << std::endl;
    if (surfaceLoad != 0.0) {
        vomra2mr::la::VectorManager surface;
        surface.initialize(static_cast<std::uint32_t>(system.activeMap.size()));
        vomra2mr::karvel::plate::assembleSurfaceLoad(
            system.activeMap, vomra2mr::karvel::plate::SurfaceLoad{surfaceLoad}, surface);
        rhs += surface.vector();
    }

    logLine(log) << "# Compute dead weight" << std::endl;
    if (material.density != 0.0) {
        vomra2mr::la::VectorManager deadWeight;
        deadWeight.initialize(static_cast<std::uint32_t>(system.activeMap.size()));
        vomra2mr::karvel::plate::assembleDeadWeight(
            system.activeMap, vomra2mr::karvel::plate::DeadWeight{material, gravity}, deadWeight);
        rhs += deadWeight.vector();
    }
}

void assembleLineLoads(const PlateSystem& system, const std::vector<EdgeLoad>& loads, Eigen::VectorXd& rhs)
{
    for (const EdgeLoad& load : loads) {
        if (load.load == 0.0 && load.moment == 0.0) {
            continue;
        }
        Eigen::Vector3d p(load.load, 0.0, 0.0);
        // rotation has to be 1 or 2, the place of alpha or beta; 0 would overwrite the line load.
        // A load of 5 and a moment of 2 with rotation 2 give p = (5, 0, 2).
        p(load.rotation) = load.moment;
        for (const BoundaryEdge& edge : load.edges) {
            const Element& element = elementAt(system, edge.element);
            const auto dofs = system.activeMap.row(element);
            const Eigen::VectorXd vector = lineLoadVector(element, edge, p);
            for (Eigen::Index i = 0; i < vector.size(); ++i) {
                const std::int32_t row = dofs[static_cast<std::size_t>(i)];
                // Springs on a dof without a row are left out, but a load there would vanish
                // unnoticed from the result, so this throws.
                if (row < 0) {
                    throw std::runtime_error("Wrong index partition");
                }
                rhs(row) += vector(i);
            }
        }
    }
}

// The order matters: bedding before the diagonal that uses it, and stiffness before the springs
// added on top. The matrix is built once, and further load cases add only right-hand sides.
void assemblePlateSystem(PlateSystem& system, const PlateModel& model, const BoundarySupports& supports,
    const AnalysisInput& input, std::ostream& log)
{
    assembleBoundarySprings(system, supports);
    assembleStiffness(system, model.material(), input.shareElementMatrices);
    addSpringDiagonal(system);
    assembleColumnSprings(system, model.columnPoints(), input.columnStiffness);
    // By now both sources of support rows, boundaries and columns, have been added, and a loose
    // slab fails before any load is assembled.
    checkRigidBodyModes(system);
    assembleAreaLoads(system, model.material(), input.surfaceLoad, system.rhs, log);
    assembleLineLoads(system, model.edgeLoads(), system.rhs);
    assembleFurtherLoadCases(system, model, input.furtherLoadCases, log);
}

} // namespace zeb::fem
