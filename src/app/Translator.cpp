/*
 * Does all its work in the constructor: load() fills one catalogue, if need be a second time with
 * the default language, install() hands it to the application, and Qt's catalogue follows. Loading
 * and installing write their outcome to the log as they go, and m_ok joins both results for main,
 * which picks the main or the error window by it.
 */
#include "app/Translator.h"

#include "settings/AppSettings.h"
#include "settings/Identity.h"
#include "settings/Logger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

namespace zeb::app {
namespace {

QString outcome(bool success)
{
    return success ? QStringLiteral("succeeded") : QStringLiteral("failed");
}

} // namespace

Translator::Translator(QCoreApplication* application, QObject* parent)
    : QObject(parent)
    , m_catalogue(new QTranslator(this))
    , m_qtCatalogue(new QTranslator(this))
{
    settings::Language* language = AppSettings::instance()->language();
    const bool loaded = load(*language);
    // Installing runs even after a failed load and reports its own line.
    const bool installed = install(application);
    m_ok = loaded && installed;
    if (!m_ok)
        Logger::instance()->add(diagnostics());
    // The locale is asked for again, not kept from before load(), which may have replaced the
    // language by the default one.
    installQtCatalogue(application, language->locale());
}

// Deleting the catalogues takes them out of the application.
Translator::~Translator()
{
    // Both are also children of this object; deleting them here takes them off its list, so
    // QObject does not delete them again.
    delete m_qtCatalogue;
    delete m_catalogue;
}

bool Translator::ok() const
{
    return m_ok;
}

QString Translator::diagnostics() const
{
    const settings::Language* language = AppSettings::instance()->language();
    return QStringLiteral("System language [") + language->languageNameSystem() + QStringLiteral("]: ")
           + describeLocale(QLocale::system()) + QStringLiteral("; App language [") + language->name()
           + QStringLiteral("]: ") + describeLocale(language->locale()) + QStringLiteral("; App default [")
           + language->languageNameDefault() + QStringLiteral("]");
}

QString Translator::describeLocale(const QLocale& locale)
{
    return QStringLiteral("(") + locale.name() + QStringLiteral(", ") + QLocale::languageToString(locale.language())
           + QStringLiteral(", ") + QLocale::scriptToString(locale.script()) + QStringLiteral(", ")
           + QLocale::countryToString(locale.country()) + QStringLiteral(")");
}

// A language without a catalogue (one that another edition offers, or the
// system's) would stop every start: the edition's default language takes its
// place, and the main window says so. An empty catalogue would install
// nothing; the default language gets a second try as well.
bool Translator::load(settings::Language& language)
{
    const QLocale locale = language.locale();
    const bool loaded = loadFile(locale);
    Logger::instance()->add(QStringLiteral("Loading translator (") + describeLocale(locale) + QStringLiteral(") ")
                            + outcome(loaded));
    if (loaded && !m_catalogue->isEmpty())
        return true;
    // Only a missing catalogue replaces the language; an empty one leaves it as it is and just
    // loads the default texts.
    if (loaded)
        Logger::instance()->add(QStringLiteral("Translator empty"));
    else
        language.replaceByDefault();
    return loadDefault();
}

bool Translator::loadDefault()
{
    const QLocale fallback = defaultLocale();
    const bool fallbackLoaded = loadFile(fallback);
    Logger::instance()->add(QStringLiteral("Loading translator with default language ") + describeLocale(fallback)
                            + QStringLiteral(" ") + outcome(fallbackLoaded));
    if (m_catalogue->isEmpty())
        Logger::instance()->add(QStringLiteral("Translator with default language empty"));
    // True even for an empty catalogue: install() then fails on it, which makes m_ok false.
    return fallbackLoaded;
}

bool Translator::loadFile(const QLocale& locale)
{
    // Qt tries names from the most specific to the least: for de_CH de_de_CH.qm, then de_de.qm, at
    // last plain de.qm. The null suffix stands for ".qm".
    return m_catalogue->load(locale, QStringLiteral("de"), QStringLiteral("_"), translationsDirectory(), QString());
}

bool Translator::install(QCoreApplication* application)
{
    const bool installed = application->installTranslator(m_catalogue);
    Logger::instance()->add(QStringLiteral("Installing translator ") + outcome(installed));
    return installed;
}

void Translator::installQtCatalogue(QCoreApplication* application, const QLocale& locale)
{
    const bool loaded = m_qtCatalogue->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
        QStringLiteral(":/translations_qt"), QString());
    qDebug().noquote() << "Qt's catalogue for" << describeLocale(locale) << (loaded ? "found" : "not found");
    // The result stays out of m_ok. Qt asks the translator installed last first, so this one comes
    // before m_catalogue.
    if (loaded)
        application->installTranslator(m_qtCatalogue);
}

} // namespace zeb::app
