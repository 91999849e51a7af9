#ifndef QUARIX_ANALYSIS_CONDENSEDSYSTEM_H
#define QUARIX_ANALYSIS_CONDENSEDSYSTEM_H

#include "femlib/CentreCondensation.h"
#include "femlib/PlateMaterial.h"
#include "femlib/PlateSpace.h"
#include "femlib/SymmetricNodeMatrix.h"
#include "vomra2/grid/DofMap.h"
#include "vomra2/grid/DofNumbering.h"
#include "vomra2/grid/NodeGraph.h"

#include <Eigen/Core>

#include <cstdint>
#include <vector>

namespace zeb::fem {

// The plate system with the centre node of every quadrilateral eliminated
// element by element (CentreCondensation): a centre couples with nothing
// outside its element, and no boundary, spring, column or load line reaches
// it, so the matrix covers the vertices and mid-edge nodes alone, about three
// quarters of the dofs. Their rows follow a fill-reducing order of their node
// graph, and the matrix holds its lower triangle only: the Cholesky
// factorisation reads that and needs no ordering or copy of its own.
//
// Rows: the matrix's dofs come first, node by node in the fill-reducing
// order, then the centre dofs in the space's order; the right-hand side, the
// bedding and the solution keep one entry per plate dof in this numbering.
class CondensedSystem
{
public:
    using Vector = Eigen::VectorXd;
    using Column = Eigen::Ref<const Eigen::VectorXd>;

    explicit CondensedSystem(const vomra2mr::karvel::plate::PlateSpace& space);

    // The numbering of the active dofs, every plate dof a row.
    const vomra2addon::fe::DofNumbering& numbering() const { return numbering_; }

    // Condenses every element's stiffness and adds it to the matrix at the
    // map's rows, keeping each quadrilateral's factorised centre block for the
    // loads and the recovery. Elements alike share their matrix, its
    // condensation and its centre block (ElementMatrices) unless share is
    // false. Once, before any of the functions below. Throws
    // std::runtime_error "The centre block of element <n> is singular" for an
    // element without stiffness, n its place in the space's elements.
    void addStiffness(const vomra2addon::fe::DofMap& map, const vomra2mr::karvel::plate::Material& material,
                      bool share = true);

    // The right-hand side of the matrix: the first rows of the loads with
    // what the centres' loads transfer to them, into `condensed`
    // (matrix.size() entries) or as a new vector.
    void condenseLoads(const vomra2addon::fe::DofMap& map, const Vector& loads, Eigen::Ref<Vector> condensed) const;
    Vector condensedLoads(const vomra2addon::fe::DofMap& map, const Vector& loads) const;
    // The solution over all rows from its first ones, x, and the loads, into
    // u (whose storage serves again when it has the loads' size) or as a new
    // vector.
    void recover(const vomra2addon::fe::DofMap& map, const Column& x, const Vector& loads, Vector& u) const;
    Vector recovered(const vomra2addon::fe::DofMap& map, const Column& x, const Vector& loads) const;
    // |K u - loads| of the whole plate system for the recovered solution u:
    // the matrix rows' residual with the condensed loads, together with the
    // centre rows' residual of every element. `product`, where given, is the
    // matrix times u's first rows (SymmetricNodeMatrix::multiply, which forms
    // it for several solutions at once).
    double residual(const vomra2addon::fe::DofMap& map, const Vector& u, const Vector& loads,
                    const Column& condensedLoads) const;
    double residual(const vomra2addon::fe::DofMap& map, const Vector& u, const Vector& loads,
                    const Column& condensedLoads, const Column& product) const;

    vomra2mr::la::SymmetricNodeMatrix matrix;

private:
    // The graph of the matrix's nodes, named in the fill-reducing order, and
    // the numbering that follows from it.
    struct Layout {
        vomra2addon::fe::NodeGraph graph;
        vomra2addon::fe::DofNumbering numbering;
    };

    explicit CondensedSystem(Layout layout);
    static Layout layOut(const vomra2mr::karvel::plate::PlateSpace& space);
    // Calls visit(row, condensation) for every quadrilateral's row of the map.
    template <class Visit>
    void forEachCentre(const vomra2addon::fe::DofMap& map, Visit&& visit) const;

    vomra2addon::fe::DofNumbering numbering_;
    // One per quadrilateral, in the order of the space's elements: its
    // centre's place in distinctCentres_.
    std::vector<std::size_t> centres_;
    std::vector<vomra2mr::karvel::plate::CentreCondensation> distinctCentres_;
};

} // namespace zeb::fem

#endif
