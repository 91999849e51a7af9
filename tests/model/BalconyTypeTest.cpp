/*
 * Checks the numeric values of the balcony types through Qt's meta-object data, and the German
 * display names given with no translator installed.
 */
#include "model/BalconyType.h"

#include <gtest/gtest.h>

#include <QMetaEnum>

namespace zeb::interface {
namespace {

TEST(BalconyType, enumeratorValues)
{
    const QMetaEnum type = QMetaEnum::fromType<BalconyType::Type>();
    const std::pair<const char*, int> expected[] = {
        {"UNKNOWN", -1}, {"RECTANGULAR", 0}, {"LOGGIA", 1}, {"INNERCORNER", 2}, {"LSHAPE", 3}};
    // The loop below looks only at the listed keys; the count makes an added enumerator fail here.
    ASSERT_EQ(type.keyCount(), 5);
    for (const auto& [key, value] : expected)
        EXPECT_EQ(type.keyToValue(key), value) << key;
}

TEST(BalconyType, germanNamesWithoutTranslation)
{
    const BalconyType balconyType;
    EXPECT_EQ(balconyType.toString(BalconyType::RECTANGULAR), QStringLiteral("Rechteckbalkon"));
    EXPECT_EQ(balconyType.toString(BalconyType::LOGGIA), QStringLiteral("Loggia"));
    EXPECT_EQ(balconyType.toString(BalconyType::INNERCORNER), QStringLiteral("Inneneckbalkon"));
    EXPECT_EQ(balconyType.toString(BalconyType::LSHAPE), QString::fromUtf8("Außeneckbalkon"));
}

TEST(BalconyType, unknownAndOutOfRangeValues)
{
    const BalconyType balconyType;
    // -1 is UNKNOWN itself and 4 is the first value past LSHAPE, so both ends of the named range
    // are covered.
    for (int value : {-1, -2, 4, 7}) {
        EXPECT_EQ(balconyType.toString(static_cast<BalconyType::Type>(value)), QStringLiteral("Unknown"))
            << value;
    }
}

} // namespace
} // namespace zeb::interface
