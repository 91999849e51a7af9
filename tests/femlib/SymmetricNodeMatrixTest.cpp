/*
 * Holds the symmetric matrix, which stores only its lower triangle and is laid out in blocks of
 * three unknowns for each node, against the general sparse matrix. ThreeElements supplies a small
 * plate; wholeMatrix assembles its stiffness in full, and nodeMatrix assembles the same stiffness
 * by nodes, optionally renamed. The tests compare pattern, sums and products of the two ways, then
 * check which writes and which product sizes are refused.
 */
#include "femlib/SymmetricNodeMatrix.h"

#include "ErrorText.h"
#include "PlateElements.h"
#include "femlib/ElementStiffness.h"
#include "femlib/PlateSpace.h"
#include "femlib/SparseMatrix.h"
#include "vomra2/grid/DofMap.h"
#include "vomra2/grid/MeshFixture.h"
#include "vomra2/grid/SparsityPattern.h"

#include <Eigen/Dense>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

using namespace vomra2addon::fe;
using vomra2mr::karvel::plate::PlateSpace;
using vomra2mr::la::SymmetricNodeMatrix;

namespace {

struct ThreeElements
{
    ThreeElements() : factory(std::make_shared<const Grid>(quarix::test::MeshFixture::quadsAndTriangle().proxy(), 1.0)), space(factory) {}

    // The unknowns are numbered node by node, three to a node, so unknown 3 * n + c belongs to
    // node n.
    std::int32_t numNodes() const { return space.numDofs() / 3; }

    // The node of every local node of the element, renamed.
    std::vector<std::int32_t> nodesOf(const Element& element, const std::vector<std::int32_t>& name) const
    {
        std::vector<std::int32_t> nodes;
        const auto row = space.row(element);
        // The row lists three unknowns in turn for each local node, so the first of each three is
        // enough: unknown 15 gives node 5, and name[5] is what it is called in the matrix.
        for (std::size_t k = 0; k < row.size(); k += 3)
            nodes.push_back(name[static_cast<std::size_t>(row[k] / 3)]);
        return nodes;
    }

    // The factory must stay declared before the space: members are initialized in order of
    // declaration, and the space is built from the factory.
    GridViewFactory factory;
    PlateSpace space;
};

const vomra2mr::karvel::plate::Material uniformSlab = platetest::material(3e10, 0.2, 0.25);

// Every element's stiffness assembled by the general sparse matrix over the
// space's own numbering.
vomra2mr::la::SparseMatrix::Storage wholeMatrix(const ThreeElements& plate)
{
    // The identity numbering keeps every unknown at its own index, so the result can be compared
    // with the space's numbering directly.
    DofNumbering all;
    all.map.resize(static_cast<std::size_t>(plate.space.numDofs()));
    std::iota(all.map.begin(), all.map.end(), 0);
    all.count = plate.space.numDofs();
    const DofMap map(plate.space, all);
    vomra2mr::la::SparseMatrix matrix;
    matrix.initCompressed(SparsityPattern::fromDofMaps(map, map));
    for (const Element& element : plate.space.elements()) {
        const auto dofs = map.row(element);
        matrix.addLocal(dofs, dofs, vomra2mr::karvel::plate::elementStiffness(uniformSlab, element));
    }
    matrix.compress();
    // Returned by value, since the local matrix ends with this function.
    return matrix.matrix();
}

// The same assembled node block by node block, the nodes renamed.
SymmetricNodeMatrix nodeMatrix(const ThreeElements& plate, const std::vector<std::int32_t>& name)
{
    // The graph and the element nodes must be renamed by the same list, or the element blocks
    // would fall outside the layout.
    SymmetricNodeMatrix matrix(NodeGraph(plate.space, plate.numNodes()).renamed(name));
    for (const Element& element : plate.space.elements())
        matrix.addElement(plate.nodesOf(element, name), vomra2mr::karvel::plate::elementStiffness(uniformSlab, element));
    return matrix;
}

std::vector<std::int32_t> unchangedNames(std::int32_t n)
{
    std::vector<std::int32_t> name(static_cast<std::size_t>(n));
    std::iota(name.begin(), name.end(), 0);
    return name;
}

} // namespace

