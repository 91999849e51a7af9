// The element matrices shared among elements alike: every element gets the
// matrix it would get by itself, to the last bit, elements that differ in
// shape or thickness get their own, a row of equal elements shares one, and
// an element whose matrix cannot be computed leaves nothing behind.

#include "femlib/ElementMatrices.h"

#include "PlateElements.h"
#include "femlib/ElementStiffness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace vomra2mr::karvel::plate;
using platetest::Geometry;

namespace {

// A thickness falling from 0.3 to 0.18 across a width of 1.5.
Material varyingThickness()
{
    return platetest::material(3e10, 0.2, 0.3, 0.18, 1.5);
}

Geometry shifted(Geometry geometry, double dx, double dy)
{
    for (std::size_t i = 0; i < geometry.coordinates.size(); i += 2) {
        geometry.coordinates[i] += dx;
        geometry.coordinates[i + 1] += dy;
    }
    return geometry;
}

// A square Quad9 of side 0.25 with its lower left corner at (x, y); every
// coordinate a binary fraction, so that the shifted copies keep their
// relative coordinates to the last bit.
Geometry square(double x, double y)
{
    return shifted({mrbase::grid::Quad9, {0, 0, 0.25, 0, 0.25, 0.25, 0, 0.25, 0.125, 0, 0.25, 0.125, 0.125, 0.25, 0,
                                          0.125, 0.125, 0.125}},
                   x, y);
}

TEST(ElementMatrices, EveryElementGetsTheMatrixItWouldGetByItself)
{
    const Material material = varyingThickness();
    ElementMatrices matrices(material);
    for (const Geometry& geometry : platetest::everyGeometryType()) {
        // Along the slab the thickness stays, across it it changes.
        for (const auto& [dx, dy] : std::vector<std::pair<double, double>>{{0, 0}, {0.5, 0}, {3.0, 0}, {0, 0.5}, {0.5, 0.5}}) {
            const Geometry element = shifted(geometry, dx, dy);
            const Eigen::MatrixXd own = elementStiffness(material, element.type, element.coordinates.data());
            const Eigen::MatrixXd& shared = matrices.matrix(matrices.find(element.type, element.coordinates.data()));
            EXPECT_TRUE(shared == own) << element.type << " shifted by " << dx << ", " << dy;
        }
    }
}

TEST(ElementMatrices, ARowOfEqualElementsSharesOneMatrixAndTheNextRowHasItsOwn)
{
    const Material material = varyingThickness();
    ElementMatrices matrices(material);
    const auto numberAt = [&](double x, double y) {
        const Geometry element = square(x, y);
        return matrices.find(element.type, element.coordinates.data());
    };
    const std::size_t first = numberAt(0.0, 0.0);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(numberAt(0.25 * i, 0.0), first) << "element " << i << " of the row";
    EXPECT_NE(numberAt(0.0, 0.25), first) << "a row further across, thinner";
    const Geometry longer{mrbase::grid::Quad4, {0, 0, 0.5, 0, 0.5, 0.25, 0, 0.25}};
    EXPECT_NE(matrices.find(longer.type, longer.coordinates.data()), first) << "another shape";
}

TEST(ElementMatrices, WithoutSharingEveryElementHasItsOwnNumber)
{
    const Material material = varyingThickness();
    ElementMatrices matrices(material, false);
    const Geometry element = square(0.0, 0.0);
    const std::size_t first = matrices.find(element.type, element.coordinates.data());
    EXPECT_NE(matrices.find(element.type, element.coordinates.data()), first);
    EXPECT_TRUE(matrices.matrix(first) == elementStiffness(material, element.type, element.coordinates.data()));
}

TEST(ElementMatrices, AnElementWithoutMatrixThrowsEveryTimeAndLeavesTheOthers)
{
    const Material material = varyingThickness();
    ElementMatrices matrices(material);
    Geometry bad = square(0.0, 0.0);
    bad.coordinates[4] = std::numeric_limits<double>::quiet_NaN();
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(matrices.find(bad.type, bad.coordinates.data()), std::runtime_error) << "attempt " << attempt;
    const Geometry good = square(0.0, 0.0);
    const std::size_t number = matrices.find(good.type, good.coordinates.data());
    EXPECT_TRUE(matrices.matrix(number) == elementStiffness(material, good.type, good.coordinates.data()));
}

} // namespace
