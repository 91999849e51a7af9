/*
 * Fills a sparse matrix entry by entry and in local blocks, and fixes which input is skipped,
 * which is refused and what remains after a refusal. The order of calls is initialize with the
 * room for each column, then add, set or addLocal, then compress, and only then matrix or the
 * products. The second half repeats the block writes on storage whose entries already exist as
 * zeros, and uses entry-by-entry adding as the reference.
 */
#include "femlib/SparseMatrix.h"

#include "ErrorText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

using quarix::test::runtimeErrorOf;
using vomra2mr::la::SparseMatrix;

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// rows x columns with room for every entry of each column.
SparseMatrix fullyReserved(int rows, int columns)
{
    SparseMatrix a;
    // The list has one count for each column, and each count equals the number of rows, so a
    // column can be filled completely.
    a.initialize(rows, columns, std::vector<std::int32_t>(static_cast<std::size_t>(columns), rows));
    return a;
}

// The matrix of the product examples: (0,0) = 1, (2,0) = 2, (1,1) = 3.
SparseMatrix example()
{
    SparseMatrix a;
    // Column 0 gets room for its two entries and column 1 for one. The matrix is returned
    // uncompressed, so that tests can also check reads that come too early.
    a.initialize(3, 2, {2, 1});
    a.add(0, 0, 1.0);
    a.add(2, 0, 2.0);
    a.set(1, 1, 3.0);
    return a;
}

} // namespace

TEST(SparseMatrix, NegativeIndicesSkipWithoutLookingAtTheValue)
{
    SparseMatrix a = fullyReserved(6, 6);
    // The negative index decides before the value is checked, so neither NaN nor infinity raises
    // an error here.
    a.set(-1, 5, notANumber);
    a.add(3, -2, inf);
    a.compress();
    EXPECT_EQ(a.matrix().nonZeros(), 0);
}

TEST(SparseMatrix, BadValuesAreRefusedWithTheirPosition)
{
    SparseMatrix a = fullyReserved(6, 6);
    // The sign of a NaN may or may not be printed, so the pattern allows both. Infinity has a
    // definite sign and is compared as exact text below.
    EXPECT_THAT(runtimeErrorOf([&] { a.set(1, 4, notANumber); }),
                testing::MatchesRegex("Bad value: \\(1, 4\\) = -?nan"));
    EXPECT_EQ(runtimeErrorOf([&] { a.add(5, 0, -inf); }), "Bad value: (5, 0) = -inf");
    a.compress();
    EXPECT_EQ(a.matrix().nonZeros(), 0);
}

TEST(SparseMatrix, AddLocalSkipsNanWhereTheGlobalIndexIsNegative)
{
    SparseMatrix a = fullyReserved(4, 4);
    const std::array<std::int32_t, 3> rows = {0, -1, 2};
    const std::array<std::int32_t, 2> columns = {3, 1};
    Eigen::Matrix<double, 3, 2> local;
    // Eigen fills row by row, so both NaNs land in the local row whose global index is -1. The two
    // other rows leave 2 * 2 = 4 stored entries.
    local << 1, 2, notANumber, notANumber, 5, 6;
    a.addLocal(rows, columns, local);
    a.compress();
    EXPECT_EQ(a.matrix().nonZeros(), 4);
    EXPECT_EQ(a.matrix().coeff(0, 3), 1.0);
    EXPECT_EQ(a.matrix().coeff(0, 1), 2.0);
    EXPECT_EQ(a.matrix().coeff(2, 3), 5.0);
    EXPECT_EQ(a.matrix().coeff(2, 1), 6.0);
}

TEST(SparseMatrix, AddLocalStopsAtANanAndKeepsWhatItWrote)
{
    SparseMatrix a = fullyReserved(20, 20);
    const std::array<std::int32_t, 4> rows = {10, 11, 12, 13};
    const std::array<std::int32_t, 6> columns = {0, 2, 4, 6, 8, 10};
    Eigen::Matrix<double, 4, 6> local = Eigen::Matrix<double, 4, 6>::Constant(1.0);
    local(2, 4) = notANumber;
    EXPECT_THAT(runtimeErrorOf([&] { a.addLocal(rows, columns, local); }),
                testing::MatchesRegex("Bad value: \\(12, 8\\) = -?nan"));
    a.compress();
    // Writing goes row by row: rows 10 and 11 are complete with six entries each, and row 12 has
    // columns 0, 2, 4 and 6 before the NaN at column 8 stops it.
    EXPECT_EQ(a.matrix().nonZeros(), 2 * 6 + 4);
    EXPECT_EQ(a.matrix().coeff(12, 6), 1.0);
    EXPECT_EQ(a.matrix().coeff(12, 10), 0.0);
    EXPECT_EQ(a.matrix().coeff(13, 0), 0.0);
}

