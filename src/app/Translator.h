#ifndef QUARIX_APP_TRANSLATOR_H
#define QUARIX_APP_TRANSLATOR_H

#include <QLocale>
#include <QObject>
#include <QString>

class QCoreApplication;
class QTranslator;

namespace zeb::settings {
class Language;
}

namespace zeb::app {

// Loads the catalogue of the stored language from the resources and installs
// it into the application, once, when it is made; the catalogue stays in
// force until the translator is destroyed. A language without a catalogue
// gives way to the edition's default one. When that fails too, ok() is false
// and the log holds the reasons. Qt's own catalogue of the language, for the
// texts of its dialogs, is installed beside it where the resources hold one;
// without it those texts stay English, which is no failure.
class Translator : public QObject
{
    Q_OBJECT

public:
    explicit Translator(QCoreApplication* application, QObject* parent = nullptr);
    ~Translator() override;

    bool ok() const;
    // "System language [..]: (..); App language [..]: (..); App default [..]"
    QString diagnostics() const;
    // "(de_CH, German, Latin, Switzerland)"
    static QString describeLocale(const QLocale& locale);

private:
    bool load(settings::Language& language);
    bool loadDefault();
    bool loadFile(const QLocale& locale);
    bool install(QCoreApplication* application);
    void installQtCatalogue(QCoreApplication* application, const QLocale& locale);

    bool m_ok = false;
    QTranslator* m_catalogue;
    QTranslator* m_qtCatalogue;
};

} // namespace zeb::app

#endif
