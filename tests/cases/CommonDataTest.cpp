/*
 * Checks what the bracket, line-load and parapet cases share through CommonData: property signals,
 * the common section keys, the slots, loads addressed by name and the relisting of found
 * connectors. SampleCase stands for a plain case where no real one is needed, and the load tests
 * compare the shared interface with the accessors of each real case. Only the relisting tests need
 * a full CasePage, since an analysis has to fill the model before relist() can be checked. The
 * order there is load, analyse, change the settings, relist.
 */
#include "cases/CasePage.h"
#include "cases/SampleCase.h"

#include "cases/AttikaData.h"
#include "cases/KonsoleData.h"
#include "cases/KragData.h"

#include "model/ConnectorSettings.h"
#include "model/Material.h"

#include <QMetaObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using zeb::interface::AttikaData;
using zeb::interface::CommonData;
using zeb::interface::KonsoleData;
using zeb::interface::KragData;

namespace {

// One row of the property table. QVariant lets flags, numbers, strings and object pointers share
// one table and go through the same meta-object read and write.
struct PropertyCase
{
    const char* name;
    QVariant initial;
    QVariant changed;
};

// A section line has its key padded to 31 characters, one more blank and then the value, so
// "computed" (8 characters) is followed by 23 + 1 blanks. A key may have at most 31 characters:
// beyond that the unsigned difference wraps and the string constructor throws.
std::string keyLine(const std::string& key, const std::string& value)
{
    return key + std::string(31 - key.size(), ' ') + ' ' + value + '\n';
}

} // namespace

// Every property starts at its initial value and signals only a real change.
TEST(CommonData, PropertiesSignalOnlyOnChange)
{
    // These three must outlive the table below, which holds their addresses.
    zeb::interface::ConnectorListModel model;
    zeb::interface::ConnectorSettings settings;
    zeb::interface::Material material;
    const PropertyCase cases[] = {
        {"useDesignLoads", false, true},
        {"connUpDown", 0, -1},
        {"plateWall", false, true},
        {"computed", false, true},
        {"debug", false, true},
        {"debugFile", QString(), QString("/tmp/case.log")},
        {"model", QVariant::fromValue<QObject*>(nullptr), QVariant::fromValue(&model)},
        {"connectorSettings", QVariant::fromValue<QObject*>(nullptr), QVariant::fromValue(&settings)},
        {"material", QVariant::fromValue<QObject*>(nullptr), QVariant::fromValue(&material)},
    };
    for (const PropertyCase& property : cases) {
        // A fresh case for each row, so a property is read at its initial value whatever earlier
        // rows have written.
        SampleCase sample;
        const QMetaObject* type = sample.metaObject();
        // An unknown name gives index -1 and an invalid property without a notify signal, so a
        // misspelt row stops at the next check.
        const QMetaProperty meta = type->property(type->indexOfProperty(property.name));
        ASSERT_TRUE(meta.hasNotifySignal()) << property.name;
        QSignalSpy spy(&sample, meta.notifySignal());

        EXPECT_EQ(meta.read(&sample), property.initial) << property.name;
        ASSERT_TRUE(meta.write(&sample, property.initial));
        EXPECT_EQ(spy.count(), 0) << property.name << ": the same value";
        ASSERT_TRUE(meta.write(&sample, property.changed));
        EXPECT_EQ(meta.read(&sample), property.changed) << property.name;
        EXPECT_EQ(spy.count(), 1) << property.name;
        ASSERT_TRUE(meta.write(&sample, property.changed));
        // The spy counts from its creation on, so the total stays at 1 when the second write of
        // the changed value signals nothing.
        EXPECT_EQ(spy.count(), 1) << property.name << ": the same value again";
    }
}

// The case does not keep the settings alive; once they are deleted its getter has to give null and
// not the old address.
TEST(CommonData, ObjectReferencesLetGoOfDeletedObjects)
{
    SampleCase sample;
    auto* settings = new zeb::interface::ConnectorSettings;
    sample.setConnectorSettings(settings);
    delete settings;
    EXPECT_EQ(sample.connectorSettings(), nullptr);
}