TEST(SparseMatrix, StoredZeroCanBeAddedToAfterCompress)
{
    SparseMatrix a = fullyReserved(3, 3);
    // A zero that was added explicitly takes up a stored entry, which is how a pattern can be laid
    // out before the values are known.
    a.add(1, 2, 0.0);
    a.compress();
    EXPECT_EQ(a.matrix().nonZeros(), 1);
    const double* values = a.matrix().valuePtr();
    a.add(1, 2, 4.5);
    // The same value pointer shows that the second add wrote in place instead of moving the
    // storage.
    EXPECT_EQ(a.matrix().valuePtr(), values);
    EXPECT_EQ(a.matrix().coeff(1, 2), 4.5);
}

TEST(SparseMatrix, ReadingAfterANewEntryBehindCompressGivesCompressedStorage)
{
    SparseMatrix a = example();
    a.compress();
    // Entry (2, 1) is not in the pattern of example(), so it is inserted after compress. Reading
    // must still give compressed storage, and the last row becomes 2 * 1 + 7 * 10 = 72.
    a.add(2, 1, 7.0);
    EXPECT_TRUE(a.matrix().isCompressed());
    EXPECT_EQ(a.matrix().nonZeros(), 4);
    EXPECT_EQ(a.multiply(Eigen::Vector2d(1, 10)), Eigen::Vector3d(1, 30, 72));
}

TEST(SparseMatrix, ReadsBeforeCompressFail)
{
    const SparseMatrix a = example();
    const std::string message = "Access to un-compressed matrix, call 'compress()' first";
    EXPECT_EQ(runtimeErrorOf([&] { a.matrix(); }), message);
    EXPECT_EQ(runtimeErrorOf([&] { a.multiply(Eigen::Vector2d(1, 10)); }), message);
    EXPECT_EQ(runtimeErrorOf([&] { a.multiplyTransposed(Eigen::Vector3d(1, 1, 1)); }), message);
}

TEST(SparseMatrix, Products)
{
    SparseMatrix a = example();
    a.compress();
    // A second compress must change nothing.
    a.compress();
    EXPECT_EQ(a.multiply(Eigen::Vector2d(1, 10)), Eigen::Vector3d(1, 30, 2));
    // The transposed product sums the columns here: 1 + 2 = 3 and 3.
    EXPECT_EQ(a.multiplyTransposed(Eigen::Vector3d(1, 1, 1)), Eigen::Vector2d(3, 3));
    EXPECT_THROW(a.multiply(Eigen::Vector3d(1, 1, 1)), std::runtime_error);
    EXPECT_THROW(a.multiplyTransposed(Eigen::Vector2d(1, 1)), std::runtime_error);
}

TEST(SparseMatrix, IndicesOutsideTheMatrixAreRefused)
{
    SparseMatrix a = fullyReserved(3, 3);
    // Index 3 is the first one past the end. Indices too large throw, while negative ones are
    // skipped.
    EXPECT_THROW(a.add(3, 0, 1.0), std::out_of_range);
    EXPECT_THROW(a.set(0, 7, 1.0), std::out_of_range);
}

TEST(SparseMatrix, EmptyShapesCompressAndMultiply)
{
    // With no columns the product is three zeros, and with no rows the transposed product is four
    // zeros; neither case may fail.
    for (const auto& [rows, columns] : std::vector<std::pair<int, int>>{{0, 0}, {0, 4}, {3, 0}}) {
        SparseMatrix a = fullyReserved(rows, columns);
        a.compress();
        EXPECT_EQ(a.matrix().nonZeros(), 0);
        EXPECT_EQ(a.multiply(Eigen::VectorXd::Ones(columns)), Eigen::VectorXd::Zero(rows));
        EXPECT_EQ(a.multiplyTransposed(Eigen::VectorXd::Ones(rows)), Eigen::VectorXd::Zero(columns));
    }
}

