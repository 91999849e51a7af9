/*
 * Checks how Language turns a written name into a locale, which name it reads back, and when it
 * emits languageChanged. Names pass through a locale table, except "ss", which takes the system's
 * locale. The store tests then show that load() and save() work with the name as read, not as
 * written.
 */
#include "settings/Language.h"

#include "TemporarySettingsStore.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <ostream>

using zeb::settings::Language;

namespace {

// A name given to setName and the one name() then returns. Unknown or too short names fall back to
// de_ch, and a region outside the table gives way to the language's own, as en_gb to en_us.
struct NameCase
{
    const char* written;
    const char* read;
};

void PrintTo(const NameCase& nameCase, std::ostream* out)
{
    *out << '"' << nameCase.written << "\" reads " << nameCase.read;
}

// Every written name goes through the locale table and reads back in the
// lower-case five-character form.
const NameCase nameCases[] = {
    {"de_ch", "de_ch"}, {"DE_CH", "de_ch"}, {"de_de", "de_ch"}, {"de", "de_ch"},    {"en_gb", "en_us"},
    {"en", "en_us"},    {"fr", "fr_fr"},    {"fr_ch", "fr_fr"}, {"it_ch", "it_it"}, {"pl", "pl_pl"},
    {"sk_sk", "sk_sk"}, {"xx", "de_ch"},    {"", "de_ch"},      {"e", "de_ch"},     {"en_us_x", "en_us"},
};

class LanguageName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(LanguageName, MapsToTheTableLocale)
{
    Language language;
    language.setName(GetParam().written);
    EXPECT_EQ(language.name(), QString(GetParam().read));
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageName, ::testing::ValuesIn(nameCases));

TEST(Language, StartsWithTheEditionDefault)
{
    Language language;
    EXPECT_EQ(language.name(), QString("de_ch"));
    EXPECT_EQ(language.languageNameDefault(), QString("de_ch"));
    EXPECT_EQ(language.locale(), QLocale(QLocale::German, QLocale::Switzerland));
}

// "ss" is the system's language, which the test pins through the default locale.
TEST(Language, SsSelectsTheSystemLocaleAndReadsAsItsName)
{
    // A default-constructed QLocale copies the current default, which is put back before the check
    // so that later tests do not run in French.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    Language language;
    language.setName("ss");
    const QString name = language.name();
    QLocale::setDefault(previous);
    // The table would have given fr_fr, so the system's locale bypasses it.
    EXPECT_EQ(name, QString("fr_ca"));
}

// The setter does not compare, so callers that want no needless signal have to do so, as load()
// does.
TEST(Language, SettingTheSameNameStillEmits)
{
    Language language;
    QSignalSpy spy(&language, &Language::languageChanged);
    language.setName("de_ch");
    language.setName("de_ch");
    EXPECT_EQ(spy.count(), 2);
}

class LanguageStore : public TemporarySettingsStore
{
};

// Only a stored name that reads differently from the current one goes
// through the setter and so emits.
TEST_F(LanguageStore, LoadEmitsOnlyForAnotherName)
{
    QSettings store;
    store.setValue("LanguageSetting/language", "de_ch");
    Language language;
    QSignalSpy spy(&language, &Language::languageChanged);
    language.load(store);
    EXPECT_EQ(spy.count(), 0);
    // Reads as en_us, which differs from de_ch, so this load emits.
    store.setValue("LanguageSetting/language", "en_gb");
    language.load(store);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(language.name(), QString("en_us"));
}

TEST_F(LanguageStore, SaveStoresTheReadNameNotTheWrittenOne)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Switzerland));
    Language language;
    language.setName("ss");
    QSettings store;
    language.save(store);
    QLocale::setDefault(previous);
    // The choice "ss" itself is not kept: the store holds the locale found at saving, and setName
    // would map this it_ch to it_it.
    EXPECT_EQ(store.value("LanguageSetting/language").toString(), QString("it_ch"));
}

} // namespace