TEST(SymmetricNodeMatrix, LaysOutTheLowerTriangleOfTheWholePattern)
{
    const ThreeElements plate;
    const SymmetricNodeMatrix matrix(NodeGraph(plate.space, plate.numNodes()));
    const auto whole = wholeMatrix(plate);
    // Counts the entries on and below the diagonal of the full pattern. The symmetric matrix must
    // store exactly that many, even before anything is added.
    Eigen::Index lower = 0;
    for (Eigen::Index j = 0; j < whole.outerSize(); ++j)
        for (vomra2mr::la::SparseMatrix::Storage::InnerIterator entry(whole, j); entry; ++entry)
            lower += entry.row() >= j ? 1 : 0;
    EXPECT_EQ(matrix.size(), plate.space.numDofs());
    EXPECT_EQ(matrix.matrix().nonZeros(), lower);
    // The layout is complete on construction, so it can be read without any compressing call.
    EXPECT_TRUE(matrix.matrix().isCompressed());
    for (Eigen::Index j = 0; j < matrix.matrix().outerSize(); ++j)
        for (SymmetricNodeMatrix::Storage::InnerIterator entry(matrix.matrix(), j); entry; ++entry)
            EXPECT_GE(entry.row(), j);
}

// Assembled under any naming of the nodes, the matrix is the whole matrix
// with its rows and columns renamed alike.
TEST(SymmetricNodeMatrix, ElementsAddUpToTheWholeMatrixUnderAnyNaming)
{
    const ThreeElements plate;
    const Eigen::MatrixXd whole(wholeMatrix(plate));
    std::vector<std::int32_t> reversed(static_cast<std::size_t>(plate.numNodes()));
    // Counting up through reverse iterators gives the last node the name 0 and the first node the
    // name n - 1.
    std::iota(reversed.rbegin(), reversed.rend(), 0);
    for (const auto& name : {unchangedNames(plate.numNodes()), reversed}) {
        // Assigning the selfadjoint view mirrors the lower triangle, so that both halves can be
        // compared with the full matrix.
        const SymmetricNodeMatrix::Storage symmetric = nodeMatrix(plate, name).matrix().selfadjointView<Eigen::Lower>();
        const Eigen::MatrixXd a(symmetric);
        double difference = 0.0;
        // Renaming moves a node's three unknowns together. If name[1] is 5, unknown 4 (node 1,
        // component 1) is found at 3 * 5 + 1 = 16.
        for (Eigen::Index i = 0; i < whole.rows(); ++i)
            for (Eigen::Index j = 0; j < whole.cols(); ++j)
                difference = std::max(difference, std::abs(a(3 * name[static_cast<std::size_t>(i / 3)] + i % 3,
                                                             3 * name[static_cast<std::size_t>(j / 3)] + j % 3) -
                                                           whole(i, j)));
        // Renaming changes which entries are stored and how the sums round, so the limit is
        // relative to the largest entry instead of exact equality.
        EXPECT_LE(difference, 1e-14 * whole.cwiseAbs().maxCoeff());
    }
}

TEST(SymmetricNodeMatrix, SingleEntriesGoBelowTheDiagonalOnly)
{
    const ThreeElements plate;
    SymmetricNodeMatrix matrix(NodeGraph(plate.space, plate.numNodes()));
    matrix.add(5, 1, 2.0);
    // An entry above the diagonal is dropped without an error. A caller that adds both halves of a
    // symmetric pair therefore counts it once.
    matrix.add(1, 5, 7.0);
    matrix.add(4, 4, 3.0);
    matrix.add(5, 1, 0.5);
    EXPECT_EQ(matrix.matrix().coeff(5, 1), 2.5);
    EXPECT_EQ(matrix.matrix().coeff(1, 5), 0.0);
    EXPECT_EQ(matrix.matrix().coeff(4, 4), 3.0);
    // The sum 2.5 + 3.0 shows that the dropped 7.0 was not stored anywhere else either.
    EXPECT_EQ(matrix.matrix().sum(), 5.5);
}