namespace {

// A compressed 6 x 6 matrix that stores a zero at every entry but (4, 1) and
// (5, 5), as the plate system's laid-out pattern does.
SparseMatrix laidOutWithGaps()
{
    SparseMatrix a = fullyReserved(6, 6);
    for (std::int32_t column = 0; column < 6; ++column)
        for (std::int32_t row = 0; row < 6; ++row)
            if (!(row == 4 && column == 1) && !(row == 5 && column == 5))
                a.add(row, column, 0.0);
    a.compress();
    return a;
}

struct LocalCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::vector<std::int32_t> rows;
    std::vector<std::int32_t> columns;
};

class AddLocalOnLaidOutStorage : public testing::TestWithParam<LocalCase>
{
};

} // namespace

// Adding a local matrix into laid-out storage gives what adding its entries
// one by one gives: repeated and unsorted indices sum, negative ones skip, an
// entry the pattern lacks is created.
TEST_P(AddLocalOnLaidOutStorage, EqualsAddingEntryByEntry)
{
    const LocalCase& c = GetParam();
    Eigen::MatrixXd local(c.rows.size(), c.columns.size());
    // Each position gets its own value, for example 1.21 for local row 2 and column 1, so swapped
    // rows or columns show up in the result.
    for (Eigen::Index i = 0; i < local.rows(); ++i)
        for (Eigen::Index j = 0; j < local.cols(); ++j)
            local(i, j) = 1.0 + static_cast<double>(i) * 0.1 + static_cast<double>(j) * 0.01;
    SparseMatrix byBlock = laidOutWithGaps();
    SparseMatrix byEntry = laidOutWithGaps();
    byBlock.addLocal(c.rows, c.columns, local);
    // The second call meets storage that the first may have changed by creating a missing entry.
    byBlock.addLocal(c.rows, c.columns, local);
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            for (std::size_t j = 0; j < c.columns.size(); ++j)
                byEntry.add(c.rows[i], c.columns[j], local(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)));
    // Equal counts show that skipped indices leave no stored zeros behind, which the dense
    // comparison below could not see.
    EXPECT_EQ(byBlock.matrix().nonZeros(), byEntry.matrix().nonZeros());
    EXPECT_EQ(Eigen::MatrixXd(byBlock.matrix()), Eigen::MatrixXd(byEntry.matrix()));
}

INSTANTIATE_TEST_SUITE_P(
    SparseMatrix, AddLocalOnLaidOutStorage,
    testing::Values(LocalCase{"sorted", {0, 2, 3}, {1, 2, 4}}, LocalCase{"unsorted", {5, 0, 3}, {4, 0, 2}},
                    LocalCase{"repeated", {2, 1, 2}, {3, 3, 0}}, LocalCase{"negative", {-1, 4, -1}, {0, -1, 3}},
                    LocalCase{"missingEntry", {0, 4}, {1, 2}}, LocalCase{"missingLast", {5, 1}, {5, 0}}),
    [](const testing::TestParamInfo<LocalCase>& info) { return std::string(info.param.name); });

TEST(SparseMatrix, AddLocalOnLaidOutStorageStopsAtANanAndKeepsWhatItWrote)
{
    SparseMatrix a = laidOutWithGaps();
    const std::array<std::int32_t, 2> rows = {3, 1};
    const std::array<std::int32_t, 3> columns = {0, 2, 4};
    Eigen::Matrix<double, 2, 3> local = Eigen::Matrix<double, 2, 3>::Constant(2.0);
    local(1, 1) = notANumber;
    EXPECT_THAT(runtimeErrorOf([&] { a.addLocal(rows, columns, local); }),
                testing::MatchesRegex("Bad value: \\(1, 2\\) = -?nan"));
    // Row 3 was complete before the NaN, and row 1 had only its first column. Reading needs no
    // further compress, because all writes went to existing entries.
    EXPECT_EQ(a.matrix().coeff(3, 4), 2.0);
    EXPECT_EQ(a.matrix().coeff(1, 0), 2.0);
    EXPECT_EQ(a.matrix().coeff(1, 4), 0.0);
}
