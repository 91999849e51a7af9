#include "design/LoadCombination.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zeb::interface;

namespace {

// A variable load against the permanent one is left out while it is small
// and enters with the permanent load at 0.80 once it outweighs it; where
// either part is 0 both parts enter, whatever the sign.
TEST(LoadCombination, AVariableLoadNeverLowersTheDesign)
{
    const struct
    {
        double permanent;
        double variable;
        double value;
        LoadCombination::Governing governing;
    } cases[] = {
        {10.0, 4.0, 19.5, LoadCombination::Both},
        {-10.0, -4.0, -19.5, LoadCombination::Both},
        {24.0, -4.0, 32.4, LoadCombination::VariableLeftOut},
        {12.0, -28.0, -32.4, LoadCombination::PermanentFavourable},
        {-12.0, 28.0, 32.4, LoadCombination::PermanentFavourable},
        {10.0, 0.0, 13.5, LoadCombination::Both},
        {0.0, -10.0, -15.0, LoadCombination::Both},
        // 1.35 G = 13.5 and 0.80 G + 1.5 Q = -13.5: the permanent load alone.
        {10.0, -43.0 / 3.0, 13.5, LoadCombination::VariableLeftOut},
    };
    for (const auto& c : cases) {
        const LoadCombination combined = LoadCombination::design(c.permanent, c.variable);
        EXPECT_NEAR(combined.value, c.value, 1e-12) << c.permanent << " " << c.variable;
        EXPECT_EQ(combined.governing, c.governing) << c.permanent << " " << c.variable;
    }
}

// The camber's share 0.75 of the variable load follows the same rule.
TEST(LoadCombination, TheCamberShareFollowsTheSameRule)
{
    EXPECT_NEAR(LoadCombination::withVariableFactor(9.0, 4.5, 0.75).value, 15.525, 1e-12);
    const LoadCombination against = LoadCombination::withVariableFactor(20.0, -10.0, 0.75);
    EXPECT_NEAR(against.value, 27.0, 1e-12);
    EXPECT_EQ(against.governing, LoadCombination::VariableLeftOut);
    const LoadCombination outweighing = LoadCombination::withVariableFactor(10.0, -40.0, 0.75);
    EXPECT_NEAR(outweighing.value, -22.0, 1e-12);
    EXPECT_EQ(outweighing.governing, LoadCombination::PermanentFavourable);
}

// The ends of one component over several situations: the first of the
// largest magnitude is kept, the other end is the opposite end of the range,
// whatever sign either has.
TEST(LoadCombination, EndsKeepTheLargestMagnitudeAndTheOppositeEndOfTheRange)
{
    const struct
    {
        std::vector<double> values;
        std::size_t kept;
        std::size_t other;
    } cases[] = {
        {{}, 0, 0},
        {{5.0}, 0, 0},
        {{1.0, 4.0, -2.0}, 1, 2},
        {{1.0, -4.0, 3.0}, 1, 2},
        {{-4.0, 4.0, 1.0}, 0, 1},
        {{2.0, 3.0, 3.0, 1.0}, 1, 3},
        {{-1.0, -3.0, -2.0}, 1, 0},
        {{0.0, 0.0}, 0, 0},
    };
    for (const auto& c : cases) {
        const LoadCombination::Ends ends = LoadCombination::ends(c.values);
        EXPECT_EQ(ends.kept, c.kept) << testing::PrintToString(c.values);
        EXPECT_EQ(ends.other, c.other) << testing::PrintToString(c.values);
    }
}

} // namespace
