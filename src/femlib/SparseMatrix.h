#ifndef QUARIX_FEMLIB_SPARSEMATRIX_H
#define QUARIX_FEMLIB_SPARSEMATRIX_H

#include "vomra2/grid/SparsityPattern.h"

#include <Eigen/Core>
#include <Eigen/SparseCore>

#include <cstdint>
#include <vector>

namespace vomra2mr::la {

// A sparse matrix of doubles whose structure is reserved up front, filled through checked
// writes and read only after compress():
//   construct -> initFromPattern or initCompressed -> set / add / addLocal -> compress ->
//   matrix / multiply / multiplyTransposed.
// Every write skips a negative row or column without looking at the value (the dof is not
// part of this system) and refuses a NaN or infinite value with std::runtime_error
// "Bad value: (row, column) = value". Writes after compress are allowed; a read hands out
// compressed storage again.
class SparseMatrix
{
public:
    using Storage = Eigen::SparseMatrix<double, Eigen::ColMajor, std::int32_t>;

    // Resizes to the pattern's rows x columns, which discards every entry, and reserves room
    // for exactly the pattern's entries of each column, so that assembly of the pattern's
    // entries never reallocates.
    void initFromPattern(const vomra2addon::fe::SparsityPattern& pattern);
    // The same from the sizes and the entry count of every column.
    void initialize(std::int32_t rows, std::int32_t columns, const std::vector<std::int32_t>& entriesPerColumn);
    // Resizes to the pattern's rows x columns and stores every entry of the pattern as a zero,
    // in compressed storage: a write to an entry of the pattern only finds its place, and the
    // storage stays compressed. For a matrix whose assembly writes every entry of its pattern
    // (the plate system); a matrix that fills only some of them keeps the zeros of the others.
    // Throws std::runtime_error "SparseMatrix::initCompressed: too many entries" when the
    // entries cannot be counted in 32 bits.
    void initCompressed(const vomra2addon::fe::SparsityPattern& pattern);

    void set(std::int32_t row, std::int32_t column, double value);
    void add(std::int32_t row, std::int32_t column, double value);

    // Adds local(i, j) to the entry (rows[i], columns[j]), local rows in order and within a
    // row the columns in order; a NaN stops at its entry, the entries before it stay written.
    // Rows and Columns are contiguous lists of 32-bit indices (a dof row, std::array,
    // std::vector).
    template <class Rows, class Columns>
    void addLocal(const Rows& rows, const Columns& columns, const Eigen::Ref<const Eigen::MatrixXd>& local)
    {
        addLocal_(firstOf_(rows), static_cast<std::int64_t>(rows.size()), firstOf_(columns),
                  static_cast<std::int64_t>(columns.size()), local);
    }

    // Removes the reserve gaps once; later calls change nothing.
    void compress();

    // Each read throws std::runtime_error "Access to un-compressed matrix, call 'compress()'
    // first" before the first compress.
    const Storage& matrix() const;
    // y = A x, x with one entry per column.
    Eigen::VectorXd multiply(const Eigen::VectorXd& x) const;
    // y = A^T x, x with one entry per row.
    Eigen::VectorXd multiplyTransposed(const Eigen::VectorXd& x) const;

private:
    template <class Indices>
    static const std::int32_t* firstOf_(const Indices& indices)
    {
        return indices.size() == 0 ? nullptr : &indices[0];
    }

    void addLocal_(const std::int32_t* rows, std::int64_t n, const std::int32_t* columns, std::int64_t m,
                   const Eigen::Ref<const Eigen::MatrixXd>& local);
    // Where each local entry goes in compressed storage (-1 for a skipped row or column), row
    // by row; false when the storage is not compressed, an index lies outside the matrix or an
    // entry is missing from the pattern, which the entry-by-entry path then handles.
    bool findPositions_(const std::int32_t* rows, std::int64_t n, const std::int32_t* columns, std::int64_t m);
    void addAtPositions_(std::int64_t n, std::int64_t m, const Eigen::Ref<const Eigen::MatrixXd>& local);
    // The entry (row, column) after the checks, created with value 0 when it does not exist;
    // nullptr when the write is to be skipped.
    double* checkedEntry_(std::int32_t row, std::int32_t column, double value);
    const Storage& compressedStorage_() const;

    // Compressing is part of reading: a write after compress that created an entry leaves
    // the storage uncompressed until the next read.
    mutable Storage matrix_;
    bool compressed_ = false;
    // Scratch of addLocal, kept to spare an allocation per element.
    std::vector<std::int64_t> sortedRows_;
    std::vector<std::int64_t> positions_;
};

} // namespace vomra2mr::la

#endif
