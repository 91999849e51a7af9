/*
 * Checks the section values of a U-profile against two independent references: a closed formula
 * for the area, and a numerical integration of the shape for area, centroid and second moments.
 * Both run for each wall thickness, on a profile whose dimensions are set before update(). A last
 * test sets the values directly and checks the printed line.
 */
#include "design/ProfileSection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using zeb::interface::ProfileSection;

namespace {

ProfileSection profile(double thickness)
{
    ProfileSection p;
    p.height = 0.025;
    p.width = 0.030;
    p.radius = 0.005;
    p.thickness = thickness;
    p.update();
    return p;
}

// Whether (y, z) lies in the U-profile; y from the symmetry axis, z from the open edge.
bool inside(const ProfileSection& p, double y, double z)
{
    const double t = p.thickness;
    const double r = p.radius;
    const double e = p.height - r - t;
    // The corner arcs are centred at (±halfG, e): for t = 0.003, halfG = 0.015 - 0.005 - 0.003 =
    // 0.007 and e = 0.017.
    const double halfG = p.width / 2.0 - r - t;
    const double ay = std::fabs(y);
    if (z < 0.0 || z > p.height || ay > p.width / 2.0)
        return false;
    // Below the arc centres only the straight legs have material, from halfG + r out to half the
    // width.
    if (z <= e)
        return ay >= halfG + r;
    if (ay <= halfG)
        return z >= p.height - t;
    const double rho = std::hypot(ay - halfG, z - e);
    return rho >= r && rho <= r + t;
}

struct Moments
{
    double area = 0.0;
    double zs = 0.0;
    double Ipy = 0.0;
    double Ipz = 0.0;
};

// Midpoint rule over a fine grid of the bounding box.
Moments integrate(const ProfileSection& p)
{
    const int ny = 1500;
    const int nz = 1250;
    const double hy = p.width / ny;
    const double hz = p.height / nz;
    const double dA = hy * hz;
    double A = 0.0, Sz = 0.0, Izz = 0.0, Iyy = 0.0;
    for (int i = 0; i < ny; ++i) {
        const double y = -p.width / 2.0 + (i + 0.5) * hy;
        for (int j = 0; j < nz; ++j) {
            const double z = (j + 0.5) * hz;
            if (!inside(p, y, z))
                continue;
            A += dA;
            Sz += z * dA;
            Izz += z * z * dA;
            Iyy += y * y * dA;
        }
    }
    Moments m;
    m.area = A;
    m.zs = Sz / A;
    // Parallel axis theorem: Izz is taken about the open edge, so Sz² / A moves it to the
    // centroid. Iyy needs no shift, as the shape is symmetric about y = 0.
    m.Ipy = Izz - Sz * Sz / A;
    m.Ipz = Iyy;
    return m;
}

class ProfileSectionOfThickness : public testing::TestWithParam<double>
{};

} // namespace

// A wall of constant thickness with circular corners has the area of its
// centre line times the thickness.
TEST_P(ProfileSectionOfThickness, AreaIsCentreLineLengthTimesThickness)
{
    const ProfileSection p = profile(GetParam());
    const double t = p.thickness;
    const double e = p.height - p.radius - t;
    const double g = p.width - 2.0 * p.radius - 2.0 * t;
    // The two quarter arcs together make a half circle of the mean radius r + t / 2. For t =
    // 0.003: 0.034 + 0.014 + 0.02042 = 0.06842.
    const double centreLine = 2.0 * e + g + M_PI * (p.radius + t / 2.0);
    EXPECT_NEAR(p.Ap, centreLine * t, 1e-15);
}

TEST_P(ProfileSectionOfThickness, CentroidAndSecondMomentsMatchTheIntegratedShape)
{
    const ProfileSection p = profile(GetParam());
    const Moments m = integrate(p);
    // The tolerances are relative, since the grid only approximates the curved edges.
    EXPECT_NEAR(p.Ap, m.area, 2e-3 * m.area);
    EXPECT_NEAR(p.zs, m.zs, 2e-3 * m.zs);
    EXPECT_NEAR(p.Ipy, m.Ipy, 2e-3 * m.Ipy);
    EXPECT_NEAR(p.Ipz, m.Ipz, 2e-3 * m.Ipz);
}

INSTANTIATE_TEST_SUITE_P(BothInsulations, ProfileSectionOfThickness, testing::Values(0.003, 0.0043));

TEST(ProfileSection, PrintsItsSectionValuesOnOneLine)
{
    ProfileSection p;
    p.Ap = 2.806e-4;
    p.zs = 0.0151;
    p.Ipy = 1.5e-8;
    p.Ipz = 3.25e-8;
    std::ostringstream out;
    p.print(out);
    // With the stream's default format, 2.806e-4 still prints as a decimal, while exponents below
    // -4 switch to scientific notation.
    EXPECT_EQ(out.str(), "Ap  = 0.0002806, zs  = 0.0151, Ipy = 1.5e-08, Ipz = 3.25e-08");
}
