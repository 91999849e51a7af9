#include "postproc/Exporter.h"

#include "postproc/GridCounts.h"
#include "postproc/VtuNode2LocaEdgeIDs.h"
#include "vomra2/grid/ReferenceElementTopology.h"

namespace vtu {
namespace {

using vomra2::ReferenceElementTopology;
using namespace detail;

Eigen::Vector2d referenceVertex(mrbase::grid::ReferenceElementType shape, std::size_t i)
{
    return ReferenceElementTopology::vertex(shape, static_cast<std::uint32_t>(i));
}

// The reference midpoint of local edge j.
Eigen::Vector2d referenceEdgeMidpoint(mrbase::grid::ReferenceElementType shape, std::size_t j)
{
    const auto ends = ReferenceElementTopology::subEntity(shape, 1, static_cast<std::uint32_t>(j));
    return (referenceVertex(shape, static_cast<std::size_t>(ends.at(0)))
            + referenceVertex(shape, static_cast<std::size_t>(ends.at(1))))
           * 0.5;
}

// The mean of the reference vertices: (2/3, 1/3) on a triangle, (1/2, 1/2) on
// a quadrilateral.
Eigen::Vector2d referenceCentroid(mrbase::grid::ReferenceElementType shape)
{
    Eigen::Vector2d sum = Eigen::Vector2d::Zero();
    for (std::size_t i = 0; i < vertexCount(shape); ++i)
        sum += referenceVertex(shape, i);
    return sum / static_cast<double>(vertexCount(shape));
}

} // namespace

template <class Field>
Exporter& Exporter::operator()(std::string name, const Field& field, Entity entity)
{
    listOf_(entity); // an invalid entity ends the program before any sampling
    // Sampled in full before the entry exists, so a failure appends nothing.
    const std::vector<double> samples =
        entity == CELL_DATA ? sampleCells_(field, grid_) : samplePoints_(field, grid_, quadratic_);
    Data* entry = appendData(entity);
    entry->setDim(1);
    entry->setDescriptor(name);
    entry->setRealData(samples);
    return *this;
}

// A vertex or edge shared by several cells keeps the sample of the last of
// them; the fields written here are continuous, so the samples agree up to
// rounding.
template <class Field>
std::vector<double> Exporter::samplePoints_(const Field& field, const GridHandle& grid, bool quadratic)
{
    const GridView view = grid->leafView();
    const std::size_t firstEdgePoint = numVertices(view);
    std::vector<double> samples(numPoints(view, quadratic), 0.0);
    for (const Cell& cell : view.leafLevel().elements) {
        const auto shape = shapeOf(cell);
        for (std::size_t i = 0; i < vertexCount(shape); ++i)
            samples.at(static_cast<std::size_t>(cell.vertices.at(i)->index)) =
                field.evaluate(referenceVertex(shape, i), cell);
        if (!quadratic)
            continue;
        const auto& edgeOrder = *VtuNode2LocaEdgeIDs::get(shape);
        for (std::size_t k = 0; k < edgeCount(shape); ++k) {
            const auto j = static_cast<std::size_t>(edgeOrder.at(k));
            samples.at(firstEdgePoint + static_cast<std::size_t>(cell.edges.at(j)->index)) =
                field.evaluate(referenceEdgeMidpoint(shape, j), cell);
        }
    }
    return samples;
}

template <class Field>
std::vector<double> Exporter::sampleCells_(const Field& field, const GridHandle& grid)
{
    const GridView view = grid->leafView();
    const CellMapper mapper(*view.indexSet);
    const auto& cells = view.leafLevel().elements;
    std::vector<double> samples(cells.size(), 0.0);
    for (const Cell& cell : cells)
        samples.at(mapper.offset_(cell)) = field.evaluate(referenceCentroid(shapeOf(cell)), cell);
    return samples;
}

template Exporter& Exporter::operator()<Component<0>>(std::string, const Component<0>&, Entity);
template Exporter& Exporter::operator()<Component<1>>(std::string, const Component<1>&, Entity);
template Exporter& Exporter::operator()<Component<2>>(std::string, const Component<2>&, Entity);
template Exporter& Exporter::operator()<ScalarFunction>(std::string, const ScalarFunction&, Entity);

} // namespace vtu
