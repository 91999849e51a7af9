/*
 * Exercises AppSettings against a temporary QSettings store: defaults, saving, loading, clearing,
 * the generic get and set, and the identity and cursor slots. Options live in sub-objects that the
 * constructor fills from the store and save() writes back, while get and set go to the store and
 * leave the sub-objects alone until load(). Most round trips therefore build one object, save it
 * and construct a second. snapshot, defaults and expectEqual turn all options into maps, so a new
 * option needs an entry in defaults.
 */
#include "settings/AppSettings.h"
#include "settings/Identity.h"

#include "TemporarySettingsStore.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <ostream>

using zeb::AppSettings;

namespace {

// Property names of AppSettings under which the sub-objects are found. Each has to name an
// existing QObject property, because snapshot uses the pointer without a check.
const char* const subObjects[] = {"language", "mainWindow", "stiffness", "analysis",
                                  "user",     "report",     "drawings",  "io"};

// Every option as "object.property" -> value, plus the root's own properties.
QVariantMap snapshot(const AppSettings& settings)
{
    QVariantMap values;
    for (const char* name : subObjects) {
        const QObject* object = settings.property(name).value<QObject*>();
        const QMetaObject* meta = object->metaObject();
        // Starting at the offset leaves out objectName of QObject. A property added to a
        // sub-object appears here by itself, as in "report.views", and then fails the comparison
        // until defaults knows it.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            values[QString(name) + "." + meta->property(i).name()] = meta->property(i).read(object);
    }
    for (const char* name : {"lastRunVersion", "internalVersion", "debugMode", "fontScaling"})
        values[name] = settings.property(name);
    return values;
}

// What a first start gives. The user ID is generated anew each time, so the caller passes in the
// one it has read and checks its form separately.
QVariantMap defaults(const QString& id)
{
    return {
        {"language.name", "de_ch"},
        {"language.replacedName", ""},
        {"mainWindow.width", 1200},
        {"mainWindow.height", 800},
        {"mainWindow.x", 0},
        {"mainWindow.y", 0},
        {"mainWindow.visibility", 2},
        {"stiffness.spring", 250000.0},
        {"stiffness.rotation", 10000.0},
        {"stiffness.column", 400000.0},
        {"analysis.meshSize", 0.15},
        {"analysis.nu", 0.2},
        {"analysis.failedIntervals", true},
        {"user.name", ""},
        {"user.company", ""},
        {"user.address", ""},
        {"user.phone", ""},
        {"user.mail", ""},
        {"user.id", id},
        {"report.openAfterSave", true},
        {"report.views", true},
        {"report.reactions", true},
        {"report.arrangements", true},
        {"report.sketches", true},
        {"report.boundaryLayout", false},
        {"report.debug", false},
        {"report.debugFile", ""},
        {"drawings.separateMeasureLine", false},
        {"drawings.offsetIntervalLabels", true},
        {"drawings.showIntervalLabels", true},
        {"drawings.showRepeats", false},
        {"drawings.showRibDistances", false},
        {"io.scramble", true},
        {"lastRunVersion", "0.0.0"},
        {"internalVersion", false},
        {"debugMode", false},
        {"fontScaling", 1.0},
    };
}

// Compares value by value, so a failure names the option.
void expectEqual(const QVariantMap& got, const QVariantMap& expected)
{
    // The map keeps its keys sorted, so this finds missing and extra options whatever the order of
    // insertion. The loop below only visits expected keys.
    EXPECT_EQ(got.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QVariant value = got.value(it.key());
        // Doubles are compared with the small tolerance of EXPECT_DOUBLE_EQ. Everything else is
        // compared as text, so a bool true and a stored "true" count as equal.
        if (it.value().type() == QVariant::Double)
            EXPECT_DOUBLE_EQ(value.toDouble(), it.value().toDouble()) << it.key().toStdString();
        else
            EXPECT_EQ(value.toString(), it.value().toString()) << it.key().toStdString();
    }
}

// A value of every stored option that differs from its default.
void changeEverything(AppSettings& settings)
{
    // The stiffnesses and failedIntervals are left out on purpose: loading ignores their stored
    // values, so a round trip could not give them back.
    settings.language()->setName("fr");
    settings.mainWindow()->setWidth(1500);
    settings.mainWindow()->setHeight(900);
    // A negative position is valid, as on a screen to the left of the main one, and has to keep
    // its sign in the store.
    settings.mainWindow()->setX(-20);
    settings.mainWindow()->setY(35);
    settings.mainWindow()->setVisibility(4);
    settings.analysis()->setMeshSize(0.1 + 0.2);
    // One third has no finite decimal form, so a store that kept only a few digits would fail the
    // comparison after loading.
    settings.analysis()->setNu(1.0 / 3.0);
    settings.user()->setName("Erika Muster");
    // Quotes, equals sign, semicolon and umlaut have to come back unchanged, as does the comma in
    // the address below, which settings files also use to separate list items.
    settings.user()->setCompany("Muster \"Bau\" = AG; Zürich");
    settings.user()->setAddress("Weg 1, 8000 Zürich");
    settings.user()->setPhone("+41 1");
    settings.user()->setMail("e@muster.example");
    settings.report()->setOpenAfterSave(false);
    settings.report()->setViews(false);
    settings.report()->setReactions(false);
    settings.report()->setArrangements(false);
    settings.report()->setSketches(false);
    settings.report()->setBoundaryLayout(true);
    settings.report()->setDebug(true);
    settings.report()->setDebugFile("/tmp/a b/calc.log");
    settings.drawings()->setSeparateMeasureLine(true);
    settings.drawings()->setOffsetIntervalLabels(false);
    settings.drawings()->setShowIntervalLabels(false);
    settings.drawings()->setShowRepeats(true);
    settings.drawings()->setShowRibDistances(true);
    settings.io()->setScramble(false);
}

// Accepts 32 lower-case hexadecimal digits, without the braces and dashes of the usual UUID text.
bool isUserId(const QString& id)
{
    return QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch();
}

// Gives the tests a suite name of their own on top of the shared store fixture.
class AppSettingsStore : public TemporarySettingsStore
{
};

TEST_F(AppSettingsStore, EmptyStoreGivesTheDefaultsAndANewUserId)
{
    AppSettings settings;
    const QString id = settings.user()->id();
    EXPECT_TRUE(isUserId(id)) << id.toStdString();
    expectEqual(snapshot(settings), defaults(id));
}

TEST_F(AppSettingsStore, SaveWritesEveryKeyAndTheRunningVersion)
{
    AppSettings settings;
    settings.save();
    // A separate QSettings object, so the test sees what reached the store and not what the
    // settings object holds.
    const QSettings store;
    const QStringList expected = {
        "AnalysisSettings/failedIntervals", "AnalysisSettings/meshSize",     "AnalysisSettings/nu",
        "AppSettings/lastVersion",          "DrawingsSettings/OffsetIntervalLabels",
        "DrawingsSettings/SeparateMeasureLine", "DrawingsSettings/ShowIntervalLabels",
        "DrawingsSettings/ShowRepeats",     "DrawingsSettings/ShowRibDistances", "IOSettings/Dezerizu",
        "LanguageSetting/language",         "MainWindowSetting/height",     "MainWindowSetting/visibility",
        "MainWindowSetting/width",          "MainWindowSetting/x",          "MainWindowSetting/y",
        "ReportSettings/Arrangements",      "ReportSettings/BoundaryLayout", "ReportSettings/Debug",
        "ReportSettings/DebugFile",         "ReportSettings/OpenAfterSave", "ReportSettings/Reactions",
        "ReportSettings/Sketches",          "ReportSettings/Views",         "StiffnessSettings/column",
        "StiffnessSettings/rotation",       "StiffnessSettings/spring",     "UserSettings/Address",
        "UserSettings/Company",             "UserSettings/ID",              "UserSettings/Mail",
        "UserSettings/Name",                "UserSettings/Phone",
    };
    // Compares position by position, so a new key has to go into its alphabetical place in the
    // list. Stiffness and failedIntervals keys are written too, although loading ignores them.
    EXPECT_EQ(store.allKeys(), expected);
    EXPECT_EQ(store.value("AppSettings/lastVersion").toString(), QString("3.0.0"));
    EXPECT_EQ(store.value("LanguageSetting/language").toString(), QString("de_ch"));
    EXPECT_EQ(store.value("UserSettings/ID").toString(), settings.user()->id());
    // Saving puts the running version into the store but leaves the member alone, so for the rest
    // of this run lastRunVersion still tells which version ran before.
    EXPECT_EQ(settings.lastRunVersion(), QString("0.0.0"));
}

TEST_F(AppSettingsStore, SaveThenLoadGivesEveryValueBack)
{
    QVariantMap expected;
    {
        // The inner block destroys the first object before the second is built, so the values can
        // only come back through the store.
        AppSettings settings;
        changeEverything(settings);
        expected = snapshot(settings);
        settings.save();
    }
    // The one value that differs after the restart: the object had "0.0.0", while save() stored
    // the running version.
    expected["lastRunVersion"] = "3.0.0";
    AppSettings loaded;
    expectEqual(snapshot(loaded), expected);
}

TEST_F(AppSettingsStore, StoredStiffnessesAndFailedIntervalsAreIgnored)
{
    {
        AppSettings settings;
        settings.stiffness()->setSpring(1.0);
        settings.stiffness()->setRotation(2.0);
        settings.stiffness()->setColumn(3.0);
        settings.analysis()->setFailedIntervals(false);
        settings.save();
    }
    // Shows that false did reach the store, so the true after loading comes from ignoring it and
    // not from a missing write.
    EXPECT_EQ(QSettings().value("AnalysisSettings/failedIntervals").toBool(), false);
    AppSettings loaded;
    EXPECT_DOUBLE_EQ(loaded.stiffness()->spring(), 250000.0);
    EXPECT_DOUBLE_EQ(loaded.stiffness()->rotation(), 10000.0);
    EXPECT_DOUBLE_EQ(loaded.stiffness()->column(), 400000.0);
    EXPECT_TRUE(loaded.analysis()->failedIntervals());
}

// A default stands in only for an absent key. A key that is present but no number gives 0, so the
// width becomes 0 and not 1200, while the height, which is not stored, stays 800.
TEST_F(AppSettingsStore, UnreadableNumbersLoadAsZero)
{
    {
        QSettings store;
        store.setValue("MainWindowSetting/width", "wide");
        store.setValue("MainWindowSetting/x", "");
        store.setValue("AnalysisSettings/meshSize", "fine");
        // A decimal comma is not read as a number, whatever the user's locale, so this gives 0 and
        // not 0.3.
        store.setValue("AnalysisSettings/nu", "0,3");
    }
    AppSettings settings;
    EXPECT_EQ(settings.mainWindow()->width(), 0);
    EXPECT_EQ(settings.mainWindow()->x(), 0);
    EXPECT_EQ(settings.mainWindow()->height(), 800);
    EXPECT_EQ(settings.analysis()->meshSize(), 0.0);
    EXPECT_EQ(settings.analysis()->nu(), 0.0);
}

// Bindings made before load() are not told about the new values, so load() belongs before anything
// that relies on the change signals.
TEST_F(AppSettingsStore, LoadAssignsWithoutSignals)
{
    AppSettings settings;
    QSignalSpy width(settings.mainWindow(), &zeb::settings::MainWindow::widthChanged);
    QSignalSpy views(settings.report(), &zeb::settings::Report::viewsChanged);
    // Changes the store only; the width member follows with load().
    settings.set("MainWindowSetting/width", 1600);
    settings.set("ReportSettings", "Views", false);
    settings.load();
    EXPECT_EQ(settings.mainWindow()->width(), 1600);
    EXPECT_FALSE(settings.report()->views());
    EXPECT_EQ(width.count(), 0);
    EXPECT_EQ(views.count(), 0);
}

// Unlike the options of the sub-objects, the last version does emit while loading, but only if the
// stored text differs from the current one.
TEST_F(AppSettingsStore, LoadedLastVersionEmitsOnce)
{
    QSettings().setValue("AppSettings/lastVersion", "2.4.1");
    AppSettings settings;
    EXPECT_EQ(settings.lastRunVersion(), QString("2.4.1"));
    QSignalSpy spy(&settings, &AppSettings::lastRunVersionChanged);
    // The constructor has already taken over 2.4.1, so loading it again changes nothing.
    settings.load();
    EXPECT_EQ(spy.count(), 0);
    settings.set("AppSettings/lastVersion", "2.5.0");
    settings.load();
    EXPECT_EQ(spy.count(), 1);
}

// Every option but the language returns to what a first start gives it,
// the installation's ID a new one.
TEST_F(AppSettingsStore, ClearEmptiesTheStoreAndResetsWithSignals)
{
    AppSettings settings;
    const QString firstId = settings.user()->id();
    changeEverything(settings);
    settings.save();
    // This key belongs to no sub-object, yet clear() has to remove it too, since the whole store
    // is expected to be empty.
    settings.set("AppSettings/database", "file:///tables/other.csv");
    // The debug flag is not a stored option, and the reset leaves it on.
    settings.setDebugMode(true);
    QSignalSpy openAfterSave(settings.report(), &zeb::settings::Report::openAfterSaveChanged);
    QSignalSpy debugFile(settings.report(), &zeb::settings::Report::debugFileChanged);
    QSignalSpy scramble(settings.io(), &zeb::settings::IO::scrambleChanged);
    QSignalSpy id(settings.user(), &zeb::settings::User::idChanged);
    QSignalSpy spring(settings.stiffness(), &zeb::settings::Stiffness::springChanged);

    settings.clear();

    EXPECT_TRUE(QSettings().allKeys().isEmpty());
    const QString newId = settings.user()->id();
    EXPECT_TRUE(isUserId(newId)) << newId.toStdString();
    EXPECT_NE(newId, firstId);
    // The new ID is passed in because it cannot be foreseen; that it is well formed and differs
    // from the first was checked above.
    QVariantMap expected = defaults(newId);
    // changeEverything wrote "fr", which the language reads back as "fr_fr", and the reset keeps
    // it.
    expected["language.name"] = "fr_fr";
    expected["debugMode"] = true;
    expectEqual(snapshot(settings), expected);
    ASSERT_EQ(openAfterSave.count(), 1);
    // The first index picks the emission, the second its argument, which is the value after the
    // reset.
    EXPECT_EQ(openAfterSave.at(0).at(0), QVariant(true));
    ASSERT_EQ(debugFile.count(), 1);
    EXPECT_EQ(debugFile.at(0).at(0), QVariant(QString()));
    ASSERT_EQ(scramble.count(), 1);
    EXPECT_EQ(scramble.at(0).at(0), QVariant(true));
    EXPECT_EQ(id.count(), 1);
    // changeEverything never touched the spring, so it still had its default of 250000. The signal
    // comes all the same: the reset emits even where the value stays equal.
    EXPECT_EQ(spring.count(), 1);
}

// An empty stored ID (left by an earlier version's reset) must not stay
// empty for good.
TEST_F(AppSettingsStore, EmptyStoredIdGivesANewOne)
{
    QSettings().setValue("UserSettings/ID", QString());
    AppSettings loaded;
    EXPECT_TRUE(isUserId(loaded.user()->id()));
}

// After a reset the next start keeps the reset's new ID.
TEST_F(AppSettingsStore, ResetIdOutlivesARestart)
{
    QString id;
    {
        AppSettings settings;
        settings.clear();
        id = settings.user()->id();
        // clear() leaves the store empty, so until this call the new ID exists only in the object
        // and would be lost with it.
        settings.save();
    }
    EXPECT_EQ(AppSettings().user()->id(), id);
}

// The counterpart of the empty ID: a filled one is taken over as it is, so an installation keeps
// its ID across starts.
TEST_F(AppSettingsStore, StoredIdIsKept)
{
    QSettings().setValue("UserSettings/ID", "0123456789abcdef0123456789abcdef");
    AppSettings settings;
    EXPECT_EQ(settings.user()->id(), QString("0123456789abcdef0123456789abcdef"));
}

// Group and key can be given apart or as one path. Both forms reach the same entry, as Extra and
// count show, and the last argument of get is returned when the key is absent.
TEST_F(AppSettingsStore, GenericAccessUsesTheStoreDirectly)
{
    AppSettings settings;
    EXPECT_EQ(settings.get("AppSettings", "database", "intern"), QVariant("intern"));
    settings.set("AppSettings/database", "file:///tables/other.csv");
    EXPECT_EQ(settings.get("AppSettings", "database", "intern"), QVariant("file:///tables/other.csv"));
    settings.set("Extra", "count", 3);
    EXPECT_EQ(settings.get("Extra/count", 0).toInt(), 3);
    EXPECT_EQ(settings.get("Extra/missing", "none"), QVariant("none"));
    EXPECT_EQ(QSettings().value("Extra/count").toInt(), 3);
}

TEST_F(AppSettingsStore, SaveOverwritesAKeyOfASubObjectButKeepsOthers)
{
    AppSettings settings;
    settings.set("ReportSettings", "Views", false);
    settings.set("AppSettings/database", "file:///tables/other.csv");
    // The member is still true, as set() wrote past it. save() then puts this true over the stored
    // false, so a sub-object's option changed through set() lasts only if load() comes before the
    // next save().
    EXPECT_TRUE(settings.report()->views());
    settings.save();
    EXPECT_EQ(QSettings().value("ReportSettings/Views").toBool(), true);
    // save() writes its own keys and does not empty the store first, so keys without a sub-object
    // survive.
    EXPECT_EQ(QSettings().value("AppSettings/database").toString(), QString("file:///tables/other.csv"));
}

TEST_F(AppSettingsStore, RunFlagsEmitOnlyOnChange)
{
    AppSettings settings;
    QSignalSpy internal(&settings, &AppSettings::internalVersionChanged);
    QSignalSpy debug(&settings, &AppSettings::debugModeChanged);
    QSignalSpy version(&settings, &AppSettings::lastRunVersionChanged);
    // These three calls set the values the object already has, so the setters have to return
    // without a signal.
    settings.setInternalVersion(false);
    settings.setDebugMode(false);
    settings.setLastRunVersion("0.0.0");
    // Counts cannot be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(internal.count() + debug.count() + version.count(), 0);
    settings.setInternalVersion(true);
    settings.setDebugMode(true);
    settings.setLastRunVersion("1.0.0");
    EXPECT_EQ(internal.count(), 1);
    EXPECT_EQ(debug.count(), 1);
    EXPECT_EQ(version.count(), 1);
}

// One last-run version and whether the running 3.0.0 counts as newer.
struct VersionCase
{
    const char* lastRun;
    bool runningIsNewer;
};

// GoogleTest finds this overload by the argument type and prints the text instead of the raw bytes
// of the struct.
void PrintTo(const VersionCase& versionCase, std::ostream* out)
{
    *out << "last run \"" << versionCase.lastRun << (versionCase.runningIsNewer ? "\" is older" : "\" is not older");
}

// Combines the store fixture with a parameter, because AppSettings needs the temporary store here
// as well.
class AppVersionIsNewer : public TemporarySettingsStore, public ::testing::WithParamInterface<VersionCase>
{
};

TEST_P(AppVersionIsNewer, ComparesAsVersionNumbers)
{
    AppSettings settings;
    settings.setLastRunVersion(GetParam().lastRun);
    EXPECT_EQ(settings.appVersionIsNewer(), GetParam().runningIsNewer) << GetParam().lastRun;
}

// The rows separate number from text order: as text "10.0.0" would sort before "3.0.0", but it is
// newer. Missing parts count as zero, so "3" and "3.0" equal 3.0.0, and text that holds no version
// counts as older.
const VersionCase versionCases[] = {
    {"0.0.0", true},  {"2.9.9", true},  {"9.0.0", false},   {"3.0.0", false}, {"3.0", false},
    {"3", false},     {"3.0.1", false}, {"10.0.0", false}, {"", true},       {"garbage", true},
};

INSTANTIATE_TEST_SUITE_P(Table, AppVersionIsNewer, ::testing::ValuesIn(versionCases));

// Global because a Qt message handler is a plain function pointer and cannot carry a list of its
// own.
QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages.append(message);
}

