/*
 * Smooths five plate stress resultants by fitting polynomials over vertex patches. The resultants
 * are sampled once per element into a shared table; each fitted vertex then gathers the rows of
 * its patch and multiplies them by its projector. The resulting coefficients go field by field to
 * assignSmoothedValues, which fills the output vectors. Patches, projectors and samples all refer
 * to elements by their position in the same leaf array, so the grid must not change during the
 * run.
 */
#include "postproc/SmoothedResultants.h"

#include "postproc/PatchProjector.h"
#include "postproc/SmoothedValues.h"
#include "postproc/StressResultants.h"
#include "postproc/VertexPatchData.h"

#include <array>
#include <vector>

namespace vomra2mr::karvel::plate {
namespace {

using vomra2addon::fe::Element;

// The width of the sample table. The column order set in resultantsAt must match the order of the
// targets in smoothStressResultants.
constexpr int fieldCount = 5;

// The samples of all elements: rows first[e] .. first[e + 1] - 1 belong to the
// element at position e of the leaf view, one row per sampling point in point
// order; columns qx, qy, mxx, myy, mxy.
struct SampleTable
{
    std::vector<Eigen::Index> first;
    Eigen::MatrixXd values;
};

Eigen::Matrix<double, 1, fieldCount> resultantsAt(const StressEvaluator& evaluator, const Element& element,
                                                  const Eigen::Vector2d& local)
{
    const StressVector forces = integrateForces(evaluator, element, local);
    const StressVector moments = integrateMoments(evaluator, element, local);
    return {forces(XZ), forces(YZ), moments(XX), moments(YY), moments(XY)};
}

SampleTable sampleElements(const StressEvaluator& evaluator, const std::vector<Element>& elements)
{
    std::vector<SamplingPoints> points(elements.size());
    // Starting with a 0 gives one entry more than there are elements, so first[e + 1] exists for
    // the last one too. A quadrilateral followed by a triangle gives 0, 4, 7.
    SampleTable table{{0}, {}};
    for (std::size_t e = 0; e < elements.size(); ++e) {
        referenceSamplingPoints(mrbase::grid::referenceElementTypeOf(elements[e].type), points[e]);
        table.first.push_back(table.first.back() + static_cast<Eigen::Index>(points[e].size()));
    }
    // Only now is the row total known; the local points are kept from the first pass for the
    // evaluation below.
    table.values.resize(table.first.back(), fieldCount);
    for (std::size_t e = 0; e < elements.size(); ++e)
        for (std::size_t j = 0; j < points[e].size(); ++j)
            table.values.row(table.first[e] + static_cast<Eigen::Index>(j)) =
                resultantsAt(evaluator, elements[e], points[e][j]);
    return table;
}

// The samples of a patch, element by element in list order: the columns of
// its projector.
Eigen::MatrixXd patchSamples(const SampleTable& table, const VertexPatch& patch)
{
    Eigen::Index rows = 0;
    for (const std::int32_t e : patch.elements)
        rows += table.first[static_cast<std::size_t>(e) + 1] - table.first[static_cast<std::size_t>(e)];
    Eigen::MatrixXd samples(rows, fieldCount);
    Eigen::Index row = 0;
    // This order must stay equal to the column order of basisAtSamplingPoints; otherwise samples
    // would be paired with the basis values of other points.
    for (const std::int32_t e : patch.elements) {
        const Eigen::Index begin = table.first[static_cast<std::size_t>(e)];
        const Eigen::Index count = table.first[static_cast<std::size_t>(e) + 1] - begin;
        samples.middleRows(row, count) = table.values.middleRows(begin, count);
        row += count;
    }
    return samples;
}

// Per field, per vertex the fit coefficients; empty for BORROWING vertices.
using FieldCoefficients = std::array<std::vector<Eigen::VectorXd>, fieldCount>;

FieldCoefficients fitPatches(const VertexPatchData& data, const SampleTable& table)
{
    FieldCoefficients coefficients;
    coefficients.fill(std::vector<Eigen::VectorXd>(data.vertexInfos.size()));
    for (std::size_t v = 0; v < data.vertexInfos.size(); ++v) {
        if (data.vertexInfos[v].type == BORROWING)
            continue;
        // One projector serves all fields: k x m times m x 5 gives k x 5, a column of coefficients
        // per field. For an INTERIOR vertex amid four quadrilaterals that is 6 x 16 times 16 x 5.
        const Eigen::MatrixXd fits = data.projectors[v] * patchSamples(table, data.patches[v]);
        for (int field = 0; field < fieldCount; ++field)
            coefficients[static_cast<std::size_t>(field)][v] = fits.col(field);
    }
    return coefficients;
}

} // namespace

void smoothStressResultants(const StressEvaluator& evaluator, const vomra2addon::fe::ScalarFeSpace& scalarSpace,
                            SmoothedResultants& fields)
{
    const vomra2addon::fe::Grid& grid = *evaluator.space.factory().grid();
    std::vector<VertexPatch> patches;
    buildVertexPatches(grid, patches);
    // The order of these steps matters: the patches come first, the vertex types are taken from
    // data next, and the projectors must be stored in data before fitPatches reads them.
    VertexPatchData data(grid, patches);
    buildPatchProjectors(grid, patches, data.vertexInfos, data.projectors);
    const SampleTable table = sampleElements(evaluator, grid.leafLevel().elements);
    const FieldCoefficients coefficients = fitPatches(data, table);
    // Listed in the column order of the sample table, since the loop pairs targets and
    // coefficients by index alone.
    Eigen::VectorXd* targets[fieldCount] = {&fields.qx, &fields.qy, &fields.mxx, &fields.myy, &fields.mxy};
    for (std::size_t field = 0; field < coefficients.size(); ++field)
        assignSmoothedValues(scalarSpace, data.vertexInfos, coefficients[field], patches, *targets[field]);
}

} // namespace vomra2mr::karvel::plate
