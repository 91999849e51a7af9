#ifndef QUARIX_FEMLIB_SYMMETRICNODEMATRIX_H
#define QUARIX_FEMLIB_SYMMETRICNODEMATRIX_H

#include "vomra2/grid/NodeGraph.h"

#include <Eigen/Core>
#include <Eigen/SparseCore>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vomra2mr::la {

// The lower triangle of a symmetric matrix over three dofs per node (3 n,
// 3 n + 1, 3 n + 2 for node n), laid out once from a node graph in compressed
// column storage: column 3 p + m holds the rows 3 p + m .. 3 p + 2 of its own
// node, then the three rows of every neighbour q > p of the graph, ascending.
//   construct from the graph -> addElement / add -> matrix
// Every write refuses a NaN or infinite value with std::runtime_error "Bad
// value: (row, column) = value" and an entry outside the layout (nodes that
// are no neighbours, an index outside the matrix) with std::out_of_range.
// Since each node pair's entries lie together, an element finds the place of
// its entries once per pair of nodes, not once per pair of dofs.
class SymmetricNodeMatrix
{
public:
    using Storage = Eigen::SparseMatrix<double, Eigen::ColMajor, std::int32_t>;

    // Every entry of the layout holds zero. Throws std::runtime_error
    // "SymmetricNodeMatrix: too many entries" when they cannot be counted in
    // 32 bits.
    explicit SymmetricNodeMatrix(const vomra2addon::fe::NodeGraph& graph);

    // Adds the entries at and below the diagonal of the symmetric matrix
    // local, whose rows and columns are the dofs of `nodes` in order (3 x
    // nodes.size() of them); nothing when a write is refused. Nodes is a
    // contiguous list of 32-bit node numbers (a std::array, a std::vector).
    template <class Nodes>
    void addElement(const Nodes& nodes, const Eigen::Ref<const Eigen::MatrixXd>& local)
    {
        addElement_(nodes.size() == 0 ? nullptr : &nodes[0], static_cast<std::int32_t>(nodes.size()), local);
    }

    // Adds value at (row, column) when row >= column; above the diagonal,
    // where the mirror image stands for it, nothing.
    void add(std::int32_t row, std::int32_t column, double value);

    std::int32_t size() const { return static_cast<std::int32_t>(matrix_.rows()); }
    const Storage& matrix() const { return matrix_; }

    // The products of the symmetric matrix with the columns of x, one per
    // column into the vector of `products` at its place (size() entries
    // each), in one pass over the stored triangle: each the same to the last
    // bit as matrix().selfadjointView<Eigen::Lower>() times its column
    // alone, which reads the whole triangle again for every column.
    // std::invalid_argument unless the sizes fit.
    void multiply(const Eigen::Ref<const Eigen::MatrixXd>& x, std::vector<Eigen::Ref<Eigen::VectorXd>> products) const;

private:
    void addElement_(const std::int32_t* nodes, std::int32_t count, const Eigen::Ref<const Eigen::MatrixXd>& local);
    // multiply for the `count` columns from `first` on.
    template <std::size_t count>
    void multiplyColumns_(const Eigen::Ref<const Eigen::MatrixXd>& x, std::vector<Eigen::Ref<Eigen::VectorXd>>& products,
                          std::size_t first) const;
    // The place of row 3 q within column 3 p (q >= p), counted from the
    // column's first entry.
    std::int32_t offset_(std::int32_t q, std::int32_t p) const;
    std::int32_t columnStart_(std::int32_t column) const { return matrix_.outerIndexPtr()[column]; }
    // The arrays of the layout are fresh and written whole at once: huge
    // pages where they cover whole ones, and every page mapped in one go.
    static void adviseFresh_(void* data, std::size_t bytes);
    [[noreturn]] static void refuse_(std::int32_t row, std::int32_t column, double value);

    Storage matrix_;
    // Scratch of addElement: the offset of every node pair, kept to spare an
    // allocation per element.
    std::vector<std::int32_t> offsets_;
};

} // namespace vomra2mr::la

#endif
