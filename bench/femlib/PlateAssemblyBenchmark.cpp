// Element stiffness per element, and assembly of the whole plate matrix of a structured
// mesh of square Quad4 cells with the quadratic plate basis (three dofs per node).
#include "femlib/ElementStiffness.h"
#include "femlib/SparseMatrix.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using vomra2mr::karvel::plate::Material;

Material slab()
{
    using namespace vomra2mr::karvel::plate;
    const LinearThickness thickness{0.2, 0.26, 1.6};
    return makeMaterial(std::make_shared<const ThicknessFunction>(thickness), 3.3e10, 0.2, 2500.0);
}

// nx x ny square cells of side h. The quadratic nodes form a (2nx+1) x (2ny+1) lattice;
// node (i, j) of the lattice carries the dofs 3 (j (2nx+1) + i) + m.
struct StructuredMesh
{
    int nx;
    int ny;
    double h;

    int latticeWidth() const { return 2 * nx + 1; }
    int numNodes() const { return latticeWidth() * (2 * ny + 1); }
    int numDofs() const { return 3 * numNodes(); }
    int numCells() const { return nx * ny; }

    std::array<double, 8> coordinates(int cell) const
    {
        const double x = (cell % nx) * h;
        const double y = (cell / nx) * h;
        return {x, y, x + h, y, x + h, y + h, x, y + h};
    }

    // The 27 dofs of a cell in the basis' node order.
    std::array<std::int32_t, 27> dofs(int cell) const
    {
        const int i = 2 * (cell % nx);
        const int j = 2 * (cell / nx);
        const std::array<std::array<int, 2>, 9> offsets = {
            {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}, {1, 1}}};
        std::array<std::int32_t, 27> row{};
        for (std::size_t n = 0; n < 9; ++n) {
            const int node = (j + offsets[n][1]) * latticeWidth() + i + offsets[n][0];
            for (int m = 0; m < 3; ++m)
                row[3 * n + static_cast<std::size_t>(m)] = 3 * node + m;
        }
        return row;
    }

    // Number of distinct rows coupled with each column through the cells.
    std::vector<std::int32_t> entriesPerColumn() const
    {
        std::vector<std::vector<std::int32_t>> columns(static_cast<std::size_t>(numDofs()));
        for (int c = 0; c < numCells(); ++c) {
            const auto row = dofs(c);
            for (std::int32_t column : row)
                columns[static_cast<std::size_t>(column)].insert(columns[static_cast<std::size_t>(column)].end(),
                                                                 row.begin(), row.end());
        }
        std::vector<std::int32_t> counts;
        counts.reserve(columns.size());
        for (auto& rows : columns) {
            std::sort(rows.begin(), rows.end());
            counts.push_back(static_cast<std::int32_t>(std::unique(rows.begin(), rows.end()) - rows.begin()));
        }
        return counts;
    }
};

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

// About the given number of cells, nx : ny = 1.6 : 1 like a balcony slab.
StructuredMesh meshOf(int cells)
{
    const int ny = static_cast<int>(std::lround(std::sqrt(cells / 1.6)));
    return {cells / ny, ny, 0.05};
}

void BM_PlateMatrixAssembly(benchmark::State& state)
{
    const StructuredMesh mesh = meshOf(static_cast<int>(state.range(0)));
    const Material material = slab();
    const std::vector<std::int32_t> counts = mesh.entriesPerColumn();
    const std::int64_t reserved = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
    std::int64_t stored = 0;
    for (auto _ : state) {
        vomra2mr::la::SparseMatrix matrix;
        matrix.initialize(mesh.numDofs(), mesh.numDofs(), counts);
        for (int c = 0; c < mesh.numCells(); ++c) {
            const auto row = mesh.dofs(c);
            const auto coordinates = mesh.coordinates(c);
            matrix.addLocal(row, row,
                            vomra2mr::karvel::plate::elementStiffness(material, mrbase::grid::Quad4, coordinates.data()));
        }
        matrix.compress();
        stored = matrix.matrix().nonZeros();
        benchmark::DoNotOptimize(stored);
    }
    state.counters["cells"] = mesh.numCells();
    state.counters["dofs"] = mesh.numDofs();
    state.counters["nonZeros"] = static_cast<double>(stored);
    // Every column filled exactly to its reserved room: no insertion ever reallocated.
    state.counters["unusedReserve"] = static_cast<double>(reserved - stored);
    // Seconds per cell.
    state.counters["perCell"] = benchmark::Counter(
        static_cast<double>(mesh.numCells()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ElementStiffnessQuad4);
BENCHMARK(BM_ElementStiffnessTria3);
BENCHMARK(BM_PlateMatrixAssembly)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
