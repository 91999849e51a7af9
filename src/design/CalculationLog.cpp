#include "design/CalculationLog.h"

#include "paramformat/NullStream.h"

#include <QDebug>
#include <QFile>

#include <iostream>

namespace zeb::interface {

CalculationLog::CalculationLog(bool debug, const QString& debugFile, const char* name)
    : m_stream(&mrbase::debug::nullStream)
{
    if (!debug)
        return;
    m_stream = &std::cout;
    if (debugFile.isEmpty())
        return;
    qDebug().noquote() << "# Logging debug information for" << name << "to" << debugFile;
    m_file.open(QFile::encodeName(debugFile).toStdString(), std::ios::out | std::ios::trunc);
    if (m_file.is_open())
        m_stream = &m_file;
}

std::ostream& calcLine(std::ostream& log)
{
    return log << "{CalcFEM} ";
}

} // namespace zeb::interface