TEST_F(AppSettingsStore, DebugAccessCodeMatchesOnlyExactlyAndIsNeverLogged)
{
    g_messages.clear();
    // Collects from before the constructor to after clear(), so messages from loading, checking,
    // saving and resetting are all covered. The results are kept in variables and checked only
    // after the previous handler is back.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    AppSettings settings;
    const bool exact = settings.isDebugAccessCode("DAVEDAZ     ");
    // One blank too few, one too many, lower case, no blanks and no text: the comparison neither
    // trims nor ignores case.
    const QStringList others = {"DAVEDAZ    ", "DAVEDAZ      ", "davedaz     ", "DAVEDAZ", ""};
    bool anyOther = false;
    for (const QString& text : others)
        anyOther = anyOther || settings.isDebugAccessCode(text);
    settings.save();
    settings.clear();
    qInstallMessageHandler(previous);

    EXPECT_TRUE(exact);
    EXPECT_FALSE(anyOther);
    // Without a collected message the loop below would pass without having checked anything.
    EXPECT_FALSE(g_messages.isEmpty());
    for (const QString& message : g_messages)
        EXPECT_FALSE(message.contains("DAVEDAZ")) << message.toStdString();
}

TEST_F(AppSettingsStore, DebugAccessCodeCanBeReplacedButNotEmptied)
{
    AppSettings settings;
    settings.set("AppSettings/debugAccessCode", "OTHER CODE");
    EXPECT_TRUE(settings.isDebugAccessCode("OTHER CODE"));
    // The stored code takes the place of the built-in one and is not accepted beside it.
    EXPECT_FALSE(settings.isDebugAccessCode("DAVEDAZ     "));
    settings.set("AppSettings/debugAccessCode", "");
    // Emptying the stored code must not turn empty input into a match.
    EXPECT_FALSE(settings.isDebugAccessCode(""));
}

