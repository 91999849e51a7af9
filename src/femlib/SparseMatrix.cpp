/*
 * Assembles a column-major sparse matrix and multiplies with it. Single writes pass through
 * checkedEntry_, which validates them and finds or creates the entry. A local matrix is first
 * tried on a fast path that locates its places in compressed storage and then adds without further
 * checks; if that is not possible, it is added entry by entry. Reads go through
 * compressedStorage_, which demands an earlier compress() and closes gaps that later writes
 * opened.
 */
#include "femlib/SparseMatrix.h"

#include "femlib/FixedNotation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace vomra2mr::la {
void SparseMatrix::initFromPattern(const vomra2addon::fe::SparsityPattern& pattern)
{
    initialize(pattern.rows(), pattern.cols(), pattern.entriesPerColumn());
}

void SparseMatrix::initialize(std::int32_t rows, std::int32_t columns,
                              const std::vector<std::int32_t>& entriesPerColumn)
{
    if (rows < 0 || columns < 0 || entriesPerColumn.size() != static_cast<std::size_t>(columns))
        throw std::runtime_error("SparseMatrix::initialize: sizes do not fit");
    matrix_.resize(rows, columns);
    // Eigen cannot compress a reserved matrix without columns; such a matrix needs no room.
    if (columns > 0)
        matrix_.reserve(Eigen::Map<const Eigen::VectorXi>(entriesPerColumn.data(), columns));
}

void SparseMatrix::initCompressed(const vomra2addon::fe::SparsityPattern& pattern)
{
    // Counted in 64 bits because the storage indexes its entries with 32-bit integers; the sum has
    // to be tested before it is narrowed.
    std::int64_t entries = 0;
    for (const auto& column : pattern.lists())
        entries += static_cast<std::int64_t>(column.size());
    if (entries > std::numeric_limits<std::int32_t>::max())
        throw std::runtime_error("SparseMatrix::initCompressed: too many entries");
    matrix_.resize(pattern.rows(), pattern.cols());
    matrix_.resizeNonZeros(static_cast<Eigen::Index>(entries));
    // The pointers are taken after both resizes, which may move the arrays.
    std::int32_t* starts = matrix_.outerIndexPtr();
    std::int32_t* rows = matrix_.innerIndexPtr();
    starts[0] = 0;
    for (std::size_t c = 0; c < pattern.lists().size(); ++c) {
        const auto& column = pattern.lists()[c];
        // The rows of a column must arrive in ascending order, since findPositions_ searches them
        // by bisection. Columns of 2 and 3 entries give the starts 0, 2, 5.
        std::copy(column.begin(), column.end(), rows + starts[c]);
        starts[c + 1] = starts[c] + static_cast<std::int32_t>(column.size());
    }
    // resizeNonZeros leaves the values unset, and add() accumulates onto them. compressed_ is not
    // set here, so reads still need compress() first.
    std::fill_n(matrix_.valuePtr(), entries, 0.0);
}

double* SparseMatrix::checkedEntry_(std::int32_t row, std::int32_t column, double value)
{
    // The order of the tests decides the outcome: a NaN in a skipped row or column passes
    // silently, while a NaN outside the matrix is reported as a bad value and not as a range
    // error.
    if (row < 0 || column < 0)
        return nullptr;
    if (!std::isfinite(value))
        throw std::runtime_error("Bad value: (" + std::to_string(row) + ", " + std::to_string(column) +
                                 ") = " + detail::fixedNotation(value));
    if (row >= matrix_.rows() || column >= matrix_.cols())
        throw std::out_of_range("SparseMatrix: entry (" + std::to_string(row) + ", " + std::to_string(column) +
                                ") outside the matrix");
    // The pointer holds only until the next insertion, because coeffRef may move the storage when
    // it creates an entry.
    return &matrix_.coeffRef(row, column);
}

void SparseMatrix::set(std::int32_t row, std::int32_t column, double value)
{
    if (double* entry = checkedEntry_(row, column, value))
        *entry = value;
}

void SparseMatrix::add(std::int32_t row, std::int32_t column, double value)
{
    if (double* entry = checkedEntry_(row, column, value))
        *entry += value;
}

void SparseMatrix::addLocal_(const std::int32_t* rows, std::int64_t n, const std::int32_t* columns, std::int64_t m,
                             const Eigen::Ref<const Eigen::MatrixXd>& local)
{
    if (local.rows() != n || local.cols() != m)
        throw std::runtime_error("SparseMatrix::addLocal: local matrix does not fit the index lists");
    // Finding the positions writes nothing to the matrix, so the slow path can start afresh when
    // the search fails. A non-finite value also goes there, because it is harmless in a skipped
    // row or column and otherwise has to be reported with its indices.
    if (findPositions_(rows, n, columns, m) && local.allFinite()) {
        addAtPositions_(n, m, local);
        return;
    }
    for (std::int64_t i = 0; i < n; ++i) {
        if (rows[i] < 0)
            continue;
        for (std::int64_t j = 0; j < m; ++j)
            add(rows[i], columns[j], local(i, j));
    }
}

