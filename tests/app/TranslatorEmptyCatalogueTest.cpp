// This program's resources hold an empty English catalogue and a filled
// Swiss German one under ":/translations_qx".
#include "settings/AppSettings.h"
#include "settings/Logger.h"
#include "app/Translator.h"

#include "NetworkPrinters.h"
#include "settings/TemporarySettingsStore.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class EmptyCatalogue : public TemporarySettingsStore
{
};

// An English catalogue that loads but holds nothing counts as unusable, so a second load with
// de_CH follows and that one is installed.
TEST_F(EmptyCatalogue, FallsBackToTheEditionsDefaultLanguage)
{
    // The logger is shared and its whole log is compared below, so older lines must go first.
    zeb::app::Logger::instance()->clear();
    zeb::AppSettings::instance()->language()->setName("en_us");
    zeb::app::Translator translator(qApp);
    EXPECT_TRUE(translator.ok());
    EXPECT_EQ(zeb::app::Logger::instance()->getLog().split('\n'),
              QStringList({"Loading translator ((en_US, English, Latin, United States)) succeeded", "Translator empty",
                           "Loading translator with default language (de_CH, German, Latin, Switzerland) succeeded",
                           "Installing translator succeeded"}));
    // This spelling differs from the key, so it shows that the filled catalogue answers.
    EXPECT_EQ(QCoreApplication::translate("zeb", "Schweiz"), QString("Schwiiz"));
}

} // namespace
