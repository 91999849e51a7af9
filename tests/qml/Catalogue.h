#ifndef QUARIX_TESTS_QML_CATALOGUE_H
#define QUARIX_TESTS_QML_CATALOGUE_H

#include "RichTextLines.h"
#include "app/Translator.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

namespace quarix::test {

// The program's catalogue of a language, installed as the program installs
// it: the language stored in the settings file and read from there, then a
// translator. Without one the tests see the program's own German texts. A
// page made while a catalogue is installed shows its texts, and a message it
// makes later as well. QML reaches it as the singleton Catalogue of the
// module QuarixTest.
class Catalogue : public QObject
{
    Q_OBJECT

public:
    static Catalogue* instance()
    {
        static auto* catalogue = new Catalogue();
        return catalogue;
    }

    // False when the program has no catalogue of the language.
    Q_INVOKABLE bool install(const QString& language)
    {
        remove();
        m_previous = zeb::AppSettings::instance()->language()->name();
        store(language);
        m_translator = std::make_unique<zeb::app::Translator>(QCoreApplication::instance());
        return m_translator->ok();
    }

    // Back to the language before, and to the program's own texts.
    Q_INVOKABLE void remove()
    {
        if (!m_translator)
            return;
        m_translator.reset();
        store(m_previous);
    }

    // The language a run of the tests is in (QUARIX_TEST_LANGUAGE, as the
    // settings store it: "fr_fr"); empty for the program's own German texts.
    // Installed before the first page is made, it is the language of every
    // object the run makes, those made once a run (the QML singletons)
    // among them.
    Q_INVOKABLE QString languageOfTheRun() const { return qEnvironmentVariable("QUARIX_TEST_LANGUAGE"); }

    // The lines of a rich text laid out at width pixels, as a message window
    // lays it out.
    Q_INVOKABLE QStringList lines(const QString& html, int width) const { return richTextLines(html, width); }

private:
    Catalogue() = default;

    static void store(const QString& language)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("LanguageSetting/language"), language);
        zeb::AppSettings::instance()->language()->load(settings);
    }

    std::unique_ptr<zeb::app::Translator> m_translator;
    QString m_previous;
};

} // namespace quarix::test

#endif
