// One application object for every test of this program, so that network
// replies and timers have an event loop, translators a place to go and
// dialogs their widgets. The system locale is read from the
// environment on its first use; pinning it before main gives every test
// Swiss German, whatever the machine's language.
#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

const bool systemLocalePinned = qputenv("LC_ALL", "de_CH.UTF-8");

class ServiceTestApplication : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(systemLocalePinned);
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        QCoreApplication::setOrganizationName(QStringLiteral("MORVANE"));
        QCoreApplication::setApplicationName(QStringLiteral("QUARIX"));
        QCoreApplication::setApplicationVersion(QStringLiteral("3.0.0"));
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[14] = "service_test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ServiceTestApplication);

} // namespace
