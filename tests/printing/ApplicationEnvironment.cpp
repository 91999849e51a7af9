#include "settings/Identity.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Reports lay out text documents, which needs the GUI application, and read
// the user from the application settings, which bind to their store once per
// process: every test of this program shares one application and one fresh
// temporary store, never the user's. The bundled fonts are registered from
// the same files as the program does, so the documents lay out in Rubik.
class ApplicationEnvironment : public testing::Environment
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
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        for (const QString& name : zeb::app::fontFileNames())
            ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + name), 0) << name.toStdString();
    }

    void TearDown() override
    {
        m_application.reset();
        m_folder.reset();
    }

private:
    int m_argc = 1;
    char m_name[16] = "printing_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QApplication> m_application;
};

const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace
