/*
 * Checks the fixed quadrature rules for the segment [-1, 1], the triangle 0 <= eta <= xi <= 1 and
 * the unit square. Literal tables pin each rule's points, weights and their order, while monomials
 * with known integrals show to which degree the rules are exact. Both helpers that integrate
 * multiply the weighted sum by the rule's scale, so weights and scale have to fit each other. The
 * first template argument selects the shape and is not the dimension: 3 stands for the square,
 * whose points have two coordinates.
 */
#include "femlib/QuadratureData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using vomra2::quad::QuadratureData;

namespace {

// For k = 0 this is the plain sum of weights, even at the point 0.0, since std::pow(0.0, 0) is 1.
template <class Rule>
double integrate1d(const Rule& rule, int k)
{
    double sum = 0.0;
    for (int i = 0; i < Rule::size; ++i)
        sum += rule.weights(i) * std::pow(rule.points(0, i), k);
    return rule.scale * sum;
}

// Row 0 of the points holds xi, row 1 holds eta.
template <class Rule>
double integrate2d(const Rule& rule, int a, int b)
{
    double sum = 0.0;
    for (int i = 0; i < Rule::size; ++i)
        sum += rule.weights(i) * std::pow(rule.points(0, i), a) * std::pow(rule.points(1, i), b);
    return rule.scale * sum;
}

// Integral of x^k over [-1, 1].
double segmentMonomial(int k)
{
    // Odd powers cancel over the symmetric interval; x^4 gives 2 / 5.
    return k % 2 == 1 ? 0.0 : 2.0 / (k + 1);
}

// Integral of xi^a eta^b over the triangle 0 <= eta <= xi <= 1.
double triangleMonomial(int a, int b)
{
    // Integrating eta from 0 to xi gives xi^(b+1) / (b+1), and xi from 0 to 1 then gives the
    // factor 1 / (a+b+2). For a = b = 0 that is the area, 1 / 2.
    return 1.0 / ((b + 1.0) * (a + b + 2.0));
}

// Integral of xi^a eta^b over the unit square.
double squareMonomial(int a, int b)
{
    return 1.0 / ((a + 1.0) * (b + 1.0));
}

// Each row holds a point's coordinates followed by its weight. The comparison is exact and by
// position, so reordered points or a changed last digit fail. The size is asserted before the rows
// are indexed.
template <class Rule>
void expectLiterals(const Rule& rule, double scale, const std::vector<std::vector<double>>& rows)
{
    EXPECT_EQ(rule.scale, scale);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(Rule::size));
    for (int k = 0; k < Rule::size; ++k) {
        const std::vector<double>& row = rows[static_cast<std::size_t>(k)];
        for (int c = 0; c < Rule::dimension; ++c)
            EXPECT_EQ(rule.points(c, k), row[static_cast<std::size_t>(c)]) << "point " << k << " coordinate " << c;
        EXPECT_EQ(rule.weights(k), row.back()) << "weight " << k;
    }
}

} // namespace

TEST(QuadratureData, SegmentRulesHoldTheirLiterals)
{
    expectLiterals(*QuadratureData<1, 2>::instance(), 1.0,
                   {{-0.5773502691896257, 1.0}, {0.5773502691896257, 1.0}});
    expectLiterals(*QuadratureData<1, 3>::instance(), 1.0,
                   {{-0.7745966692414834, 0.5555555555555556},
                    {0.0, 0.8888888888888888},
                    {0.7745966692414834, 0.5555555555555556}});
    expectLiterals(*QuadratureData<1, 4>::instance(), 1.0,
                   {{-0.8611363115940526, 0.34785484513745385},
                    {-0.3399810435848563, 0.6521451548625462},
                    {0.3399810435848563, 0.6521451548625462},
                    {0.8611363115940526, 0.34785484513745385}});
}

TEST(QuadratureData, TriangleRuleHoldsThePublishedTable)
{
    // Three points share each weight and 3 * (wa + wb) is 1 up to rounding, so the scale 0.5
    // yields the triangle's area. Every point has eta below xi, as this reference triangle
    // demands.
    const double wa = 0.223381589678011;
    const double wb = 0.109951743655322;
    expectLiterals(*QuadratureData<2, 6>::instance(), 0.5,
                   {{0.554051509084035, 0.445948490915965, wa},
                    {0.89189698183193, 0.445948490915965, wa},
                    {0.554051509084035, 0.10810301816807, wa},
                    {0.90842378649023, 0.091576213509771, wb},
                    {0.183152427019542, 0.091576213509771, wb},
                    {0.90842378649023, 0.816847572980459, wb}});
}

TEST(QuadratureData, QuadrilateralRuleRunsCentreCornersEdges)
{
    // The three-point segment rule moved to [0, 1]: lo = (1 - 0.7745966692414834) / 2 and hi = 1 -
    // lo. The weights are products of 5/9 and 8/9, namely 64/81 at the centre, 25/81 at a corner
    // and 40/81 at an edge.
    const double lo = 0.1127016653792583;
    const double hi = 0.8872983346207417;
    const double centre = 0.7901234567901234;
    const double corner = 0.30864197530864196;
    const double edge = 0.49382716049382713;
    expectLiterals(*QuadratureData<3, 9>::instance(), 0.25,
                   {{0.5, 0.5, centre},
                    {lo, lo, corner},
                    {hi, lo, corner},
                    {lo, hi, corner},
                    {hi, hi, corner},
                    {0.5, lo, edge},
                    {lo, 0.5, edge},
                    {hi, 0.5, edge},
                    {0.5, hi, edge}});
}

