/*
 * Drives the translator through the stored language name: the table-driven tests set the name in
 * the shared settings, build a Translator on the application and read the outcome from the log,
 * from translated words and from the settings. One table covers languages that install, one what
 * QML and the text modules then show, one languages without a catalogue, which end in Swiss
 * German. The name must be set before the translator is built, and the translations last only as
 * long as that object.
 */
#include "settings/AppSettings.h"
#include "settings/Logger.h"
#include "app/Translator.h"
#include "model/TextModules.h"

#include "NetworkPrinters.h"
#include "settings/TemporarySettingsStore.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using zeb::app::Logger;
using zeb::app::Translator;

namespace {

// The program's own catalogues; the system locale is pinned to Swiss German.
class TranslatorWithLanguage : public TemporarySettingsStore
{
protected:
    void SetUp() override
    {
        // Base first: lines logged while it sets up are cleared with the rest, as the tests
        // compare the complete log.
        TemporarySettingsStore::SetUp();
        Logger::instance()->clear();
    }

    static QStringList logLines() { return Logger::instance()->getLog().split('\n'); }
};

// One stored name and what it must lead to. The description is the locale in use after mapping,
// not the one stored: en_gb ends as en_US and de_de as de_CH.
struct LanguageCase
{
    const char* stored;
    const char* description;
    const char* country; // the catalogue's word for "Schweiz"
    const char* lookIn; // Qt's file dialog: "Look in:"
};

// GoogleTest prints a parameter through this operator; without it a failure would show the struct
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const LanguageCase& c) { return out << c.stored; }

const LanguageCase installedCases[] = {
    {"de_ch", "(de_CH, German, Latin, Switzerland)", "Schweiz", "Suchen in:"},
    {"en_us", "(en_US, English, Latin, United States)", "Switzerland", "Look in:"},
    {"en_gb", "(en_US, English, Latin, United States)", "Switzerland", "Look in:"},
    {"fr_fr", "(fr_FR, French, Latin, France)", "Suisse", "Voir dans :"},
    {"it_it", "(it_IT, Italian, Latin, Italy)", "Svizzera", "Cerca in:"},
    {"de_de", "(de_CH, German, Latin, Switzerland)", "Schweiz", "Suchen in:"},
    {"ss", "(de_CH, German, Latin, Switzerland)", "Schweiz", "Suchen in:"},
};

class InstalledCatalogue : public TranslatorWithLanguage, public ::testing::WithParamInterface<LanguageCase>
{
};

TEST_P(InstalledCatalogue, LoadsAndInstalls)
{
    zeb::AppSettings::instance()->language()->setName(GetParam().stored);
    {
        // The inner block ends the translator's life before the two checks after it, which expect
        // the untranslated keys.
        Translator translator(qApp);
        EXPECT_TRUE(translator.ok());
        // The description brings its own parentheses, so the log line has them doubled.
        EXPECT_EQ(logLines(), QStringList({QString("Loading translator (%1) succeeded").arg(GetParam().description),
                                           "Installing translator succeeded"}));
        EXPECT_EQ(QCoreApplication::translate("zeb", "Schweiz"), QString(GetParam().country));
        // The key "Schweiz" is German already, so for de_ch the line above would pass without a
        // catalogue; Qt's own text tells the difference.
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString(GetParam().lookIn));
    }
    // The catalogues leave the application with their translator.
    EXPECT_EQ(QCoreApplication::translate("zeb", "Schweiz"), QString("Schweiz"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Look in:"));
}

// The stored name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, InstalledCatalogue, ::testing::ValuesIn(installedCases),
                         [](const auto& info) { return std::string(info.param.stored); });

// What a page shows under each catalogue: two words of the program's classes
// read from QML, the about dialog's test sentence, and the product word the
// remark texts fill in.
struct ShownCase
{
    const char* stored;
    const char* shown;
    const char* sentence;
    const char* productWord;
};

std::ostream& operator<<(std::ostream& out, const ShownCase& c) { return out << c.stored; }

const ShownCase shownCases[] = {
    {"de_ch", "Querkraft | Ausseneckbalkon", "Die aktuelle Sprache ist Deutsch (Schweiz).", "Kragplattenanschluss"},
    {"en_us", "Shear force | Outside corner balcony", "The current language is English.", "cantilever slab connector"},
    {"fr_fr", "Effort tranchant | Balcon d'angle saillant", "La langue actuelle est le français.",
     "raccord de dalle en porte-à-faux"},
    {"it_it", "Taglio | Balcone ad angolo esterno", "La lingua attuale è l'italiano.", "connettore per solette a sbalzo"},
};

class ShownTranslation : public TranslatorWithLanguage, public ::testing::WithParamInterface<ShownCase>
{
};

