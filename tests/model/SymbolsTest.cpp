/*
 * Pins the formula symbols offered to QML and the templates used from C++. A table of names and
 * UTF-8 bytes is compared with the meta-object of Symbols, property by property in declaration
 * order, and the values are read from the shared instance. The formula templates are then filled
 * through QString::arg, and a last test checks that instance itself.
 */
#include "model/FormulaSymbols.h"
#include "model/Symbols.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zeb::interface {
namespace {

// Every symbol as UTF-8 bytes, in the order of the QML properties.
const std::vector<std::pair<const char*, QByteArray>> symbolTable = {
    {"lengthI", "&#8467;<sub>%1</sub>"},
    {"widthI", "b<sub>%1</sub>"},
    {"boundaryLoadI", "r<sub>k%1</sub>"},
    {"boundaryMomentI", "m<sub>k%1</sub>"},
    {"thickI", "h<sub>%1</sub>"},
    {"concreteCover", "c<sub>v</sub>"},
    {"concreteCoverTop", "c<sub>v,o</sub>"},
    {"concreteCoverBot", "c<sub>v,u</sub>"},
    {"epsHeight", "h<sub>EPS</sub>"},
    {"specificWeight", "&#961;"},
    {"specificWeightAlt", "\xcf\x81"}, // the two UTF-8 bytes of U+03C1
    {"coverWeight", "g<sub>k</sub>"},
    {"liveLoad", "q<sub>k</sub>"},
    {"liveLoadI", "q<sub>%1</sub>"},
    {"liveMomentI", "m<sub>%1</sub>"},
    {"lineLoadValue", "v<sub>k</sub>"},
    {"lineLoadPos", "y<sub>k</sub>"},
    {"stiffnessSpring", "k<sub>v</sub>"},
    {"stiffnessRotation", "k<sub>j</sub>"},
    {"stiffnessColumn", "k<sub>c</sub>"},
    {"appliedMoment", "M<sub>%1</sub>"},
    {"appliedForce", "F<sub>%1</sub>"},
    {"designForce", "V<sub>Ed%1</sub>"},
    {"designNormalForce", "N<sub>Ed%1</sub>"},
    {"designMoment", "M<sub>Ed%1</sub>"},
    {"characteristicForce", "V<sub>Ek%1</sub>"},
    {"characteristicMoment", "M<sub>Ek%1</sub>"},
    {"resistingForce", "V<sub>Rd%1</sub>"},
    {"resistingMoment", "M<sub>Rd%1</sub>"},
    {"reinforcementArea", "A<sub>s%1</sub>"},
    {"reinforcementForce", "F<sub>Sd,Z</sub>"},
    {"ribHeight", "RH"},
    {"safetyFactor", "&gamma;<sub>%1</sub>"},
    {"yieldStress", "f<sub>yd</sub>"},
    {"elevation", "&Delta;"},
    {"sum", "&sum;"},
};

TEST(Symbols, PropertiesInOrderWithTheirBytes)
{
    const QMetaObject& meta = Symbols::staticMetaObject;
    // Counting from the offset leaves out the properties inherited from QObject, such as
    // objectName. The assertion stops the test on a different count, so the loop below indexes the
    // table and the properties in step.
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), int(symbolTable.size()));
    for (std::size_t i = 0; i < symbolTable.size(); ++i) {
        const QMetaProperty property = meta.property(meta.propertyOffset() + int(i));
        EXPECT_STREQ(property.name(), symbolTable[i].first);
        EXPECT_TRUE(property.isConstant()) << property.name();
        EXPECT_FALSE(property.isWritable()) << property.name();
        // Compared as bytes, so an HTML entity and the character it stands for count as different.
        // A symbol's %1 is still unfilled here.
        EXPECT_EQ(property.read(Symbols::instance()).toString().toUtf8(), symbolTable[i].second) << property.name();
    }
}

TEST(Symbols, TemplatesExtendTheSubscript)
{
    // The argument lands inside the subscript and brings its own comma, so ",y" turns Ed into
    // Ed,y. safetyFactor has no fixed part, and its whole subscript comes from the argument.
    EXPECT_EQ(formula::designMoment.arg(",y"), QString("M<sub>Ed,y</sub>"));
    EXPECT_EQ(formula::characteristicForce.arg(",G"), QString("V<sub>Ek,G</sub>"));
    EXPECT_EQ(formula::resistingForce.arg(""), QString("V<sub>Rd</sub>"));
    EXPECT_EQ(formula::lengthI.arg(""), QString("&#8467;<sub></sub>"));
    EXPECT_EQ(formula::safetyFactor.arg("c"), QString("&gamma;<sub>c</sub>"));
}

TEST(Symbols, OneProcessWideObject)
{
    EXPECT_EQ(Symbols::instance(), Symbols::instance());
    // With no parent, no other QObject deletes the shared object along with its children.
    EXPECT_EQ(Symbols::instance()->parent(), nullptr);
    EXPECT_EQ(Symbols::instance()->ribHeight(), QString("RH"));
}

} // namespace
} // namespace zeb::interface
