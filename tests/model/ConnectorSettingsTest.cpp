/*
 * Checks the settings a connector is built from: their defaults, the values derived from them and
 * their change signals. Element lengths and concrete covers run as value-parameterised suites,
 * where a small struct carries the input and the expected result through one test body. Each body
 * makes its own settings object, so no state passes between tests.
 */
#include "model/ConnectorSettings.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using zeb::interface::ConnectorSettings;

TEST(ConnectorSettings, NewSettingsHoldTheDefaults)
{
    const ConnectorSettings settings;
    EXPECT_EQ(settings.type(), QString("notset"));
    EXPECT_FALSE(settings.outside());
    EXPECT_FALSE(settings.fireProtection());
    EXPECT_FALSE(settings.simplySupported());
    EXPECT_FALSE(settings.customEPSHeight());
    EXPECT_EQ(settings.height(), 0);
    EXPECT_EQ(settings.thickness(), 0);
    EXPECT_EQ(settings.profileDist(), 0);
    EXPECT_EQ(settings.profileDistAlt(), 0);
}

struct LengthCase
{
    bool fireProtection;
    int length;
    bool full;
    bool half;
};

class ConnectorSettingsLength : public testing::TestWithParam<LengthCase>
{
};

// The match is exact: 1000 is full and 500 is half, while 499, 501 and 1001 are neither. With fire
// protection, 1030 is still not full, so no 30 is allowed on top.
TEST_P(ConnectorSettingsLength, FullAndHalfElements)
{
    const LengthCase& c = GetParam();
    ConnectorSettings settings;
    settings.setFireProtection(c.fireProtection);
    EXPECT_EQ(settings.isFull(c.length), c.full) << "length " << c.length;
    EXPECT_EQ(settings.isHalf(c.length), c.half) << "length " << c.length;
}

// Fire protection adds nothing to a standard element, so the classes stay.
INSTANTIATE_TEST_SUITE_P(Lengths, ConnectorSettingsLength,
    testing::Values(LengthCase{false, 1000, true, false}, LengthCase{false, 500, false, true},
        LengthCase{false, 499, false, false}, LengthCase{false, 501, false, false},
        LengthCase{false, 1001, false, false}, LengthCase{false, 300, false, false},
        LengthCase{true, 1000, true, false}, LengthCase{true, 500, false, true},
        LengthCase{true, 1030, false, false}));

struct CoverCase
{
    int profileDist;
    int plateHeight;
    int cover;
};

class ConnectorSettingsCover : public testing::TestWithParam<CoverCase>
{
};

// The cover is (plate height - profile distance) / 2 + 5 in integers: 251 and 150 give 101 / 2 =
// 50, then 55. For 147 the difference of -3 halves to -1 and gives 4, where rounding down would
// give 3. A profile distance of zero or less gives 0 instead.
TEST_P(ConnectorSettingsCover, HalfTheRemainingHeightPlusFive)
{
    const CoverCase& c = GetParam();
    ConnectorSettings settings;
    settings.setProfileDist(c.profileDist);
    EXPECT_EQ(settings.concreteCover(c.plateHeight), c.cover);
}

// The division truncates toward zero, also for a slab thinner than the ribs.
INSTANTIATE_TEST_SUITE_P(Covers, ConnectorSettingsCover,
    testing::Values(CoverCase{150, 250, 55}, CoverCase{150, 251, 55}, CoverCase{150, 252, 56},
        CoverCase{0, 250, 0}, CoverCase{-10, 250, 0}, CoverCase{150, 147, 4},
        CoverCase{150, 100, -20}));

TEST(ConnectorSettings, LeverIsTheThicknessInsideTheWall)
{
    ConnectorSettings settings;
    settings.setThickness(120);
    EXPECT_EQ(settings.lever(), 120);
    settings.setOutside(true);
    // The thickness is still 120 here, so the outside flag alone brings the lever to 0.
    EXPECT_EQ(settings.lever(), 0);
}

TEST(ConnectorSettings, TwelveOnlyFor120)
{
    ConnectorSettings settings;
    EXPECT_FALSE(settings.twelve());
    settings.setThickness(80);
    EXPECT_FALSE(settings.twelve());
    settings.setThickness(120);
    EXPECT_TRUE(settings.twelve());
}

TEST(ConnectorSettings, WriteEmitsOnlyOnChangeWithTheNewValue)
{
    ConnectorSettings settings;
    QSignalSpy heights(&settings, &ConnectorSettings::heightChanged);
    QSignalSpy types(&settings, &ConnectorSettings::typeChanged);
    QSignalSpy supports(&settings, &ConnectorSettings::simplySupportedChanged);

    settings.setHeight(180);
    settings.setHeight(180);
    settings.setType("DUR");
    // Equality goes by content, so the same text from another string object is no change.
    settings.setType(QStringLiteral("DUR"));
    // False is already the default, so this write must stay silent.
    settings.setSimplySupported(false);

    ASSERT_EQ(heights.count(), 1);
    EXPECT_EQ(heights.at(0).at(0).toInt(), 180);
    ASSERT_EQ(types.count(), 1);
    EXPECT_EQ(types.at(0).at(0).toString(), QString("DUR"));
    EXPECT_EQ(supports.count(), 0);
}

TEST(ConnectorSettings, PropertiesReachTheSameMembers)
{
    ConnectorSettings settings;
    QSignalSpy alternatives(&settings, &ConnectorSettings::profileDistAltChanged);
    // QObject::setProperty returns false for an undeclared name, so this also proves that the
    // property exists.
    ASSERT_TRUE(settings.setProperty("profileDistAlt", 130));
    ASSERT_TRUE(settings.setProperty("customEPSHeight", true));
    EXPECT_EQ(settings.profileDistAlt(), 130);
    EXPECT_TRUE(settings.customEPSHeight());
    EXPECT_EQ(alternatives.count(), 1);
    EXPECT_EQ(settings.property("type").toString(), QString("notset"));
}
