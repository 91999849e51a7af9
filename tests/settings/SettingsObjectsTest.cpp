/*
 * Drives the settings objects mainly through Qt's meta-object system: a parameterized test builds
 * one object of a class, walks the properties that class declares itself, writes each one and
 * counts its notify signal. otherValue supplies the changed value, so a property needs no test
 * data of its own. The other tests work on the concrete classes: start values, the way
 * initialize() emits, the form of new ids, and window texts compared with strings put together
 * from the zeb::app functions.
 */
#include "settings/Analysis.h"
#include "settings/Drawings.h"
#include "settings/IO.h"
#include "settings/Identity.h"
#include "settings/MainWindow.h"
#include "settings/Report.h"
#include "settings/Stiffness.h"
#include "settings/User.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// A value of the property's type that differs from current.
QVariant otherValue(const QVariant& current)
{
    // The step goes by the type stored in the variant: false gives true, 3 gives 10, 1.5 gives
    // 2.0, and "abc" gives "abcx". A property of a further type lands in the default branch as
    // text, so it needs a case of its own if its type cannot be made from such a string.
    switch (current.type()) {
    case QVariant::Bool:
        return !current.toBool();
    case QVariant::Int:
        return current.toInt() + 7;
    case QVariant::Double:
        return current.toDouble() + 0.5;
    default:
        return current.toString() + "x";
    }
}

struct SettingsClass
{
    const char* name;
    // A plain function pointer rather than an object, so that each test instance makes and owns a
    // fresh one and no state passes between them.
    std::unique_ptr<QObject> (*make)();
};

// GoogleTest finds this by argument-dependent lookup and prints the class name instead of the
// bytes of the struct. It has to stay in the namespace of SettingsClass to be found.
void PrintTo(const SettingsClass& settingsClass, std::ostream* out)
{
    *out << settingsClass.name;
}

// The owner is handed on as a QObject pointer; deleting through it is sound because QObject has a
// virtual destructor.
template <typename T>
std::unique_ptr<QObject> make()
{
    return std::make_unique<T>();
}

class EveryProperty : public ::testing::TestWithParam<SettingsClass>
{
};

// Each setter emits its own signal once on a change, with the new value when
// the signal carries one, and nothing when the value stays the same.
TEST_P(EveryProperty, EmitsOnlyOnChangeAndCarriesTheNewValue)
{
    const std::unique_ptr<QObject> object = GetParam().make();
    const QMetaObject* meta = object->metaObject();
    // propertyOffset() is the index of the first property that is not inherited, which leaves out
    // objectName of QObject. Without this assertion a class with no properties of its own would
    // pass with the loop never entered.
    ASSERT_GT(meta->propertyCount(), meta->propertyOffset());
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        ASSERT_TRUE(property.hasNotifySignal()) << property.name();
        const QMetaMethod notify = property.notifySignal();
        // The string constructor of QSignalSpy expects the form the SIGNAL() macro makes, a
        // signature with the digit 2 in front. The joined byte array lives until the end of the
        // statement, long enough for the constructor to read it.
        QSignalSpy spy(object.get(), ("2" + notify.methodSignature()).constData());
        const QVariant before = property.read(object.get());
        const QVariant after = otherValue(before);

        // The silent write has to come first: it leaves the count at 0, which is the base for the
        // counts of 1 checked below.
        ASSERT_TRUE(property.write(object.get(), before)) << property.name();
        EXPECT_EQ(spy.count(), 0) << property.name();
        ASSERT_TRUE(property.write(object.get(), after)) << property.name();
        // Fatal on purpose, since spy.at(0) below needs a recorded emission.
        ASSERT_EQ(spy.count(), 1) << property.name();
        EXPECT_EQ(property.read(object.get()), after) << property.name();
        // A notify signal without a parameter is accepted here; then only the count and the value
        // read back are checked.
        if (notify.parameterCount() == 1) {
            EXPECT_EQ(spy.at(0).at(0), after) << property.name();
        }
        // The count is not reset, so staying at 1 means this repeated write emitted nothing.
        ASSERT_TRUE(property.write(object.get(), after)) << property.name();
        EXPECT_EQ(spy.count(), 1) << property.name();
    }
}

// A class is covered by the property test only when it is listed here, and make() needs it to have
// a default constructor.
INSTANTIATE_TEST_SUITE_P(SettingsObjects, EveryProperty,
                         ::testing::Values(SettingsClass{"MainWindow", &make<zeb::settings::MainWindow>},
                                           SettingsClass{"Stiffness", &make<zeb::settings::Stiffness>},
                                           SettingsClass{"Analysis", &make<zeb::settings::Analysis>},
                                           SettingsClass{"User", &make<zeb::settings::User>},
                                           SettingsClass{"Report", &make<zeb::settings::Report>},
                                           SettingsClass{"Drawings", &make<zeb::settings::Drawings>},
                                           SettingsClass{"IO", &make<zeb::settings::IO>}));

