// This program's resources hold only empty catalogues under ":/translations_qx".
#include "settings/AppSettings.h"
#include "settings/Logger.h"
#include "app/Translator.h"

#include "NetworkPrinters.h"
#include "settings/TemporarySettingsStore.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class AllCataloguesEmpty : public TemporarySettingsStore
{
};

// An empty catalogue does not install, so the program cannot start.
TEST_F(AllCataloguesEmpty, FailsAfterTheSecondLoad)
{
    zeb::app::Logger::instance()->clear();
    zeb::AppSettings::instance()->language()->setName("en_us");
    zeb::app::Translator translator(qApp);
    EXPECT_FALSE(translator.ok());
    EXPECT_EQ(zeb::app::Logger::instance()->getLog().split('\n'),
              QStringList({"Loading translator ((en_US, English, Latin, United States)) succeeded", "Translator empty",
                           "Loading translator with default language (de_CH, German, Latin, Switzerland) succeeded",
                           "Translator with default language empty", "Installing translator failed",
                           translator.diagnostics()}));
}

} // namespace