TEST(SymmetricNodeMatrix, WritesOutsideTheLayoutOrOfBadValuesAreRefused)
{
    const ThreeElements plate;
    SymmetricNodeMatrix matrix(NodeGraph(plate.space, plate.numNodes()));
    // Vertex 0 lies in the first quadrilateral only, vertex 6 (the
    // triangle's tip) in the triangle only.
    const std::int32_t tip = plate.nodesOf(plate.space.elements()[2], unchangedNames(plate.numNodes()))[1];
    // The tip and node 0 share no element, so the layout has no block for them, and this matrix
    // does not create one. A negative index throws here too, where the general sparse matrix skips
    // it.
    EXPECT_THROW(matrix.add(3 * tip, 0, 1.0), std::out_of_range);
    EXPECT_THROW(matrix.add(3 * plate.numNodes(), 0, 1.0), std::out_of_range);
    EXPECT_THROW(matrix.add(0, -1, 1.0), std::out_of_range);
    EXPECT_THAT(quarix::test::runtimeErrorOf([&] { matrix.add(4, 2, std::numeric_limits<double>::quiet_NaN()); }),
                testing::MatchesRegex("Bad value: \\(4, 2\\) = -?nan"));
    Eigen::MatrixXd local = Eigen::MatrixXd::Identity(6, 6);
    local(4, 1) = std::numeric_limits<double>::infinity();
    const std::array<std::int32_t, 2> nodes = {2, 1};
    // Local row 4 is component 1 of the second node, 3 * 1 + 1 = 4, and local column 1 is
    // component 1 of the first, 3 * 2 + 1 = 7. The bad value is refused although its place lies
    // above the diagonal.
    EXPECT_EQ(quarix::test::runtimeErrorOf([&] { matrix.addElement(nodes, local); }), "Bad value: (4, 7) = inf");
    EXPECT_THROW(matrix.addElement(std::array<std::int32_t, 2>{0, tip}, Eigen::MatrixXd::Identity(6, 6)),
                 std::out_of_range);
    // A refused element must leave nothing behind: the ones on the diagonals of both local
    // matrices would show up in this sum if they had been written before the check failed.
    EXPECT_EQ(matrix.matrix().sum(), 0.0);
}

// The products of several columns in one pass are those of the selfadjoint
// view with each column alone, to the last bit, for every count of columns
// (the pass takes up to four at a time) and any naming of the nodes.
TEST(SymmetricNodeMatrix, MultipliesEveryColumnAsTheSelfadjointViewDoes)
{
    const ThreeElements plate;
    std::vector<std::int32_t> reversed(static_cast<std::size_t>(plate.numNodes()));
    std::iota(reversed.rbegin(), reversed.rend(), 0);
    for (const auto& name : {unchangedNames(plate.numNodes()), reversed}) {
        const SymmetricNodeMatrix matrix = nodeMatrix(plate, name);
        // Six columns take more than one pass of up to four, while one and three are passes that
        // are not full.
        for (const Eigen::Index columns : {1, 3, 6}) {
            const Eigen::MatrixXd x = Eigen::MatrixXd::Random(matrix.size(), columns);
            // Columns of a matrix with more rows, as the solutions' vectors
            // hold the products.
            Eigen::MatrixXd products = Eigen::MatrixXd::Constant(matrix.size() + 4, columns, 7.0);
            // Each Ref points into a column of products, so multiply writes there directly. The
            // prefilled 7.0 reveals both a product that is added instead of assigned and a write
            // past its end.
            std::vector<Eigen::Ref<Eigen::VectorXd>> heads;
            for (Eigen::Index c = 0; c < columns; ++c)
                heads.emplace_back(products.col(c).head(matrix.size()));
            matrix.multiply(x, heads);
            for (Eigen::Index c = 0; c < columns; ++c) {
                const Eigen::VectorXd alone = matrix.matrix().selfadjointView<Eigen::Lower>() * x.col(c);
                // The comparison is exact on purpose: handling columns together may not change the
                // order of the additions.
                EXPECT_TRUE((products.col(c).head(matrix.size()).array() == alone.array()).all())
                    << columns << " columns, column " << c;
                EXPECT_TRUE((products.col(c).tail(4).array() == 7.0).all()) << "written beyond the product";
            }
        }
    }
}

TEST(SymmetricNodeMatrix, MultiplyRefusesProductsThatDoNotFit)
{
    const ThreeElements plate;
    const SymmetricNodeMatrix matrix(NodeGraph(plate.space, plate.numNodes()));
    Eigen::VectorXd product(matrix.size());
    Eigen::VectorXd shorter(matrix.size() - 1);
    // Three misfits in turn: two columns with only one product, one row too many in the input, and
    // a product one entry too short.
    EXPECT_THROW(matrix.multiply(Eigen::MatrixXd::Zero(matrix.size(), 2), {product}), std::invalid_argument);
    EXPECT_THROW(matrix.multiply(Eigen::MatrixXd::Zero(matrix.size() + 1, 1), {product}), std::invalid_argument);
    EXPECT_THROW(matrix.multiply(Eigen::MatrixXd::Zero(matrix.size(), 1), {shorter}), std::invalid_argument);
}