// The property test passes over signals without a parameter, so the parameter count is pinned here
// for these three classes. The static meta-objects are enough, no instance is made.
TEST(SettingsObjects, SignalsOfReportDrawingsAndIoCarryTheValue)
{
    for (const QMetaObject* meta : {&zeb::settings::Report::staticMetaObject, &zeb::settings::Drawings::staticMetaObject,
                                    &zeb::settings::IO::staticMetaObject}) {
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            EXPECT_EQ(meta->property(i).notifySignal().parameterCount(), 1) << meta->property(i).name();
    }
}

// A StiffnessSettings made in QML starts with the defaults of the unit table.
TEST(Stiffness, StartsWithTheDefaultsInDisplayUnits)
{
    const zeb::settings::Stiffness stiffness;
    EXPECT_DOUBLE_EQ(stiffness.spring(), 250000.0);
    EXPECT_DOUBLE_EQ(stiffness.rotation(), 10000.0);
    EXPECT_DOUBLE_EQ(stiffness.column(), 400000.0);
}

// Only spring is moved from its default, yet one emission is expected from each of the three
// signals: unlike the setters, initialize() also reports values that did not change. The spies
// come after setSpring, so its own emission is not counted.
TEST(Stiffness, InitializeRestoresAndAlwaysEmits)
{
    zeb::settings::Stiffness stiffness;
    stiffness.setSpring(1.0);
    QSignalSpy spring(&stiffness, &zeb::settings::Stiffness::springChanged);
    QSignalSpy rotation(&stiffness, &zeb::settings::Stiffness::rotationChanged);
    QSignalSpy column(&stiffness, &zeb::settings::Stiffness::columnChanged);
    stiffness.initialize();
    EXPECT_DOUBLE_EQ(stiffness.spring(), 250000.0);
    EXPECT_EQ(spring.count(), 1);
    EXPECT_EQ(rotation.count(), 1);
    EXPECT_EQ(column.count(), 1);
}

// nu still has its default when initialize() runs and must be reported all the same. The values
// are compared exactly, so a default that picked up a rounding error on its way would fail.
TEST(Analysis, InitializeRestoresAndAlwaysEmits)
{
    zeb::settings::Analysis analysis;
    analysis.setMeshSize(0.5);
    analysis.setFailedIntervals(false);
    QSignalSpy meshSize(&analysis, &zeb::settings::Analysis::meshSizeChanged);
    QSignalSpy nu(&analysis, &zeb::settings::Analysis::nuChanged);
    analysis.initialize();
    EXPECT_EQ(analysis.meshSize(), 0.15);
    EXPECT_EQ(analysis.nu(), 0.2);
    EXPECT_TRUE(analysis.failedIntervals());
    EXPECT_EQ(meshSize.count(), 1);
    EXPECT_EQ(nu.count(), 1);
}

TEST(User, NewIdsAre32LowerCaseHexDigitsAndDiffer)
{
    const QString first = zeb::settings::User::newId();
    const QString second = zeb::settings::User::newId();
    // The anchors and the fixed length make the pattern cover the whole id, so braces, hyphens or
    // capital letters fail it.
    const QRegularExpression hex("^[0-9a-f]{32}$");
    EXPECT_TRUE(hex.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(hex.match(second).hasMatch()) << second.toStdString();
    EXPECT_NE(first, second);
}

// The address parts come from the same functions the window can use, so a new address does not
// break the test, while the line order, the http scheme and the closing html tag are fixed here.
TEST(MainWindow, AboutTextOfTheMakerEndsWithAClosingTagOnly)
{
    const zeb::settings::MainWindow window;
    const QString host = zeb::app::makerWebSite();
    const QString mail = zeb::app::makerMail();
    EXPECT_EQ(window.aboutMR(), "MORVANE<br/>" + zeb::app::makerStreet() + "<br/>" + zeb::app::makerPostcodeTown()
                                    + ", Österreich<br/><a href='http://" + host + "'>" + host + "</a><br/>"
                                    + "<a href='mailto:" + mail + "'>" + mail + "</a><br/></html>");
}

// This text differs in form from the other one: the link uses https, and no line break or closing
// html tag follows it.
TEST(MainWindow, AboutTextOfTheEditionEndsWithItsLink)
{
    const zeb::settings::MainWindow window;
    const QString site = zeb::app::customerWebSite();
    EXPECT_EQ(window.about(), zeb::app::customerCompany() + "<br/>" + zeb::app::customerStreet() + "<br/>8000 Zürich, "
                                  + zeb::app::customerCountry() + "<br/><a href='https://" + site + "'>" + site
                                  + "</a>");
    EXPECT_EQ(window.company(), zeb::app::customerCompany());
    EXPECT_EQ(window.logoPath(), QString("qrc:///images/LogoWithTextQX.svg"));
    EXPECT_EQ(window.color(), QString("#db2f36"));
}

} // namespace
