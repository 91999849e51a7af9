#ifndef QUARIX_TESTS_POSTPROC_SMOOTHINGMESHES_H
#define QUARIX_TESTS_POSTPROC_SMOOTHINGMESHES_H

#include "vomra2/grid/MeshFixture.h"

#include <cstdint>
#include <vector>

// The meshes on which the stress smoothing is tried: together they hold every vertex type.
namespace posttest {

// The quadrilaterals of [0, 4] x [0, 4] without [2, 4] x [2, 4], unit squares; the
// re-entrant corner is (2, 2).
inline quarix::test::MeshFixture lShape()
{
    quarix::test::MeshFixture mesh;
    const auto inside = [](int i, int j) { return i <= 2 || j <= 2; };
    std::vector<std::vector<std::uint64_t>> number(5, std::vector<std::uint64_t>(5));
    std::uint64_t next = 0;
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 4; ++i)
            if (inside(i, j)) {
                number[i][j] = next++;
                mesh.node(i, j);
            }
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            if (i < 2 || j < 2)
                mesh.element(mrbase::grid::Quad4,
                             {number[i][j], number[i + 1][j], number[i + 1][j + 1], number[i][j + 1]});
    return mesh;
}

// A strip of quadrilaterals and triangles one element wide: every vertex is LINEAR.
inline quarix::test::MeshFixture mixedStrip()
{
    quarix::test::MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(2.2, 0.1).node(0, 1).node(1.1, 1.2).node(2, 1).node(3, 0.5);
    mesh.element(mrbase::grid::Quad4, {0, 1, 4, 3})
        .element(mrbase::grid::Quad4, {1, 2, 5, 4})
        .element(mrbase::grid::Tria3, {2, 6, 5});
    return mesh;
}

// 3 x 3 unit squares whose middle column is cut into two triangles each, with the inner
// vertices moved off the lattice: triangles and quadrilaterals around interior vertices.
inline quarix::test::MeshFixture triangulatedColumn()
{
    quarix::test::MeshFixture mesh;
    const auto at = [](int i, int j) { return static_cast<std::uint64_t>(4 * j + i); };
    for (int j = 0; j <= 3; ++j)
        for (int i = 0; i <= 3; ++i) {
            const bool inner = i > 0 && i < 3 && j > 0 && j < 3;
            mesh.node(i + (inner ? 0.1 * j : 0.0), j + (inner ? -0.05 * i : 0.0));
        }
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const auto a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            if (i == 1)
                mesh.element(mrbase::grid::Tria3, {a, b, c}).element(mrbase::grid::Tria3, {a, c, d});
            else
                mesh.element(mrbase::grid::Quad4, {a, b, c, d});
        }
    return mesh;
}

} // namespace posttest

#endif
