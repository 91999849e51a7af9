// Element stiffness per element, and assembly of the whole plate matrix of a structured
// slab mesh of Quad4 cells through the plate space, its dof map and sparsity pattern,
// with every cell's matrix computed and with the matrices of cells alike shared.
#include "femlib/ElementMatrices.h"
#include "femlib/ElementStiffness.h"
#include "femlib/FEBasis.h"
#include "femlib/SparseMatrix.h"
#include "vomra2/grid/DofMap.h"
#include "vomra2/grid/FeSpace.h"
#include "vomra2/grid/SparsityPattern.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using vomra2mr::karvel::plate::Material;
using PlateSpace = vomra2addon::fe::FeSpace<vomra2::fe::FEBasis<2, 0>, vomra2addon::fe::GridViewFactory,
                                            vomra2addon::fe::DofDim<3>>;

Material slab()
{
    using namespace vomra2mr::karvel::plate;
    const LinearThickness thickness{0.2, 0.26, 1.6};
    return makeMaterial(std::make_shared<const ThicknessFunction>(thickness), 3.3e10, 0.2, 2500.0);
}

// About `cells` square cells of 5 cm, nx : ny = 1.6 : 1 like a balcony slab.
std::shared_ptr<const vomra2addon::fe::Grid> slabGrid(int cells)
{
    const int ny = static_cast<int>(std::lround(std::sqrt(cells / 1.6)));
    const int nx = cells / ny;
    std::vector<double> coordinates;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            coordinates.insert(coordinates.end(), {0.05 * i, 0.05 * j});
    std::vector<std::uint64_t> types;
    std::vector<std::uint64_t> offsets;
    std::vector<std::uint64_t> connectivity;
    const auto at = [nx](int i, int j) { return static_cast<std::uint64_t>(j * (nx + 1) + i); };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            types.push_back(mrbase::grid::Quad4);
            offsets.push_back(connectivity.size());
            connectivity.insert(connectivity.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    const vomra2::grid::proxy::GridProxy proxy{2,           2,           types.size(),  coordinates.size() / 2,
                                               coordinates.data(), types.data(), offsets.data(), connectivity.data()};
    return std::make_shared<const vomra2addon::fe::Grid>(proxy, 1.0);
}

vomra2addon::fe::DofNumbering allDofs(const PlateSpace& space)
{
    vomra2addon::fe::DofNumbering numbering;
    numbering.map.resize(static_cast<std::size_t>(space.numDofs()));
    std::iota(numbering.map.begin(), numbering.map.end(), 0);
    numbering.count = space.numDofs();
    return numbering;
}

void elementStiffnessOf(benchmark::State& state, mrbase::grid::ElementType type, std::vector<double> coordinates)
{
    const Material material = slab();
    for (auto _ : state)
        benchmark::DoNotOptimize(vomra2mr::karvel::plate::elementStiffness(material, type, coordinates.data()));
}

void BM_ElementStiffnessQuad4(benchmark::State& state)
{
    elementStiffnessOf(state, mrbase::grid::Quad4, {0.1, 0.0, 0.6, 0.05, 0.65, 0.5, 0.05, 0.45});
}

void BM_ElementStiffnessTria3(benchmark::State& state)
{
    elementStiffnessOf(state, mrbase::grid::Tria3, {0.1, 0.0, 0.6, 0.05, 0.65, 0.5});
}

// Element stiffness and addLocal of every cell into a matrix reserved from the pattern,
// then compress. The grid, space, map and pattern are built once, outside the timing.
// The second argument 1 computes the matrix once per distinct cell (ElementMatrices,
// made anew for each assembly as each calculation does), 0 once per cell.
void BM_PlateMatrixAssembly(benchmark::State& state)
{
    const vomra2addon::fe::GridViewFactory factory(slabGrid(static_cast<int>(state.range(0))));
    const PlateSpace space(factory);
    const vomra2addon::fe::DofMap map(space, allDofs(space));
    const auto pattern = vomra2addon::fe::SparsityPattern::fromDofMaps(map, map);
    const auto counts = pattern.entriesPerColumn();
    const Material material = slab();
    const bool shared = state.range(1) == 1;
    state.SetLabel(shared ? "shared" : "per cell");
    std::int64_t stored = 0;
    for (auto _ : state) {
        vomra2mr::la::SparseMatrix matrix;
        matrix.initFromPattern(pattern);
        if (shared) {
            vomra2mr::karvel::plate::ElementMatrices matrices(material);
            for (const auto& element : space.elements())
                matrix.addLocal(map.row(element), map.row(element),
                                matrices.matrix(matrices.find(element.geometry.type(), element.geometry.coordinates())));
        } else {
            for (const auto& element : space.elements())
                matrix.addLocal(map.row(element), map.row(element),
                                vomra2mr::karvel::plate::elementStiffness(material, element));
        }
        matrix.compress();
        stored = matrix.matrix().nonZeros();
        benchmark::DoNotOptimize(stored);
    }
    const double cells = static_cast<double>(space.elements().size());
    state.counters["cells"] = cells;
    state.counters["dofs"] = space.numDofs();
    state.counters["nonZeros"] = static_cast<double>(stored);
    // Zero when every column is filled exactly to its reserved room, so no insertion ever
    // needed more room than the pattern reserved and none reallocated.
    state.counters["unusedReserve"] =
        static_cast<double>(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}) - stored);
    // Seconds per cell.
    state.counters["perCell"] = benchmark::Counter(cells * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ElementStiffnessQuad4);
BENCHMARK(BM_ElementStiffnessTria3);
BENCHMARK(BM_PlateMatrixAssembly)
    ->ArgsProduct({{1000, 10000, 40000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