TEST_P(ShownTranslation, QmlAndTextModulesShowTheCatalogue)
{
    zeb::AppSettings::instance()->language()->setName(GetParam().stored);
    Translator translator(qApp);
    ASSERT_TRUE(translator.ok());

    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The third argument of qsTranslate is part of the lookup, so it must match the catalogue's
    // entry. The balcony word is asked for with ß and shown with ss under de_ch, so that case
    // proves a lookup too.
    component.setData("import QtQuick 2.15\n"
                      "Text { text: qsTranslate(\"zeb::printing::Elements\", \"Querkraft\") + \" | \""
                      " + qsTranslate(\"zeb::interface::BalconyType\", \"Außeneckbalkon\")\n"
                      "     property string sentence: qsTranslate(\"AboutDialog\", \"Die aktuelle Sprache ist Deutsch.\","
                      " \"Test-Text fuer die Uebersetzung\") }",
                      QUrl());
    // The caller owns the created object; declared after the engine, it is destroyed before it.
    const std::unique_ptr<QObject> text(component.create());
    ASSERT_NE(text, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(text->property("text").toString(), QString(GetParam().shown));
    EXPECT_EQ(text->property("sentence").toString(), QString(GetParam().sentence));

    const zeb::interface::TextModules modules;
    EXPECT_TRUE(modules.rvaRibHeight.contains(GetParam().productWord)) << modules.rvaRibHeight.toStdString();
    // The product word is filled in already, while %2 stays open in the text.
    EXPECT_TRUE(modules.rvaRibHeight.contains("%2")) << modules.rvaRibHeight.toStdString();
    // Only a Polish catalogue would translate it; every other language shows the key.
    EXPECT_EQ(modules.polishRibTypeRemark, QString("[polish_ribtype_remark]"));
}

INSTANTIATE_TEST_SUITE_P(Table, ShownTranslation, ::testing::ValuesIn(shownCases),
                         [](const auto& info) { return std::string(info.param.stored); });

struct MissingCase
{
    const char* stored;
    const char* description;
    // The system's language where it matters.
    const char* system;
};

std::ostream& operator<<(std::ostream& out, const MissingCase& c) { return out << c.stored; }

const MissingCase missingCases[] = {
    {"pl_pl", "(pl_PL, Polish, Latin, Poland)", nullptr},
    {"sk_sk", "(sk_SK, Slovak, Latin, Slovakia)", nullptr},
    // The system's language, which is Polish: the language replaced is the
    // one stored.
    {"ss", "(pl_PL, Polish, Latin, Poland)", "pl_PL"},
};

class MissingCatalogue : public TranslatorWithLanguage, public ::testing::WithParamInterface<MissingCase>
{
};

// The default language takes the place of one without a catalogue, in the
// settings too, so that the next save stores a language the program has.
TEST_P(MissingCatalogue, FallsBackToTheDefaultLanguage)
{
    // A default-constructed QLocale copies the current default, kept here to restore it.
    const QLocale system;
    if (GetParam().system)
        QLocale::setDefault(QLocale(GetParam().system));
    // The name ss is resolved while Polish is the default. The default goes back before the
    // translator is built, and the log still names pl_PL, so the locale is fixed when the name is
    // set.
    zeb::AppSettings::instance()->language()->setName(GetParam().stored);
    QLocale::setDefault(system);
    Translator translator(qApp);
    EXPECT_TRUE(translator.ok());
    EXPECT_EQ(logLines(), QStringList({"Loading translator (" + QString(GetParam().description) + ") failed",
                                       "Loading translator with default language (de_CH, German, Latin, Switzerland) "
                                       "succeeded",
                                       "Installing translator succeeded"}));
    EXPECT_EQ(QCoreApplication::translate("zeb", "Schweiz"), QString("Schweiz"));
    // Only this check proves a German catalogue, since the word above equals its key.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Suchen in:"));
    const zeb::settings::Language* language = zeb::AppSettings::instance()->language();
    EXPECT_EQ(language->name(), QString("de_ch"));
    EXPECT_EQ(language->replacedName(), QString(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(Table, MissingCatalogue, ::testing::ValuesIn(missingCases),
                         [](const auto& info) { return std::string(info.param.stored); });

TEST(Translator, DescribesALocaleWithItsNames)
{
    EXPECT_EQ(Translator::describeLocale(QLocale(QLocale::German, QLocale::Germany)),
              QString("(de_DE, German, Latin, Germany)"));
    // The script is given because Serbian is written in two; the code sr_RS does not show it.
    EXPECT_EQ(Translator::describeLocale(QLocale(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia)),
              QString("(sr_RS, Serbian, Cyrillic, Serbia)"));
}

} // namespace
