/*
 * Collects messages as a list of lines, repeats them on Qt's debug output and hands them out as
 * one joined text.
 */
#include "settings/Logger.h"

#include <QDebug>

namespace zeb::app {

Logger::Logger(QObject* parent)
    : QObject(parent)
{
}

Logger* Logger::instance()
{
    static Logger* const logger = new Logger();
    return logger;
}

QString Logger::join(const QString& separator) const
{
    return m_lines.join(separator);
}

void Logger::add(const QString& val)
{
    // Appended before the signal, so a slot that calls getLog already sees the new line.
    m_lines.append(val);
    qDebug() << val;
    emit logChanged();
}

void Logger::clear()
{
    m_lines.clear();
}

QString Logger::getLog() const
{
    return join(QStringLiteral("\n"));
}

} // namespace zeb::app
