/*
 * Holds a symmetric matrix with three unknowns per node, of which only the lower triangle is
 * stored, in compressed columns. The constructor lays out the complete structure from the node
 * graph, and later writes add to existing places without inserting any. Within the three columns
 * of a node the blocks follow in the same order, so offset_ searches the first column alone and
 * the writers shift its result for the other two. multiply uses each entry below the diagonal
 * twice, once for itself and once for its mirror image.
 */
#include "femlib/SymmetricNodeMatrix.h"

#include "femlib/FixedNotation.h"
#include "femlib/PageAdvice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace vomra2mr::la {

namespace {

constexpr std::int32_t components = 3;

// The neighbours q >= p of node p: p itself first.
vomra2addon::fe::NodeGraph::Nodes upperNeighbours(const vomra2addon::fe::NodeGraph& graph, std::int32_t p)
{
    // The bisection needs the neighbours in ascending order, and the constructor needs p among
    // them, as it takes the first result for p itself.
    const auto all = graph.neighbours(p);
    return {std::lower_bound(all.begin(), all.end(), p), all.end()};
}

} // namespace

SymmetricNodeMatrix::SymmetricNodeMatrix(const vomra2addon::fe::NodeGraph& graph)
{
    std::int64_t entries = 0;
    // With u upper neighbours the three columns hold 3u, 3u - 1 and 3u - 2 entries, 9u - 3
    // together. Two connected nodes give 15 + 6 = 21, the lower triangle of a 6 x 6 matrix.
    for (std::int32_t p = 0; p < graph.size(); ++p)
        entries += 3 * components * static_cast<std::int64_t>(upperNeighbours(graph, p).size()) - components;
    if (entries > std::numeric_limits<std::int32_t>::max())
        throw std::runtime_error("SymmetricNodeMatrix: too many entries");
    matrix_.resize(components * graph.size(), components * graph.size());
    matrix_.resizeNonZeros(static_cast<Eigen::Index>(entries));
    // This comes after the resizes, which may move the arrays, and before the first write to them.
    adviseFresh_(matrix_.valuePtr(), static_cast<std::size_t>(entries) * sizeof(double));
    adviseFresh_(matrix_.innerIndexPtr(), static_cast<std::size_t>(entries) * sizeof(std::int32_t));
    std::int32_t* starts = matrix_.outerIndexPtr();
    std::int32_t* rows = matrix_.innerIndexPtr();
    std::int32_t at = 0;
    for (std::int32_t p = 0; p < graph.size(); ++p) {
        const auto upper = upperNeighbours(graph, p);
        for (std::int32_t m = 0; m < components; ++m) {
            starts[components * p + m] = at;
            // The diagonal block is cut to its lower triangle, so column m lacks its first m rows;
            // the blocks of the other neighbours are complete.
            for (std::int32_t r = m; r < components; ++r)
                rows[at++] = components * p + r;
            for (auto q = upper.begin() + 1; q != upper.end(); ++q)
                for (std::int32_t r = 0; r < components; ++r)
                    rows[at++] = components * *q + r;
        }
    }
    starts[components * graph.size()] = at;
    // The resize does not clear the values, and the writers only add to them.
    std::fill_n(matrix_.valuePtr(), entries, 0.0);
}

void SymmetricNodeMatrix::adviseFresh_(void* data, std::size_t bytes)
{
    PageAdvice::useHugePages(data, bytes);
    PageAdvice::populate(data, bytes);
}

void SymmetricNodeMatrix::addElement_(const std::int32_t* nodes, std::int32_t count,
                                      const Eigen::Ref<const Eigen::MatrixXd>& local)
{
    if (local.rows() != components * count || local.cols() != components * count)
        throw std::runtime_error("SymmetricNodeMatrix::addElement: local matrix does not fit the nodes");
    // The common case costs one scan; the loops run just to name the first bad entry, column by
    // column, with its matrix indices.
    if (!local.allFinite()) {
        for (std::int32_t j = 0; j < local.cols(); ++j)
            for (std::int32_t i = 0; i < local.rows(); ++i)
                if (!std::isfinite(local(i, j)))
                    refuse_(components * nodes[i / components] + i % components,
                            components * nodes[j / components] + j % components, local(i, j));
    }
    // Every place is found before anything is written: a refused element
    // leaves the matrix as it was.
    offsets_.assign(static_cast<std::size_t>(count) * static_cast<std::size_t>(count), -1);
    for (std::int32_t b = 0; b < count; ++b)
        for (std::int32_t a = 0; a < count; ++a)
            if (nodes[a] >= nodes[b])
                offsets_[static_cast<std::size_t>(b * count + a)] = offset_(nodes[a], nodes[b]);
    double* values = matrix_.valuePtr();
    for (std::int32_t b = 0; b < count; ++b) {
        const std::int32_t p = nodes[b];
        for (std::int32_t a = 0; a < count; ++a) {
            const std::int32_t offset = offsets_[static_cast<std::size_t>(b * count + a)];
            if (offset < 0)
                continue;
            const bool diagonal = nodes[a] == p;
            for (std::int32_t m = 0; m < components; ++m) {
                // offset counts from the start of the node's first column. Column m starts m rows
                // further down, so the same block lies m places earlier there, and r can then
                // index it directly.
                double* column = values + columnStart_(components * p + m) + offset - m;
                // In the diagonal block the rows above m are not stored; starting at 0 would write
                // into the preceding column or before the array.
                for (std::int32_t r = diagonal ? m : 0; r < components; ++r)
                    column[r] += local(components * a + r, components * b + m);
            }
        }
    }
}

