#ifndef QUARIX_TESTS_SETTINGS_TEMPORARYSETTINGSSTORE_H
#define QUARIX_TESTS_SETTINGS_TEMPORARYSETTINGSSTORE_H

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Points the native settings store at a fresh temporary folder, so a test
// never reads or writes the user's settings, nor another test's.
class TemporarySettingsStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("MORVANE"));
        QCoreApplication::setApplicationName(QStringLiteral("QUARIX"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        ASSERT_TRUE(QSettings().fileName().startsWith(m_folder.path() + "/")) << QSettings().fileName().toStdString();
    }

    QTemporaryDir m_folder;
};

#endif
