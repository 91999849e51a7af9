#ifndef QUARIX_TESTS_VOMRA2_GRID_MESHFIXTURE_H
#define QUARIX_TESTS_VOMRA2_GRID_MESHFIXTURE_H

#include "vomra2/grid/ElementType.h"
#include "vomra2/grid/GridProxy.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace quarix::test {

// Owns the arrays of a small two-dimensional mesh and hands them out as a grid
// proxy. Elements are appended with contiguous offsets unless an offset is
// given.
struct MeshFixture {
    std::vector<double> coordinates;
    std::vector<std::uint64_t> types;
    std::vector<std::uint64_t> offsets;
    std::vector<std::uint64_t> connectivity;
    std::uint64_t dim = 2;

    MeshFixture& node(double x, double y)
    {
        coordinates.push_back(x);
        coordinates.push_back(y);
        return *this;
    }

    MeshFixture& element(mrbase::grid::ElementType type, std::initializer_list<std::uint64_t> nodes)
    {
        types.push_back(type);
        offsets.push_back(connectivity.size());
        connectivity.insert(connectivity.end(), nodes);
        return *this;
    }

    vomra2::grid::proxy::GridProxy proxy() const
    {
        return {2, dim, types.size(), coordinates.size() / 2, coordinates.data(), types.data(), offsets.data(),
                connectivity.data()};
    }

    // A structured nx x ny mesh of Quad4 on [0, nx] x [0, ny], nodes row by
    // row from the lower left, cells counter-clockwise.
    static MeshFixture quads(int nx, int ny)
    {
        MeshFixture mesh;
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i)
                mesh.node(i, j);
        const auto at = [nx](int i, int j) { return static_cast<std::uint64_t>(j * (nx + 1) + i); };
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i)
                mesh.element(mrbase::grid::Quad4, {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        return mesh;
    }

    // Two quadrilaterals beside a triangle:
    //   3---4---5
    //   |   |   | .
    //   0---1---2---6
    static MeshFixture quadsAndTriangle()
    {
        MeshFixture mesh;
        mesh.node(0, 0).node(1, 0).node(2, 0).node(0, 1).node(1, 1.2).node(2, 1).node(3, 0.5);
        mesh.element(mrbase::grid::Quad4, {0, 1, 4, 3})
            .element(mrbase::grid::Quad4, {1, 2, 5, 4})
            .element(mrbase::grid::Tria3, {2, 6, 5});
        return mesh;
    }

    // The same mesh of Quad9: the corner nodes first (row by row), then the
    // other nodes of the (2 nx + 1) x (2 ny + 1) lattice, row by row.
    static MeshFixture quadraticQuads(int nx, int ny)
    {
        MeshFixture mesh;
        std::vector<std::uint64_t> number((2 * nx + 1) * (2 * ny + 1));
        const auto lattice = [nx](int i, int j) { return static_cast<std::size_t>(j * (2 * nx + 1) + i); };
        for (int pass = 0; pass < 2; ++pass)
            for (int j = 0; j <= 2 * ny; ++j)
                for (int i = 0; i <= 2 * nx; ++i)
                    if ((i % 2 == 0 && j % 2 == 0) == (pass == 0)) {
                        number[lattice(i, j)] = mesh.coordinates.size() / 2;
                        mesh.node(0.5 * i, 0.5 * j);
                    }
        const auto at = [&](int i, int j) { return number[lattice(i, j)]; };
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const int x = 2 * i;
                const int y = 2 * j;
                mesh.element(mrbase::grid::Quad9, {at(x, y), at(x + 2, y), at(x + 2, y + 2), at(x, y + 2), at(x + 1, y),
                                                   at(x + 2, y + 1), at(x + 1, y + 2), at(x, y + 1), at(x + 1, y + 1)});
            }
        return mesh;
    }
};

} // namespace quarix::test

#endif