TEST_F(AppSettingsStore, UpdateAddressIsTheEditionsUnlessAWebAddressIsStored)
{
    AppSettings settings;
    EXPECT_EQ(settings.appUpdateURL(), zeb::app::editionUpdateURL());
    settings.set("AppSettings/updateURL", "http://127.0.0.1:8080/apps/quarix.php");
    EXPECT_EQ(settings.appUpdateURL(), QString("http://127.0.0.1:8080/apps/quarix.php"));
    // Each entry fails on its own ground: no text, no scheme, a scheme other than http or https,
    // no host, or no address at all. All of them fall back to the edition's address.
    for (const char* bad : {"", "127.0.0.1:8080", "ftp://127.0.0.1/x", "file:///etc/passwd", "http://", "not a url"}) {
        settings.set("AppSettings/updateURL", bad);
        EXPECT_EQ(settings.appUpdateURL(), zeb::app::editionUpdateURL()) << bad;
    }
}

TEST_F(AppSettingsStore, UpdateTimeoutIsFifteenSecondsUnlessAPositiveWholeNumberIsStored)
{
    AppSettings settings;
    EXPECT_EQ(settings.appUpdateTimeout(), 15000);
    // One hour in milliseconds, stored as text; the next value is stored as a number, and both
    // forms are read.
    settings.set("AppSettings/updateTimeout", "3600000");
    EXPECT_EQ(settings.appUpdateTimeout(), 3600000);
    settings.set("AppSettings/updateTimeout", 1);
    EXPECT_EQ(settings.appUpdateTimeout(), 1);
    // Zero, a negative number, a fraction and words are refused, and the last entry lies beyond
    // the int maximum of 2147483647. Each gives the 15000 ms default instead of a clipped value.
    for (const char* bad : {"", "0", "-5", "1.5", "an hour", "99999999999"}) {
        settings.set("AppSettings/updateTimeout", bad);
        EXPECT_EQ(settings.appUpdateTimeout(), 15000) << bad;
    }
}