void SymmetricNodeMatrix::add(std::int32_t row, std::int32_t column, double value)
{
    // Tested ahead of the triangle, so a bad value is refused even where a finite one would be
    // ignored.
    if (!std::isfinite(value))
        refuse_(row, column, value);
    // Entries above the diagonal are dropped, so a caller may pass both halves of a symmetric
    // contribution without counting it twice. From here on row >= column, and one bound on each is
    // enough.
    if (row < column)
        return;
    if (column < 0 || row >= size())
        throw std::out_of_range("SymmetricNodeMatrix: entry (" + std::to_string(row) + ", " + std::to_string(column) +
                                ") outside the matrix");
    const std::int32_t offset = offset_(row / components, column / components);
    // For row 7, column 4, where node 2 directly follows node 1, the offset is 3 and the place 3 -
    // 1 + 1 = 3: column 4 holds the rows 4, 5, 6, 7, 8.
    matrix_.valuePtr()[columnStart_(column) + offset - column % components + row % components] += value;
}

void SymmetricNodeMatrix::multiply(const Eigen::Ref<const Eigen::MatrixXd>& x,
                                   std::vector<Eigen::Ref<Eigen::VectorXd>> products) const
{
    const std::size_t columns = products.size();
    // All sizes are checked before the first product is overwritten.
    if (x.rows() != size() || x.cols() != static_cast<Eigen::Index>(columns))
        throw std::invalid_argument("SymmetricNodeMatrix::multiply: sizes do not fit");
    for (const Eigen::Ref<Eigen::VectorXd>& product : products)
        if (product.size() != size())
            throw std::invalid_argument("SymmetricNodeMatrix::multiply: sizes do not fit");
    // Up to four columns in each pass, their values held in registers.
    for (std::size_t first = 0; first < columns; first += 4) {
        // The column count is a template argument, so the inner loops have a fixed length; six
        // columns run as a pass of four and a pass of two.
        switch (std::min<std::size_t>(columns - first, 4)) {
        case 1:
            multiplyColumns_<1>(x, products, first);
            break;
        case 2:
            multiplyColumns_<2>(x, products, first);
            break;
        case 3:
            multiplyColumns_<3>(x, products, first);
            break;
        default:
            multiplyColumns_<4>(x, products, first);
        }
    }
}

template <std::size_t count>
void SymmetricNodeMatrix::multiplyColumns_(const Eigen::Ref<const Eigen::MatrixXd>& x,
                                           std::vector<Eigen::Ref<Eigen::VectorXd>>& products,
                                           std::size_t first) const
{
    std::array<const double*, count> in;
    std::array<double*, count> out;
    for (std::size_t c = 0; c < count; ++c) {
        in[c] = x.col(static_cast<Eigen::Index>(first + c)).data();
        out[c] = products[first + c].data();
        // Old contents are discarded. The products must not overlap x, which is still to be read.
        products[first + c].setZero();
    }
    const std::int32_t* starts = matrix_.outerIndexPtr();
    const std::int32_t* rows = matrix_.innerIndexPtr();
    const double* values = matrix_.valuePtr();
    // Eigen's order for each column: the diagonal entry first, then every
    // entry below it added to its row's product and, times its row's value,
    // to a sum that goes to the column's own row last.
    for (std::int32_t j = 0; j < size(); ++j) {
        std::array<double, count> xj;
        for (std::size_t c = 0; c < count; ++c)
            xj[c] = in[c][j];
        std::int32_t at = starts[j];
        // Rows ascend, so a diagonal entry can only come first. It is taken apart because the loop
        // below would count it twice.
        if (at < starts[j + 1] && rows[at] == j) {
            for (std::size_t c = 0; c < count; ++c)
                out[c][j] += values[at] * xj[c];
            ++at;
        }
        std::array<double, count> sums{};
        for (; at < starts[j + 1]; ++at) {
            const std::int32_t i = rows[at];
            const double value = values[at];
            for (std::size_t c = 0; c < count; ++c) {
                // One entry serves both triangles. For the matrix (2 1; 1 3) and x = (1, 2),
                // column 0 gives 2 + 1 * 2 = 4 to row 0 and 1 to row 1, and column 1 adds 6 to row
                // 1: (4, 7).
                sums[c] += value * in[c][i];
                out[c][i] += value * xj[c];
            }
        }
        for (std::size_t c = 0; c < count; ++c)
            out[c][j] += sums[c];
    }
}

// Returns how far below the start of column 3p the block of node q begins, 0 for q = p. Expects q
// >= p, which is why one bound on each suffices. If the upper neighbours of p are p, 4 and 9, node
// 9 has offset 6.
std::int32_t SymmetricNodeMatrix::offset_(std::int32_t q, std::int32_t p) const
{
    const std::int32_t nodes = size() / components;
    if (p < 0 || q >= nodes)
        throw std::out_of_range("SymmetricNodeMatrix: node " + std::to_string(p < 0 ? p : q) + " outside the matrix");
    const std::int32_t* first = matrix_.innerIndexPtr() + columnStart_(components * p);
    const std::int32_t* last = matrix_.innerIndexPtr() + columnStart_(components * p + 1);
    const std::int32_t* entry = std::lower_bound(first, last, components * q);
    // The structure is fixed by the graph, so a pair of nodes it does not connect is an error and
    // creates no entry.
    if (entry == last || *entry != components * q)
        throw std::out_of_range("SymmetricNodeMatrix: nodes " + std::to_string(q) + " and " + std::to_string(p) +
                                " share no element");
    return static_cast<std::int32_t>(entry - first);
}

void SymmetricNodeMatrix::refuse_(std::int32_t row, std::int32_t column, double value)
{
    throw std::runtime_error("Bad value: (" + std::to_string(row) + ", " + std::to_string(column) +
                             ") = " + detail::fixedNotation(value));
}

} // namespace vomra2mr::la
