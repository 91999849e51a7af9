#include "projectfile/FileReplacement.h"

#include "settings/RetryInterrupted.h"
#include "settings/StandardPaths.h"

#include <cerrno>
#include <cstddef>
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

// Fails with the system's last error.
bool failed(WriteError& error)
{
    const int number = errno;
    error = {number, qt_error_string(number)};
    return false;
}

// What stands under path where a regular file should; empty for a regular
// file or nothing.
QString otherKind(const QString& path, int& number)
{
    struct stat status {};
    if (stat(nativeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return QString();
    number = S_ISDIR(status.st_mode) ? EISDIR : ENXIO;
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(status.st_mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

// Refuses, before anything is written, to replace anything but a regular file.
bool isRegularOrNothing(const QString& path, WriteError& error)
{
    int number = 0;
    const QString kind = otherKind(path, number);
    if (kind.isEmpty())
        return true;
    error = {number, QStringLiteral("it is %1, not a regular file").arg(kind)};
    return false;
}

// Whether this process, with its effective ids, may write the existing file.
bool mayWrite(const QString& path)
{
    const QByteArray name = nativeName(path);
    return retryInterrupted([&] { return faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS); }) == 0;
}

// The permissions a file made new gets: those the user's file mode mask
// leaves of rw-rw-rw-. The mask is read where the system shows it: setting
// it to read it would, for a moment, leave every file that another thread
// makes open to all.
mode_t newFileMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    mode_t mask = 022;
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:"))
                mask = static_cast<mode_t>(line.mid(6).trimmed().toUInt(nullptr, 8));
        }
    }
    return 0666 & ~mask;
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

bool FileReplacement::open(WriteError& error)
{
    if (StandardPaths::isDanglingLink(m_requested)) {
        error = {ENOENT, QStringLiteral("it is a symbolic link that leads to no file")};
        return false;
    }
    if (!isRegularOrNothing(m_path, error))
        return false;
    if (QFile::exists(m_path) && !mayWrite(m_path))
        return failed(error);
    const QByteArray temporary = nativeName(m_temporary);
    if (retryInterrupted([&] { return unlink(temporary.constData()); }) != 0 && errno != ENOENT)
        return failed(error);
    const int handle = retryInterrupted([&] {
        return ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    });
    if (handle < 0)
        return failed(error);
    m_file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    return true;
}

QString FileReplacement::openFileName() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(m_file.handle());
}

// Appends a block larger than the pieces a writer writes: on a full disk
// the writer may have left room in the file's last block, where a single
// byte would still fit.
int FileReplacement::growthRefusal()
{
    static const char zeros[64 * 1024] = {};
    const int handle = m_file.handle();
    struct stat status {};
    if (fstat(handle, &status) != 0)
        return errno;
    off_t end = status.st_size;
    std::size_t left = sizeof zeros;
    while (left > 0) {
        const ssize_t written = retryInterrupted([&] { return pwrite(handle, zeros, left, end); });
        if (written < 0)
            return errno;
        if (written == 0)
            return 0;
        end += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

bool FileReplacement::commit(WriteError& error)
{
    if (!takeOver(error)) {
        discard();
        return false;
    }
    m_file.close();
    // Unlike QFile::rename, the system's rename takes the place of an
    // existing file in one step.
    const QByteArray temporary = nativeName(m_temporary);
    const QByteArray path = nativeName(m_path);
    if (retryInterrupted([&] { return std::rename(temporary.constData(), path.constData()); }) != 0) {
        failed(error);
        unlink(temporary.constData());
        return false;
    }
    return true;
}

// Gives the temporary file what the file it replaces had, group first, since
// a change of group may clear the permissions' set-id bits; then its bytes
// reach the disk before the name changes, so that a crash of the system
// cannot leave the new name on an empty file.
bool FileReplacement::takeOver(WriteError& error)
{
    const int handle = m_file.handle();
    struct stat old {};
    if (stat(nativeName(m_path).constData(), &old) != 0) {
        if (retryInterrupted([&] { return fchmod(handle, newFileMode()); }) != 0)
            return failed(error);
    } else {
        if (!isRegularOrNothing(m_path, error))
            return false;
        // Only a member of the group may give it; the file keeps the owner's
        // group otherwise.
        if (retryInterrupted([&] { return fchown(handle, static_cast<uid_t>(-1), old.st_gid); }) != 0
            && errno != EPERM)
            return failed(error);
        if (retryInterrupted([&] { return fchmod(handle, old.st_mode & 07777); }) != 0)
            return failed(error);
    }
    return retryInterrupted([&] { return fsync(handle); }) == 0 || failed(error);
}

void FileReplacement::discard()
{
    if (!m_file.isOpen())
        return;
    m_file.close();
    unlink(nativeName(m_temporary).constData());
}

} // namespace zeb::interface
