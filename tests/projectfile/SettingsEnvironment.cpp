#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The calculation parameters read the application settings, which bind to
// their store once per process: every test of this program shares one fresh
// temporary store, never the user's.
class SettingsEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        m_folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_folder->isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("MORVANE"));
        QCoreApplication::setApplicationName(QStringLiteral("QUARIX"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder->path());
        ASSERT_TRUE(QSettings().fileName().startsWith(m_folder->path() + "/"));
    }

    void TearDown() override { m_folder.reset(); }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new SettingsEnvironment);

} // namespace
