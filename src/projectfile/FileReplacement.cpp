#include "projectfile/FileReplacement.h"

#include "app/settings/StandardPaths.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeb::interface {
namespace {

QByteArray nativeName(const QString& path)
{
    return QFile::encodeName(path);
}

// The error text of the system's last failed call.
QString lastError()
{
    return qt_error_string(errno);
}

// Whether this process, with its effective ids, may write the existing file.
bool mayWrite(const QString& path)
{
    return faccessat(AT_FDCWD, nativeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

} // namespace

FileReplacement::FileReplacement(const QString& path)
    : m_requested(path)
    , m_path(StandardPaths::linkEnd(path))
    , m_temporary(m_path + QStringLiteral(".part"))
{
}

FileReplacement::~FileReplacement()
{
    discard();
}

bool FileReplacement::open(QString& error)
{
    if (StandardPaths::isDanglingLink(m_requested)) {
        error = QStringLiteral("it is a symbolic link that leads to no file");
        return false;
    }
    if (QFileInfo::exists(m_path) && !mayWrite(m_path)) {
        error = lastError();
        return false;
    }
    if (unlink(nativeName(m_temporary).constData()) != 0 && errno != ENOENT) {
        error = lastError();
        return false;
    }
    const int handle = ::open(nativeName(m_temporary).constData(),
        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (handle < 0) {
        error = lastError();
        return false;
    }
    m_file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    return true;
}

QString FileReplacement::openFileName() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(m_file.handle());
}

bool FileReplacement::commit(QString& error)
{
    struct stat old {};
    if (stat(nativeName(m_path).constData(), &old) == 0 && fchmod(m_file.handle(), old.st_mode & 07777) != 0) {
        error = lastError();
        discard();
        return false;
    }
    // The bytes reach the disk before the name changes, so that a crash of
    // the system cannot leave the new name on an empty file.
    if (fsync(m_file.handle()) != 0) {
        error = lastError();
        discard();
        return false;
    }
    m_file.close();
    // Unlike QFile::rename, the system's rename takes the place of an
    // existing file in one step.
    if (std::rename(nativeName(m_temporary).constData(), nativeName(m_path).constData()) != 0) {
        error = lastError();
        unlink(nativeName(m_temporary).constData());
        return false;
    }
    return true;
}

void FileReplacement::discard()
{
    if (!m_file.isOpen())
        return;
    m_file.close();
    unlink(nativeName(m_temporary).constData());
}

} // namespace zeb::interface
