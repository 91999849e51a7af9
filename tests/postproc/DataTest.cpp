/*
 * Checks that each part of a vtu::Data entry can be set once: a second set keeps the first value
 * and writes a message to cerr, while reading a part that was never set throws.
 */
#include "CerrCapture.h"
#include "ErrorText.h"
#include "postproc/Data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using quarix::test::runtimeErrorOf;
using vtu::Data;

TEST(Data, SecondSetKeepsTheFirstValueAndIsReported)
{
    Data entry;
    CerrCapture cerr;
    entry.setDim(1);
    entry.setDim(3);
    EXPECT_EQ(entry.getDim(), 1);
    EXPECT_EQ(cerr.text(), "vtu::Data::setDim: Entry already set!\n");
}

TEST(Data, EverySetterReportsItsOwnName)
{
    Data entry;
    entry.setDescriptor("w");
    entry.setRealData({1.0, 2.0});
    // The capture starts after the first sets, so the text compared below comes from the repeated
    // ones alone.
    CerrCapture cerr;
    entry.setDescriptor("alpha");
    entry.setRealData({3.0});
    EXPECT_EQ(entry.getDescriptor(), "w");
    EXPECT_EQ(entry.getRealData(), (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(cerr.text(), "vtu::Data::setDescriptor: Entry already set!\n"
                           "vtu::Data::setRealData: Entry already set!\n");
}

TEST(Data, ReadingAPartNeverSetThrows)
{
    const Data entry;
    const std::pair<std::string, std::function<void()>> getters[] = {
        {"getDim", [&] { entry.getDim(); }},
        {"getDescriptor", [&] { entry.getDescriptor(); }},
        {"getRealData", [&] { entry.getRealData(); }}};
    // Each message carries the name of the getter that threw, so the expected text is built from
    // the name in the row.
    for (const auto& [name, get] : getters)
        EXPECT_EQ(runtimeErrorOf(get), "vtu::Data::" + name + ": Entry has not been set!");
}

TEST(Data, PartsAreSetIndependently)
{
    Data entry;
    entry.setDescriptor("thick");
    EXPECT_EQ(entry.getDescriptor(), "thick");
    EXPECT_EQ(runtimeErrorOf([&] { entry.getDim(); }), "vtu::Data::getDim: Entry has not been set!");
}

TEST(Data, AnEmptyListCountsAsSet)
{
    Data entry;
    // Being set is a state apart from the content: an empty list must neither make the getter
    // throw nor leave room for a later value.
    entry.setRealData({});
    EXPECT_TRUE(entry.getRealData().empty());
    CerrCapture cerr;
    entry.setRealData({1.0});
    EXPECT_TRUE(entry.getRealData().empty());
    EXPECT_EQ(cerr.text(), "vtu::Data::setRealData: Entry already set!\n");
}
