/*
 * Checks the two ways in which a broken assumption about element shapes is reported: a fixed text
 * on stderr followed by an abort, and an exception from the branch selection that accepts
 * quadrilaterals and triangles alone.
 */
#include "vomra2/grid/ApplyUniversal.h"
#include "vomra2/grid/FatalAssertion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace mrbase::grid;

TEST(FatalAssertionDeathTest, WritesTheFixedTextAndAborts)
{
    // A death test runs the call in a child process and reads its stderr, so the abort does not
    // end the test run. The text is matched as a plain substring because its stars and brackets
    // have a meaning in regular expressions.
    EXPECT_DEATH(vomra2::fatalAssertion("x > 0", "check", "some/path", 7, "broken"),
                 testing::HasSubstr("***** Internal Program Error - assertion (x > 0) failed in check:\n"
                                    "some/path(7): broken\n"));
    EXPECT_DEATH(vomra2::grid::reachedEndOfTypelist(),
                 testing::HasSubstr("***** Internal Program Error - assertion (false) failed in call:\n"
                                    "vomra2/grid/element_typelist(120): ApplyToHelper_ reached end of typelist\n"));
}

TEST(ApplyUniversal, RunsTheBranchOfQuadOrTriaAndRejectsEveryOtherShape)
{
    const auto name = [](ReferenceElementType type) {
        return vomra2::helper::applyUniversal(
            type, [] { return std::string("quad"); }, [] { return std::string("tria"); });
    };
    EXPECT_EQ(name(QUAD), "quad");
    EXPECT_EQ(name(TRIA), "tria");
    for (ReferenceElementType other : {POINT, SEGMENT, TETRA, HEXA, PRISM, PYRAMID, UNDEFINED}) {
        try {
            name(other);
            ADD_FAILURE() << other << " was accepted";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "helper::ApplyUniversal: Reference element not contained in list!");
        }
    }
}
