/*
 * Reads a semicolon table in two passes, each opening the file anew: the first counts lines to
 * size the row storage, the second skips the header, splits each line and appends it unless it is
 * blank. Rows accumulate over successive reads.
 */
#include "design/CSVReader.h"

#include <QDebug>
#include <QFile>

namespace zeb::interface {

bool CSVReader::read(const QString& fileName, QString& log)
{
    const int lines = countLines(fileName);
    if (lines < 0)
        return false;
    // The count includes the header and blank lines, so 5 lines reserve room for 5 more rows
    // though at most 4 follow.
    m_rows.reserve(m_rows.size() + static_cast<std::size_t>(lines));

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log += tr("Die Datei %1 konnte nicht gelesen werden: %2").arg(fileName, file.errorString());
        reportError(fileName, file.errorString());
        return false;
    }
    file.readLine();
    while (!file.atEnd()) {
        // Every byte, NUL included: the conversion of a whole byte array
        // would stop at the first NUL.
        const QByteArray line = file.readLine();
        const QStringList fields = QString::fromLatin1(line.constData(), line.size()).split(QLatin1Char(';'));
        if (!isBlank(fields))
            m_rows.push_back(fields);
    }
    // Rows from earlier reads count too: a file with only a header still gives true after a
    // successful one.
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

// The line end stays in the last field, so ";;\n" splits into "", "" and "\n" and is blank; a
// single space is content.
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
