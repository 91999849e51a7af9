#include "design/CalculationLog.h"

#include "analysis/SideFiles.h"
#include "paramformat/NullStream.h"

#include <QDebug>
#include <QFile>

#include <cerrno>
#include <iostream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeb::interface {
namespace {

// The first line of every log file, by which a later log knows the file as
// one it may replace.
const QByteArray firstLine = QByteArrayLiteral("# QUARIX calculation log\n");

// The whole text of the regular file open as handle; false for anything
// else, which is not read.
bool readRegular(int handle, QByteArray& text)
{
    struct stat status {};
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return false;
    text = file.readAll();
    return file.error() == QFileDevice::NoError;
}

const QString refused = QStringLiteral("it is no calculation log and stays as it is");

// A handle on the log file at path: a file made new, or one that an earlier
// log wrote, whose text then goes to earlier before it is emptied; -1 for
// anything else, a link included, which is left as it is, with the reason.
int openLogFile(const QString& path, QByteArray& earlier, QString& reason)
{
    const QByteArray name = QFile::encodeName(path);
    int handle = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (handle >= 0)
        return handle;
    if (errno != EEXIST) {
        reason = QStringLiteral("it cannot be made: ") + qt_error_string(errno);
        return -1;
    }
    reason = refused;
    handle = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return -1;
    if (readRegular(handle, earlier) && earlier.startsWith(firstLine) && ftruncate(handle, 0) == 0)
        return handle;
    close(handle);
    return -1;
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
    const QString reason = open(debugFile);
    if (!reason.isEmpty()) {
        qWarning().noquote() << "# Not logging to" << debugFile + ": " + reason + ";"
                             << "the log of" << name << "goes to the standard output";
        return;
    }
    qDebug().noquote() << "# Logging debug information for" << name << "to" << debugFile;
    m_file << firstLine.constData();
    m_stream = &m_file;
}

// The stream writes into the file that was checked, through the handle's own
// name in /proc, whatever is put under the file's name meanwhile.
QString CalculationLog::open(const QString& debugFile)
{
    QByteArray earlier;
    QString reason;
    const int handle = openLogFile(debugFile, earlier, reason);
    if (handle < 0)
        return reason;
    m_file.open("/proc/self/fd/" + std::to_string(handle), std::ios::out | std::ios::trunc);
    close(handle);
    if (!m_file.is_open())
        return QStringLiteral("it cannot be written");
    std::istringstream earlierText(earlier.toStdString());
    m_sideFiles = fem::SideFiles::namedIn(earlierText);
    return QString();
}

std::ostream& calcLine(std::ostream& log)
{
    return log << "{CalcFEM} ";
}

} // namespace zeb::interface
