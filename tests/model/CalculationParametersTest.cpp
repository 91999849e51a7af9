/*
 * Checks how CalculationParameters combines its own three stiffnesses with those in the
 * application settings. The plain properties return the object's own values, while the get methods
 * return the settings' values as long as the default flag is set. The settings object is shared by
 * the whole process, so the fixture initializes its stiffnesses again after each test.
 */
#include "model/CalculationParameters.h"

#include "settings/AppSettings.h"
#include "settings/Stiffness.h"
#include "settings/TemporarySettingsStore.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using zeb::AppSettings;
using zeb::interface::CalculationParameters;

namespace {

class CalculationParametersTest : public TemporarySettingsStore
{
protected:
    void TearDown() override { stiffness()->initialize(); }

    // Fetched anew on each call, because setStiffness deletes the object held before and a kept
    // pointer would dangle.
    static zeb::settings::Stiffness* stiffness() { return AppSettings::instance()->stiffness(); }
};

} // namespace

TEST_F(CalculationParametersTest, StartsWithTheSettingsStiffnesses)
{
    const CalculationParameters parameters;
    EXPECT_TRUE(parameters.useDefaultStiffnesses());
    EXPECT_EQ(parameters.springStiffness(), 250000.0);
    EXPECT_EQ(parameters.rotationStiffness(), 10000.0);
    EXPECT_EQ(parameters.columnStiffness(), 400000.0);
}

TEST_F(CalculationParametersTest, GettersFollowTheSettingsWhileTheDefaultFlagIsSet)
{
    CalculationParameters parameters;
    // Writing while the default flag is set still stores the values; they show up in the get
    // methods once the flag is cleared below.
    parameters.setSpringStiffness(1.0);
    parameters.setRotationStiffness(2.0);
    parameters.setColumnStiffness(3.0);

    stiffness()->setSpring(123.0);
    stiffness()->setRotation(456.0);
    stiffness()->setColumn(789.0);
    EXPECT_EQ(parameters.getSpringStiffness(), 123.0);
    EXPECT_EQ(parameters.getRotationStiffness(), 456.0);
    EXPECT_EQ(parameters.getColumnStiffness(), 789.0);
    EXPECT_EQ(parameters.springStiffness(), 1.0) << "the property keeps its own value";

    parameters.setUseDefaultStiffnesses(false);
    EXPECT_EQ(parameters.getSpringStiffness(), 1.0);
    EXPECT_EQ(parameters.getRotationStiffness(), 2.0);
    EXPECT_EQ(parameters.getColumnStiffness(), 3.0);
}

TEST_F(CalculationParametersTest, ResetCopiesTheSettingsAndSignalsOnlyChangedMembers)
{
    CalculationParameters parameters;
    parameters.setUseDefaultStiffnesses(false);
    // Only the spring now differs from what the object copied when it was built, so the reset
    // changes 250000 to 123 and leaves the rotation at 10000 without a signal.
    stiffness()->setSpring(123.0);
    QSignalSpy springs(&parameters, &CalculationParameters::springStiffnessChanged);
    QSignalSpy rotations(&parameters, &CalculationParameters::rotationStiffnessChanged);
    QSignalSpy flags(&parameters, &CalculationParameters::useDefaultStiffnessesChanged);

    parameters.resetStiffnesses();
    EXPECT_EQ(parameters.springStiffness(), 123.0);
    ASSERT_EQ(springs.count(), 1);
    EXPECT_EQ(springs.at(0).at(0).toDouble(), 123.0);
    EXPECT_EQ(rotations.count(), 0);
    EXPECT_EQ(flags.count(), 0);
    EXPECT_FALSE(parameters.useDefaultStiffnesses());
}

// The settings may be handed a new stiffness object, which deletes the old one.
TEST_F(CalculationParametersTest, ReadsTheStiffnessObjectTheSettingsHoldNow)
{
    // Built before the replacement, so a pointer remembered at construction would lead to the
    // deleted object.
    const CalculationParameters parameters;
    // The settings take ownership in setStiffness, so the test must not delete it.
    auto* replacement = new zeb::settings::Stiffness;
    replacement->setSpring(42.0);
    AppSettings::instance()->setStiffness(replacement);
    EXPECT_EQ(parameters.getSpringStiffness(), 42.0);
}
