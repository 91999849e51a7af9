/*
 * Pins the unit table that the Units singleton gives to QML: names, decimals and the two factors
 * of each BaseUnit. The first test walks unitTable and the properties of Units side by side, so
 * rows and declarations have to keep the same order. The other tests convert typical values and
 * check that the object is shared and that its units cannot be written.
 */
#include "sections/Units.h"

#include <gtest/gtest.h>

#include <QMetaProperty>

#include <cmath>

namespace zeb::interface {
namespace {

// One expected unit. A value in SI units times fromSI gives the displayed value, and toSI leads
// back.
struct UnitRow
{
    const char* property;
    // Rich text with sup tags, while altName has the superscript as a plain character.
    const char* name;
    const char* altName;
    const char* siName;
    int decimals;
    double fromSI;
    double toSI;
};

const UnitRow unitTable[] = {
    {"length", "mm", "mm", "m", 0, 1000, 0.001},
    {"force", "kN", "kN", "N", 2, 0.001, 1000},
    {"moment", "kNm", "kNm", "Nm", 2, 0.001, 1000},
    {"lineLoad", "kN/m", "kN/m", "N/m", 2, 0.001, 1000},
    {"lineMoment", "kNm/m", "kNm/m", "Nm/m", 2, 0.001, 1000},
    {"surfaceLoad", "kN/m<sup>2</sup>", "kN/m²", "N/m²", 2, 0.001, 1000},
    {"weight", "kg/m<sup>3</sup>", "kg/m³", "kg/m³", 0, 1, 1},
    {"youngsModulus", "N/mm<sup>2</sup>", "N/mm²", "N/m²", 3, 0.000001, 1000000},
    {"stiffnessSpring", "kN/m<sup>2</sup>", "kN/m²", "N/m²", 3, 0.001, 1000},
    {"stiffnessRotation", "kNm/m", "kNm/m", "Nm/m", 3, 0.001, 1000},
    {"stiffnessColumn", "kN/m", "kN/m", "N/m", 3, 0.001, 1000},
    {"yieldStress", "N/mm<sup>2</sup>", "N/mm²", "N/m²", 3, 0.000001, 1000000},
    {"area", "cm<sup>2</sup>", "cm²", "m²", 2, 10000, 0.0001},
};

// Reads every unit through the meta-object, as QML does, in declaration order.
TEST(Units, tableThroughMetaObjectInDeclarationOrder)
{
    const QMetaObject* meta = Units::instance()->metaObject();
    // Starts after the properties inherited from QObject, so row i belongs to property first + i.
    const int first = meta->propertyOffset();
    // Stops the test on a different count, since the loop would otherwise index past the
    // properties or miss some.
    ASSERT_EQ(meta->propertyCount() - first, static_cast<int>(std::size(unitTable)));
    for (std::size_t i = 0; i < std::size(unitTable); ++i) {
        const UnitRow& row = unitTable[i];
        SCOPED_TRACE(row.property);
        const QMetaProperty property = meta->property(first + static_cast<int>(i));
        EXPECT_STREQ(property.name(), row.property);
        EXPECT_TRUE(property.isConstant());
        EXPECT_FALSE(property.isWritable());
        const auto unit = property.read(Units::instance()).value<BaseUnit>();
        EXPECT_EQ(unit.name, QString::fromUtf8(row.name));
        EXPECT_EQ(unit.altName, QString::fromUtf8(row.altName));
        EXPECT_EQ(unit.siName, QString::fromUtf8(row.siName));
        EXPECT_EQ(unit.decimals, row.decimals);
        EXPECT_DOUBLE_EQ(unit.fromSI, row.fromSI);
        EXPECT_DOUBLE_EQ(unit.toSI, row.toSI);
        // The factors are rounded separately, so their product may miss 1 by a rounding error.
        EXPECT_NEAR(unit.fromSI * unit.toSI, 1.0, 1e-15);
    }
}

TEST(Units, conversionsOfTypicalValues)
{
    const Units& units = *Units::instance();
    EXPECT_DOUBLE_EQ(1 * units.length.toSI, 0.001);
    // 0.2 m times 1000 gives 200 mm.
    EXPECT_DOUBLE_EQ(0.2 * units.length.fromSI, 200);
    EXPECT_DOUBLE_EQ(25 * units.surfaceLoad.toSI, 25000);
    EXPECT_DOUBLE_EQ(30000 * units.youngsModulus.toSI, 3e10);
    EXPECT_DOUBLE_EQ(1 * units.area.toSI, 0.0001);
    EXPECT_DOUBLE_EQ(0.0001 * units.area.fromSI, 1);
    EXPECT_DOUBLE_EQ(2500 * units.weight.toSI, 2500);
}

TEST(Units, oneProcessWideObject)
{
    EXPECT_EQ(Units::instance(), Units::instance());
    EXPECT_EQ(Units::instance()->parent(), nullptr);
}

TEST(BaseUnit, gadgetPropertiesAreReadOnly)
{
    const QMetaObject& meta = BaseUnit::staticMetaObject;
    // The six are name, altName, siName, decimals, fromSI and toSI. A fixed count also keeps the
    // loop from passing with nothing to check.
    ASSERT_EQ(meta.propertyCount(), 6);
    for (int i = 0; i < meta.propertyCount(); ++i) {
        SCOPED_TRACE(meta.property(i).name());
        EXPECT_FALSE(meta.property(i).isWritable());
    }
}

} // namespace
} // namespace zeb::interface