bool SparseMatrix::findPositions_(const std::int32_t* rows, std::int64_t n, const std::int32_t* columns,
                                  std::int64_t m)
{
    if (!matrix_.isCompressed())
        return false;
    sortedRows_.clear();
    for (std::int64_t i = 0; i < n; ++i) {
        // Leaving the error to the slow path keeps the exception and the partial writes before it
        // as they are for single writes.
        if (rows[i] >= matrix_.rows())
            return false;
        if (rows[i] >= 0)
            sortedRows_.push_back(i);
    }
    // sortedRows_ holds local row numbers ordered by their matrix row: rows {7, -1, 2} give {2,
    // 0}.
    std::sort(sortedRows_.begin(), sortedRows_.end(),
              [rows](std::int64_t a, std::int64_t b) { return rows[a] < rows[b]; });
    // Row-major by local indices, i * m + j; the entries left at -1 belong to skipped rows or
    // columns.
    positions_.assign(static_cast<std::size_t>(n * m), -1);
    const std::int32_t* starts = matrix_.outerIndexPtr();
    const std::int32_t* inner = matrix_.innerIndexPtr();
    for (std::int64_t j = 0; j < m; ++j) {
        if (columns[j] >= matrix_.cols())
            return false;
        if (columns[j] < 0)
            continue;
        // The column's rows are sorted: one pass from top to bottom finds the element's rows.
        const std::int32_t* entry = inner + starts[columns[j]];
        const std::int32_t* end = inner + starts[columns[j] + 1];
        for (const std::int64_t i : sortedRows_) {
            // The search resumes at the last hit without stepping past it, so a row listed twice
            // finds the same place twice and both contributions are added.
            entry = std::lower_bound(entry, end, rows[i]);
            if (entry == end || *entry != rows[i])
                return false;
            positions_[static_cast<std::size_t>(i * m + j)] = entry - inner;
        }
    }
    return true;
}

void SparseMatrix::addAtPositions_(std::int64_t n, std::int64_t m, const Eigen::Ref<const Eigen::MatrixXd>& local)
{
    // Relies on findPositions_ having just returned true for the same index lists; after a failed
    // search positions_ may be only partly filled.
    double* values = matrix_.valuePtr();
    for (std::int64_t i = 0; i < n; ++i)
        for (std::int64_t j = 0; j < m; ++j)
            if (const std::int64_t position = positions_[static_cast<std::size_t>(i * m + j)]; position >= 0)
                values[position] += local(i, j);
}

void SparseMatrix::compress()
{
    // compressed_ records that compress() was called, not the present state of the storage, which
    // later insertions can open up again.
    if (!compressed_)
        matrix_.makeCompressed();
    compressed_ = true;
}

const SparseMatrix::Storage& SparseMatrix::compressedStorage_() const
{
    if (!compressed_)
        throw std::runtime_error("Access to un-compressed matrix, call 'compress()' first");
    // Changes the storage inside a const call, which matrix_ being mutable permits. The first read
    // after an inserting write therefore does the compression work.
    if (!matrix_.isCompressed())
        matrix_.makeCompressed();
    return matrix_;
}

const SparseMatrix::Storage& SparseMatrix::matrix() const
{
    return compressedStorage_();
}

Eigen::VectorXd SparseMatrix::multiply(const Eigen::VectorXd& x) const
{
    const Storage& a = compressedStorage_();
    if (x.size() != a.cols())
        throw std::runtime_error("SparseMatrix::multiply: vector has the wrong size");
    Eigen::VectorXd y = Eigen::VectorXd::Zero(a.rows());
    // Storage is by column, so each x(c) is spread over the rows of its column; y has to start at
    // zero.
    for (Eigen::Index c = 0; c < a.outerSize(); ++c)
        for (Storage::InnerIterator entry(a, c); entry; ++entry)
            y(entry.row()) += entry.value() * x(c);
    return y;
}

Eigen::VectorXd SparseMatrix::multiplyTransposed(const Eigen::VectorXd& x) const
{
    const Storage& a = compressedStorage_();
    if (x.size() != a.rows())
        throw std::runtime_error("SparseMatrix::multiplyTransposed: vector has the wrong size");
    Eigen::VectorXd y = Eigen::VectorXd::Zero(a.cols());
    // Here a stored column acts as a row of the transpose, so each result entry is the dot product
    // of one column with x.
    for (Eigen::Index c = 0; c < a.outerSize(); ++c)
        for (Storage::InnerIterator entry(a, c); entry; ++entry)
            y(c) += entry.value() * x(entry.row());
    return y;
}

} // namespace vomra2mr::la
