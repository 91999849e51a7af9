/*
 * Checks the conversion between vectors and QVariant lists in both directions. Towards QVariant,
 * order, duplicates and element types have to survive, and an empty vector has to give a valid
 * empty list. Back from QVariant, elements are converted one by one, and a value that is no list
 * gives an empty vector. Numbers and truth values fall back to 0 or false on unreadable text,
 * whereas an unknown boundary type throws std::runtime_error.
 */
#include "model/VariantConverters.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantList>

#include <stdexcept>

namespace zeb::interface {
namespace {

// Lets a braced list of mixed values become one QVariant: the braces build the QVariantList, and
// the return wraps it.
QVariant list(const QVariantList& elements)
{
    return elements;
}

TEST(VariantConverters, vectorsBecomeListsInOrder)
{
    EXPECT_EQ(boolsToVariant({true, false, true}), list({true, false, true}));
    EXPECT_EQ(doublesToVariant({2.5, -1.0}), list({2.5, -1.0}));
    EXPECT_EQ(intsToVariant({3, -7, 0}), list({3, -7, 0}));
    EXPECT_EQ(stringsToVariant({"b", "a", "b"}), list({"b", "a", "b"}));
    EXPECT_EQ(boundaryTypesToVariant({BoundaryType::CORNER, BoundaryType::FREE}), list({"CORNER", "FREE"}));
}

TEST(VariantConverters, elementTypesOfTheLists)
{
    // QVariant may compare numbers of different types as equal, so the list comparisons alone
    // would not show that an int was stored as a double.
    EXPECT_EQ(boolsToVariant({true}).toList().at(0).userType(), QMetaType::Bool);
    EXPECT_EQ(doublesToVariant({1}).toList().at(0).userType(), QMetaType::Double);
    EXPECT_EQ(intsToVariant({1}).toList().at(0).userType(), QMetaType::Int);
    EXPECT_EQ(stringsToVariant({"x"}).toList().at(0).userType(), QMetaType::QString);
    EXPECT_EQ(boundaryTypesToVariant({BoundaryType::V}).toList().at(0).userType(), QMetaType::QString);
}

TEST(VariantConverters, emptyVectorGivesValidEmptyList)
{
    // An invalid QVariant would also give an empty toList(), hence the checks of validity and type
    // before it.
    for (const QVariant& variant : {boolsToVariant({}), doublesToVariant({}), intsToVariant({}),
                                    stringsToVariant({}), boundaryTypesToVariant({})}) {
        EXPECT_TRUE(variant.isValid());
        EXPECT_EQ(variant.userType(), QMetaType::QVariantList);
        EXPECT_TRUE(variant.toList().isEmpty());
    }
}

TEST(VariantConverters, mixedListsConvertElementByElement)
{
    // Text that is no number gives 0 and keeps its place, so the result is as long as the list.
    EXPECT_EQ(variantToDoubles(list({1, "2.5", "x"})), (std::vector<double>{1, 2.5, 0}));
    EXPECT_EQ(variantToInts(list({1, "7", "x", 2.0})), (std::vector<int>{1, 7, 0, 2}));
    // Text counts as false when it is empty, "0" or "false" in either case; other text such as
    // "yes" is true.
    EXPECT_EQ(variantToBools(list({0, 1, "false", "yes", "", "FALSE", "0"})),
              (std::vector<bool>{false, true, false, true, false, false, false}));
    EXPECT_EQ(variantToStrings(list({"a", 3})), (std::vector<QString>{"a", "3"}));
    EXPECT_EQ(variantToBoundaryTypes(list({"MV", "V"})), (std::vector<BoundaryType>{BoundaryType::MV, BoundaryType::V}));
}

TEST(VariantConverters, stringListIsAList)
{
    // A QStringList is stored under its own type in a QVariant, not as a QVariantList, and has to
    // be accepted too.
    EXPECT_EQ(variantToStrings(QStringList{"x", "y"}), (std::vector<QString>{"x", "y"}));
}

TEST(VariantConverters, noListGivesEmptyVectors)
{
    // The last value is a valid boundary type as text, but a bare text is not taken as a list of
    // one.
    for (const QVariant& variant : {QVariant(), QVariant(5), QVariant(2.5), QVariant(QStringLiteral("MV"))}) {
        SCOPED_TRACE(variant.toString().toStdString());
        EXPECT_TRUE(variantToBools(variant).empty());
        EXPECT_TRUE(variantToDoubles(variant).empty());
        EXPECT_TRUE(variantToInts(variant).empty());
        EXPECT_TRUE(variantToStrings(variant).empty());
        EXPECT_TRUE(variantToBoundaryTypes(variant).empty());
    }
}

TEST(VariantConverters, badTokenThrowsAndCallerKeepsItsData)
{
    std::vector<BoundaryType> stored{BoundaryType::FREE};
    try {
        // The second token throws before the assignment takes place, so stored keeps FREE and the
        // converted "MV" is dropped with the temporary vector.
        stored = variantToBoundaryTypes(list({"MV", "mv"}));
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unknown connector type");
    }
    EXPECT_EQ(stored, std::vector<BoundaryType>{BoundaryType::FREE});
    // Tokens are compared exactly: neither a leading blank nor lower case is forgiven.
    EXPECT_THROW(variantToBoundaryType(QStringLiteral(" V")), std::runtime_error);
    EXPECT_THROW(boundaryTypesToVariant({static_cast<BoundaryType>(8)}), std::runtime_error);
}

} // namespace
} // namespace zeb::interface
