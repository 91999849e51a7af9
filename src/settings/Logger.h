#ifndef QUARIX_SETTINGS_LOGGER_H
#define QUARIX_SETTINGS_LOGGER_H

#include <QObject>
#include <QStringList>

namespace zeb::app {

// In-memory log of start-up and service messages. Every line also goes to
// the debug output; nothing is written to a file.
class Logger : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString log READ getLog NOTIFY logChanged)

public:
    explicit Logger(QObject* parent = nullptr);

    // The process-wide log. It is never deleted, so it outlives every QML engine.
    static Logger* instance();

    QString join(const QString& separator) const;

public slots:
    void add(const QString& val);
    // Removes every line without a change signal: bound views keep the old
    // text until the next add.
    void clear();
    QString getLog() const;

signals:
    void logChanged();

private:
    QStringList m_lines;
};

} // namespace zeb::app

#endif