// The free function takes no settings object, so the address stored through the process-wide
// instance has to reach it.
TEST_F(AppSettingsStore, EndpointFunctionReadsTheProcessSettings)
{
    AppSettings::instance()->set("AppSettings/updateURL", "https://localhost:4443/apps/quarix.php");
    EXPECT_EQ(zeb::app::appUpdateURL(), QString("https://localhost:4443/apps/quarix.php"));
    EXPECT_EQ(AppSettings::instance(), AppSettings::instance());
}

TEST_F(AppSettingsStore, SubObjectsStayOwnedByCpp)
{
    AppSettings settings;
    for (const char* name : subObjects) {
        QObject* object = settings.property(name).value<QObject*>();
        ASSERT_NE(object, nullptr) << name;
        // The objects have no parent, so without this mark a QML engine that gets one from an
        // invokable method could take it over and delete it while AppSettings still uses it.
        EXPECT_EQ(QQmlEngine::objectOwnership(object), QQmlEngine::CppOwnership) << name;
        EXPECT_EQ(object->parent(), nullptr) << name;
    }
}

TEST_F(AppSettingsStore, ReplacingASubObjectDeletesTheOldOneButNeverItself)
{
    AppSettings settings;
    // A QPointer turns null when its object is deleted, which makes the deletion visible without
    // touching freed memory.
    QPointer<zeb::settings::Report> old = settings.report();
    // Passing the current object must not delete it, and the null pointer in the next line is
    // ignored, so a sub-object is always there.
    settings.setReport(settings.report());
    settings.setReport(nullptr);
    ASSERT_FALSE(old.isNull());
    EXPECT_EQ(settings.report(), old.data());
    // The setter takes ownership, so the test does not delete the replacement.
    auto* replacement = new zeb::settings::Report;
    settings.setReport(replacement);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(settings.report(), replacement);
}

TEST_F(AppSettingsStore, IdentitySlotsGiveTheBuildConstants)
{
    AppSettings settings;
    EXPECT_EQ(settings.appName(), QString("QUARIX"));
    // The same version is expected in the save and load tests and underlies versionCases, so a new
    // version has to be carried there too.
    EXPECT_EQ(settings.appVersion(), QString("3.0.0"));
    EXPECT_TRUE(settings.releaseVersion());
    EXPECT_EQ(settings.appPlatform(), QString("Windows"));
    EXPECT_EQ(settings.appDomain(), zeb::app::appDomain());
    EXPECT_EQ(settings.appCopyright(), zeb::app::appCopyright());
}

TEST_F(AppSettingsStore, WaitCursorsStackAndResetInPairs)
{
    // QGuiApplication keeps references to argc and argv, so both are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    AppSettings settings;
    settings.setWaitCursor();
    settings.setWaitCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Override cursors form a stack, so the first reset only takes away the upper of the two and
    // the wait cursor stays.
    settings.resetCursor();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    settings.resetCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
