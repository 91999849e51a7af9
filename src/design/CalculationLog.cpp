#include "design/CalculationLog.h"

#include "paramformat/NullStream.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace zeb::interface {
namespace {

// The first line of every log file, by which a later log knows the file as
// one it may replace.
const QByteArray firstLine = QByteArrayLiteral("# QUARIX calculation log\n");

// A path where nothing is, or a file that an earlier log wrote; never a link.
bool isNewOrAnEarlierLog(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return false;
    if (!info.exists())
        return true;
    QFile file(path);
    return info.isFile() && file.open(QIODevice::ReadOnly) && file.readLine(firstLine.size() + 1) == firstLine;
}

} // namespace

CalculationLog::CalculationLog(bool debug, const QString& debugFile, const char* name)
    : m_stream(&mrbase::debug::nullStream)
{
    if (!debug)
        return;
    m_stream = &std::cout;
    if (debugFile.isEmpty())
        return;
    if (!isNewOrAnEarlierLog(debugFile)) {
        qWarning().noquote() << "# Not logging to" << debugFile + ": it is no calculation log and stays as it is;"
                             << "the log of" << name << "goes to the standard output";
        return;
    }
    qDebug().noquote() << "# Logging debug information for" << name << "to" << debugFile;
    m_file.open(QFile::encodeName(debugFile).toStdString(), std::ios::out | std::ios::trunc);
    if (!m_file.is_open())
        return;
    m_file << firstLine.constData();
    m_stream = &m_file;
}

std::ostream& calcLine(std::ostream& log)
{
    return log << "{CalcFEM} ";
}

} // namespace zeb::interface
