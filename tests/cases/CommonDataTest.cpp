#include "cases/SampleCase.h"

#include "model/ConnectorSettings.h"
#include "model/Material.h"

#include <QMetaObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using zeb::interface::CommonData;

namespace {

struct PropertyCase
{
    const char* name;
    QVariant initial;
    QVariant changed;
};

std::string keyLine(const std::string& key, const std::string& value)
{
    return key + std::string(31 - key.size(), ' ') + ' ' + value + '\n';
}

} // namespace

// Every property starts at its initial value and signals only a real change.
TEST(CommonData, PropertiesSignalOnlyOnChange)
{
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
        SampleCase sample;
        const QMetaObject* type = sample.metaObject();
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
        EXPECT_EQ(spy.count(), 1) << property.name << ": the same value again";
    }
}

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
    ASSERT_TRUE(QMetaObject::invokeMethod(&sample, "debug", Q_RETURN_ARG(QString, text)));
    const std::string expected = "# \n# Probe\n# \n" + keyLine("computed", "0") + keyLine("connUpDown", "0")
        + keyLine("plateWall", "0") + keyLine("sampleResult", "0") + keyLine("sampleSpan", "0")
        + keyLine("useDesignLoads", "0");
    EXPECT_EQ(text.toStdString(), expected);
}

TEST(CommonData, CommonKeysReadIntoTheFieldsWithoutSignals)
{
    SampleCase written;
    written.setUseDesignLoads(true);
    written.setConnUpDown(-1);
    written.setPlateWall(true);
    written.setComputed(true);
    std::ostringstream text;
    written.writeSection(text);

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
    EXPECT_EQ(computed.count() + plateWall.count(), 0);
}

TEST(CommonData, AnalyseSlotCallsTheCase)
{
    SampleCase sample;
    sample.setSpan(3);
    int status = -1;
    ASSERT_TRUE(QMetaObject::invokeMethod(&sample, "analyse", Q_RETURN_ARG(int, status)));
    EXPECT_EQ(status, 1);
}