// The slot debug() gives the section with the common keys at their initial values.
TEST(CommonData, DebugGivesTheSectionOfAFreshCase)
{
    SampleCase sample;
    QString text;
    // Called by name through the meta-object, which also finds slots that are not public. Case and
    // caller share a thread, so the call is direct and the return value is there at once.
    ASSERT_TRUE(QMetaObject::invokeMethod(&sample, "debug", Q_RETURN_ARG(QString, text)));
    // The keys come in alphabetical order, with the sample's own two between the common ones, and
    // flags are written as 0 or 1.
    const std::string expected = "# \n# Probe\n# \n" + keyLine("computed", "0") + keyLine("connUpDown", "0")
        + keyLine("plateWall", "0") + keyLine("sampleResult", "0") + keyLine("sampleSpan", "0")
        + keyLine("useDesignLoads", "0");
    EXPECT_EQ(text.toStdString(), expected);
}

// Each value written differs from its initial one, so a key that was not read would show as a
// wrong field.
TEST(CommonData, CommonKeysReadIntoTheFieldsWithoutSignals)
{
    SampleCase written;
    written.setUseDesignLoads(true);
    written.setConnUpDown(-1);
    written.setPlateWall(true);
    written.setComputed(true);
    std::ostringstream text;
    written.writeSection(text);

    // The using-declaration makes the function a public member of this local class, so the test
    // can register the common keys without a whole readSection().
    struct Reader : SampleCase
    {
        using SampleCase::addCommonProperties;
    } reader;
    QSignalSpy computed(&reader, &CommonData::computedChanged);
    QSignalSpy plateWall(&reader, &CommonData::plateWallChanged);
    mrbase::io::cmdl::Properties keys;
    reader.addCommonProperties(keys);
    std::istringstream in(text.str());
    std::ostringstream report;
    ASSERT_TRUE(keys.read(in, report)) << report.str();
    EXPECT_TRUE(reader.useDesignLoads());
    EXPECT_EQ(reader.connUpDown(), -1);
    EXPECT_TRUE(reader.plateWall());
    EXPECT_TRUE(reader.computed());
    // Counts cannot be negative, so a sum of 0 means that neither signal came.
    EXPECT_EQ(computed.count() + plateWall.count(), 0);
}

TEST(CommonData, AnalyseSlotCallsTheCase)
{
    SampleCase sample;
    sample.setSpan(3);
    // Starts at a value other than the expected 1, so a slot that returned nothing would be
    // noticed.
    int status = -1;
    ASSERT_TRUE(QMetaObject::invokeMethod(&sample, "analyse", Q_RETURN_ARG(int, status)));
    EXPECT_EQ(status, 1);
}

// The one load interface of the pages reaches each case's own component:
// kind and quantity by name, index among the components of that quantity.
TEST(CommonData, LoadByNameReachesTheCasesOwnComponent)
{
    KragData krag;
    KonsoleData konsole;
    AttikaData attika;
    struct Row
    {
        CommonData* data;
        const char* kind;
        const char* quantity;
        int index;
        // Reads the same component through the case's own accessor. The indices differ: "moment" 0
        // is component 1 of the line load, and "force" 1 is Qx of the parapet.
        std::function<double()> own;
    };
    const Row rows[] = {
        {&krag, "dead", "force", 0, [&] { return krag.load(KragData::Dead, 0); }},
        {&krag, "live", "moment", 0, [&] { return krag.load(KragData::Live, 1); }},
        {&krag, "design", "moment", 0, [&] { return krag.load(KragData::Design, 1); }},
        {&konsole, "dead", "force", 1, [&] { return konsole.force(KonsoleData::Dead, 1); }},
        {&konsole, "design", "moment", 2, [&] { return konsole.moment(KonsoleData::Design, 2); }},
        {&attika, "live", "moment", 0, [&] { return attika.load(AttikaData::Live, AttikaData::Mz); }},
        {&attika, "design", "force", 0, [&] { return attika.load(AttikaData::Design, AttikaData::Qy); }},
        {&attika, "dead", "force", 1, [&] { return attika.load(AttikaData::Dead, AttikaData::Qx); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.data->metaObject()->className()) + " " + row.kind + " " + row.quantity + " "
                     + std::to_string(row.index));
        row.data->setLoad(row.kind, row.quantity, row.index, 7.5);
        EXPECT_EQ(row.own(), 7.5);
        EXPECT_EQ(row.data->load(row.kind, row.quantity, row.index), 7.5);
        // Back to 0, so that a later 7.5 can only come from the row that wrote it.
        row.data->setLoad(row.kind, row.quantity, row.index, 0.0);
    }
}

