#include "design/CSVReader.h"

#include <QDebug>
#include <QFile>

namespace zeb::interface {

bool CSVReader::read(const QString& fileName, QString& log)
{
    const int lines = countLines(fileName);
    if (lines < 0)
        return false;
    m_rows.reserve(m_rows.size() + static_cast<std::size_t>(lines));

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log += tr("Die Datei %1 konnte nicht gelesen werden: %2").arg(fileName, file.errorString());
        reportError(fileName, file.errorString());
        return false;
    }
    file.readLine();
    while (!file.atEnd()) {
        const QStringList fields = QString::fromLatin1(file.readLine()).split(QLatin1Char(';'));
        if (!isBlank(fields))
            m_rows.push_back(fields);
    }
    return !m_rows.empty();
}

// The number of lines, or -1 when the file cannot be opened.
int CSVReader::countLines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        reportError(fileName, file.errorString());
        return -1;
    }
    int lines = 0;
    while (!file.atEnd()) {
        file.readLine();
        ++lines;
    }
    return lines;
}

bool CSVReader::isBlank(const QStringList& fields)
{
    for (const QString& field : fields) {
        if (!field.isEmpty() && field != QLatin1String("\n") && field != QLatin1String("\r"))
            return false;
    }
    return true;
}

void CSVReader::reportError(const QString& fileName, const QString& reason)
{
    qDebug().nospace() << "CSVReader: Error reading " << fileName << ": " << reason;
}

} // namespace zeb::interface
