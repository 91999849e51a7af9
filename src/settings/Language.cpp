/*
 * Turns a language name into a locale and back, and keeps the choice in a QSettings store. Text
 * passes through split into language and country, then localeFor picks one of the supported
 * locales; name() goes the other way from the locale. The text that was asked for is kept beside
 * the locale, because the two can differ.
 */
#include "settings/Language.h"

#include "settings/Identity.h"

#include <QSettings>

namespace zeb::settings {
namespace {

const QString group = QStringLiteral("LanguageSetting");
const QString key = QStringLiteral("language");

struct NameParts
{
    QString language;
    QString country;
};

NameParts split(const QString& text)
{
    NameParts parts;
    // An empty or one-letter text counts as German, which includes the name "C" of Qt's C locale.
    parts.language = text.size() < 2 ? QStringLiteral("de") : text.left(2).toLower();
    // Only the length is checked, not the separator: "de_CH" and "de-CH" both give "de" and "ch",
    // while "de" leaves the country empty.
    if (text.size() == 5)
        parts.country = text.right(2).toLower();
    return parts;
}

// Languages that select one locale whatever the country part says.
struct FixedLanguage
{
    const char* code;
    QLocale::Language language;
    QLocale::Country country;
};

constexpr FixedLanguage fixedLanguages[] = {
    {"en", QLocale::English, QLocale::UnitedStates}, {"fr", QLocale::French, QLocale::France},
    {"it", QLocale::Italian, QLocale::Italy},        {"pl", QLocale::Polish, QLocale::Poland},
    {"sk", QLocale::Slovak, QLocale::Slovakia},
};

// The order is fixed languages, Swiss German, the default-constructed QLocale for "ss", then the
// edition's default. So "en_gb" becomes US English, and "de_at" or "es" ends at the edition's
// default.
QLocale localeFor(const NameParts& parts)
{
    for (const FixedLanguage& fixed : fixedLanguages) {
        if (parts.language == QLatin1String(fixed.code))
            return QLocale(fixed.language, fixed.country);
    }
    if (parts.language == QLatin1String("de") && parts.country == QLatin1String("ch"))
        return QLocale(QLocale::German, QLocale::Switzerland);
    if (parts.language == QLatin1String("ss"))
        return QLocale();
    return app::defaultLocale();
}

QString lowerName(const QLocale& locale)
{
    const NameParts parts = split(locale.name());
    return parts.country.isEmpty() ? parts.language : parts.language + "_" + parts.country;
}

} // namespace

// name() reads m_locale, so m_locale must stay declared before m_chosenName.
Language::Language(QObject* parent)
    : QObject(parent)
    , m_locale(app::defaultLocale())
    , m_chosenName(name())
{
}

QLocale Language::locale() const { return m_locale; }

QString Language::name() const { return lowerName(m_locale); }

void Language::setName(const QString& text)
{
    m_locale = localeFor(split(text));
    m_chosenName = text;
    emit languageChanged();
}

QString Language::replacedName() const { return m_replacedName; }

void Language::replaceByDefault()
{
    // Must come before setName, which overwrites m_chosenName and emits the signal that
    // replacedName shares.
    m_replacedName = m_chosenName;
    setName(languageNameDefault());
}

void Language::load(QSettings& store)
{
    store.beginGroup(group);
    const QString stored = store.value(key, languageNameDefault()).toString();
    store.endGroup();
    // Calls setName, and so emits, only when the stored text differs from the current name.
    if (stored != name())
        setName(stored);
    m_chosenName = stored;
}

void Language::save(QSettings& store) const
{
    store.beginGroup(group);
    // Writes the name of the resolved locale, not the chosen text: after "en_gb" the store
    // receives "en_us".
    store.setValue(key, name());
    store.endGroup();
}

QString Language::languageNameDefault() const { return app::defaultLocale().name().toLower(); }

QString Language::languageNameSystem() const { return QLocale::system().name().toLower(); }

} // namespace zeb::settings