// A kind, quantity or component the case does not have changes no load and
// reads as 0.
TEST(CommonData, LoadOfNoComponentChangesNothing)
{
    KragData krag;
    AttikaData attika;
    krag.setLoad("dead", "force", 0, 2.0);
    attika.setLoad("live", "force", 1, 3.0);
    // Five writes that must be passed over: a moment index too high, an unknown kind, an unknown
    // quantity and two more indices too high. Their 9.0 differs from the valid 2.0 and 3.0, so a
    // stray write into either case would show.
    krag.setLoad("dead", "moment", 1, 9.0);
    krag.setLoad("wind", "force", 0, 9.0);
    krag.setLoad("dead", "torque", 0, 9.0);
    attika.setLoad("live", "moment", 1, 9.0);
    attika.setLoad("live", "force", 2, 9.0);
    EXPECT_EQ(krag.load(KragData::Dead, 0), 2.0);
    EXPECT_EQ(krag.load(KragData::Dead, 1), 0.0);
    EXPECT_EQ(krag.load("wind", "force", 0), 0.0);
    EXPECT_EQ(attika.load(AttikaData::Live, AttikaData::Qx), 3.0);
    EXPECT_EQ(attika.load(AttikaData::Live, AttikaData::Mz), 0.0);
    EXPECT_EQ(attika.load(AttikaData::Live, AttikaData::Qy), 0.0);
}

namespace {

// Loads each case finds connectors for, as its page's tests give them.
void loadCase(CasePage<KragData>& page)
{
    // Dead loads count here because useDesignLoads starts as false.
    page.data.setLoad("dead", "force", 0, 20.0);
    page.data.setLoad("dead", "moment", 0, 10.0);
}

void loadCase(CasePage<KonsoleData>& page)
{
    // Raises the 1200 mm the page starts with.
    page.data.setHeight(2500);
    page.data.setUseDesignLoads(true);
    page.data.setLoad("design", "moment", 2, 10.0);
}

void loadCase(CasePage<AttikaData>& page)
{
    page.data.setLoad("dead", "moment", 0, 3.0);
}

// The fixture is empty; it only carries the case type, for which overload resolution then picks
// the matching loadCase().
template <typename Case>
class Relisted : public testing::Test
{
};

using Cases = testing::Types<KragData, KonsoleData, AttikaData>;
TYPED_TEST_SUITE(Relisted, Cases);

} // namespace

// The connectors found are listed again with the insulation of now, each
// with the utilisation it was found with: a file whose insulation the page
// could not take shows its results through the insulation the page uses.
TYPED_TEST(Relisted, ConnectorsTakeTheSettingsOfNow)
{
    using zeb::interface::Connector;
    CasePage<TypeParam> page;
    loadCase(page);
    ASSERT_GT(page.data.analyse(), 0);
    const int count = page.model.count();
    ASSERT_GT(count, 0);
    // Taken before the settings change. The exact comparison at the end shows that relist()
    // carries the utilisation over and does not work it out anew for 120 mm.
    const double capacity = page.model.connector(0).capacity(Connector::ALL);
    EXPECT_EQ(page.model.connector(0).dimension(Connector::THICKNESS), 80);

    page.settings.setThickness(120);
    page.data.relist();
    ASSERT_EQ(page.model.count(), count);
    EXPECT_EQ(page.model.connector(0).dimension(Connector::THICKNESS), 120);
    EXPECT_EQ(page.model.connector(0).capacity(Connector::ALL), capacity);
}