TEST(QuadratureData, WeightsTimesScaleGiveTheReferenceMeasure)
{
    struct Case
    {
        double weightSum;
        double scale;
        double measure;
    };
    const Case cases[] = {
        {QuadratureData<1, 2>::instance()->weights.sum(), QuadratureData<1, 2>::instance()->scale, 2.0},
        {QuadratureData<1, 3>::instance()->weights.sum(), QuadratureData<1, 3>::instance()->scale, 2.0},
        {QuadratureData<1, 4>::instance()->weights.sum(), QuadratureData<1, 4>::instance()->scale, 2.0},
        {QuadratureData<2, 6>::instance()->weights.sum(), QuadratureData<2, 6>::instance()->scale, 0.5},
        {QuadratureData<3, 9>::instance()->weights.sum(), QuadratureData<3, 9>::instance()->scale, 1.0},
    };
    // The sums before scaling, in the order of the cases. The square's weights add up to 4, the
    // area of [-1, 1] x [-1, 1], and its scale 0.25 brings that to 1.
    const double naturalSums[] = {2.0, 2.0, 2.0, 1.0, 4.0};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NEAR(cases[i].weightSum, naturalSums[i], 1e-14) << "rule " << i;
        EXPECT_NEAR(cases[i].scale * cases[i].weightSum, cases[i].measure, 1e-14) << "rule " << i;
    }
}

TEST(QuadratureData, SegmentRulesAreExactUpToTheirDegreeAndMissTheNext)
{
    struct Case
    {
        // Lambdas without captures convert to this plain pointer, which lets rules of different
        // types share one table.
        double (*integral)(int);
        int degree;
    };
    const Case cases[] = {
        {[](int k) { return integrate1d(*QuadratureData<1, 2>::instance(), k); }, 3},
        {[](int k) { return integrate1d(*QuadratureData<1, 3>::instance(), k); }, 5},
        {[](int k) { return integrate1d(*QuadratureData<1, 4>::instance(), k); }, 7},
    };
    for (const Case& c : cases) {
        for (int k = 0; k <= c.degree; ++k)
            EXPECT_NEAR(c.integral(k), segmentMonomial(k), 1e-14) << "degree " << c.degree << ", x^" << k;
        // One past the degree is an even power, where symmetry cannot hide the error: two points
        // give 2/9 for x^4 instead of 2/5.
        const int miss = c.degree + 1;
        EXPECT_GT(std::abs(c.integral(miss) - segmentMonomial(miss)), 1e-4) << "degree " << c.degree;
    }
    EXPECT_NEAR(integrate1d(*QuadratureData<1, 4>::instance(), 6), 2.0 / 7.0, 1e-15);
}

TEST(QuadratureData, TriangleRuleIsExactUpToDegreeFour)
{
    const auto& rule = *QuadratureData<2, 6>::instance();
    // The limit is on the total degree a + b, unlike the square's rule, which is limited in each
    // coordinate.
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; a + b <= 4; ++b)
            EXPECT_NEAR(integrate2d(rule, a, b), triangleMonomial(a, b), 1e-14) << "xi^" << a << " eta^" << b;
    // The size of the first error is pinned too: the rule gives about 0.023935 for eta^5, where
    // 1/42 is about 0.023810.
    const double error = integrate2d(rule, 0, 5) - triangleMonomial(0, 5);
    EXPECT_NEAR(error, 1.3e-4, 0.1e-4);
}

TEST(QuadratureData, QuadrilateralRuleIsExactUpToDegreeFiveInEachCoordinate)
{
    const auto& rule = *QuadratureData<3, 9>::instance();
    // Both exponents run to 5 independently, up to xi^5 eta^5, because the rule is a product of
    // two segment rules.
    for (int a = 0; a <= 5; ++a)
        for (int b = 0; b <= 5; ++b)
            EXPECT_NEAR(integrate2d(rule, a, b), squareMonomial(a, b), 1e-15) << "xi^" << a << " eta^" << b;
    EXPECT_GT(std::abs(integrate2d(rule, 6, 0) - squareMonomial(6, 0)), 1e-5);
}

TEST(QuadratureData, CentrePointCarriesTheLargestWeight)
{
    const auto& rule = *QuadratureData<3, 9>::instance();
    Eigen::Index largest = -1;
    // maxCoeff writes the index of the largest weight through the pointer; 0 is the centre, the
    // first point.
    rule.weights.maxCoeff(&largest);
    EXPECT_EQ(largest, 0);
    EXPECT_EQ(rule.points.col(0), Eigen::Vector2d(0.5, 0.5));
}

TEST(QuadratureData, EveryCallReturnsTheSameRecord)
{
    // These compare addresses, not contents. The inner parentheses keep the preprocessor from
    // splitting the macro's arguments at the template's comma.
    EXPECT_EQ((QuadratureData<1, 2>::instance()), (QuadratureData<1, 2>::instance()));
    EXPECT_EQ((QuadratureData<1, 3>::instance()), (QuadratureData<1, 3>::instance()));
    EXPECT_EQ((QuadratureData<1, 4>::instance()), (QuadratureData<1, 4>::instance()));
    EXPECT_EQ((QuadratureData<2, 6>::instance()), (QuadratureData<2, 6>::instance()));
    EXPECT_EQ((QuadratureData<3, 9>::instance()), (QuadratureData<3, 9>::instance()));
}
