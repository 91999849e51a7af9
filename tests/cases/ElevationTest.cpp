/*
 * Checks the camber of a cantilever: elevationRotation() looks up a rotation by rib height and
 * insulation, and computeElevation() multiplies it by length and utilisation, divides by 100 and
 * logs one line. Lengths are in metres.
 */
#include "cases/Elevation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

using zeb::interface::computeElevation;
using zeb::interface::elevationRotation;

// An offset of 0.9 mm either way still finds its row. The exact comparison shows that the table
// value comes back unchanged.
TEST(Elevation, RotationTableByRibHeightAndInsulation)
{
    struct Row
    {
        double hr, rotation80, rotation120;
    } rows[] = {
        {0.11, 0.51, 0.57}, {0.13, 0.41, 0.46}, {0.15, 0.35, 0.39}, {0.17, 0.30, 0.33}, {0.19, 0.26, 0.29},
    };
    for (const Row& row : rows) {
        for (double offset : {0.0, 0.0009, -0.0009}) {
            SCOPED_TRACE(row.hr + offset);
            EXPECT_EQ(elevationRotation(row.hr + offset, false), row.rotation80);
            EXPECT_EQ(elevationRotation(row.hr + offset, true), row.rotation120);
        }
    }
}

// There is no interpolation: 0.12 lies midway between two rows and throws, as does 0.1089, which
// is 1.1 mm off. A height given in millimetres fails too.
TEST(Elevation, RibHeightOutsideTheTableNamesIt)
{
    struct Case
    {
        double hr;
        const char* message;
    } cases[] = {
        {0.112, "Failed to find rib height 0.112000"},
        {0.12, "Failed to find rib height 0.120000"},
        {0.1089, "Failed to find rib height 0.108900"},
        {0.0, "Failed to find rib height 0.000000"},
        {110.0, "Failed to find rib height 110.000000"},
    };
    for (const Case& k : cases) {
        for (bool twelve : {false, true}) {
            try {
                elevationRotation(k.hr, twelve);
                ADD_FAILURE() << "no error for " << k.hr;
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), k.message);
            }
        }
    }
}

// 1.0 x 0.57 / 100 x 1.0 = 0.0057. The log line has no line break at its end.
TEST(Elevation, OneMetreCantileverAtFullUtilisation)
{
    std::ostringstream log120;
    EXPECT_NEAR(computeElevation(1.0, 0.11, 1.0, true, log120), 0.0057, 1e-15);
    EXPECT_EQ(log120.str(), "l=1, rh=0.11, kappa=1, 12=1, rot=0.57, ele=0.0057");

    std::ostringstream log80;
    EXPECT_NEAR(computeElevation(1.0, 0.11, 1.0, false, log80), 0.0051, 1e-15);
    EXPECT_EQ(log80.str(), "l=1, rh=0.11, kappa=1, 12=0, rot=0.51, ele=0.0051");
}

TEST(Elevation, CamberScalesWithLengthAndUtilisation)
{
    std::ostringstream log;
    // The row for 0.17 gives 0.33, so the camber is 2.5 x 0.0033 x 0.4 = 0.0033.
    EXPECT_NEAR(computeElevation(2.5, 0.17, 0.4, true, log), 2.5 * 0.0033 * 0.4, 1e-15);
    for (double hr : {0.11, 0.13, 0.15, 0.17, 0.19})
        EXPECT_EQ(computeElevation(3.0, hr, 0.0, false, log), 0.0) << hr;
}

// The lookup has to come before the logging, so a failed one leaves no half-written line.
TEST(Elevation, FailedLookupWritesNothing)
{
    std::ostringstream log;
    EXPECT_THROW(computeElevation(1.0, 0.14, 1.0, true, log), std::runtime_error);
    EXPECT_EQ(log.str(), "");
}
