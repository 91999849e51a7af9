#ifndef QUARIX_SETTINGS_LANGUAGE_H
#define QUARIX_SETTINGS_LANGUAGE_H

#include <QLocale>
#include <QObject>

class QSettings;

namespace zeb::settings {

// The interface language. It is stored as a lower-case name such as "de_ch";
// a change takes effect at the next start, when the translator reads it.
class Language : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY languageChanged)
    // The language this run was to show and has no catalogue for, named as
    // it was stored or set ("ss" for the system's); empty when it shows the
    // language it was to.
    Q_PROPERTY(QString replacedName READ replacedName NOTIFY languageChanged)

public:
    explicit Language(QObject* parent = nullptr);

    QLocale locale() const;
    // "de_CH" reads "de_ch"; a name of other length than five keeps only its
    // first two letters, and one shorter than two reads "de".
    QString name() const;
    // Picks the locale from the language and country part of text and always
    // emits, even when the locale stays the same.
    void setName(const QString& text);
    QString replacedName() const;
    // The current language has no catalogue: the edition's default takes its
    // place, also in the store at the next save, and replacedName keeps it.
    void replaceByDefault();

    void load(QSettings& store);
    void save(QSettings& store) const;

public slots:
    QString languageNameDefault() const;
    QString languageNameSystem() const;

signals:
    void languageChanged();

private:
    QLocale m_locale;
    // The text that chose the locale.
    QString m_chosenName;
    QString m_replacedName;
};

} // namespace zeb::settings

#endif
