#include "projectfile/FileReplacement.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace zeb::interface {
namespace {

QString resolvedLink(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

// The bytes reach the disk before the name changes, so that a crash of the
// system cannot leave the new name on an empty file.
bool syncToDisk(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    if (fsync(file.handle()) != 0) {
        error = qt_error_string(errno);
        return false;
    }
    return true;
}

} // namespace

FileReplacement::FileReplacement(const QString& path)
    : m_path(resolvedLink(path))
    , m_temporary(m_path + QStringLiteral(".part"))
{
}

bool FileReplacement::commit(QString& error)
{
    if (QFileInfo::exists(m_path))
        QFile::setPermissions(m_temporary, QFile::permissions(m_path));
    if (!syncToDisk(m_temporary, error)) {
        discard();
        return false;
    }
    // Unlike QFile::rename, the system's rename takes the place of an
    // existing file in one step.
    if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_path).constData()) != 0) {
        error = qt_error_string(errno);
        discard();
        return false;
    }
    return true;
}

void FileReplacement::discard()
{
    QFile::remove(m_temporary);
}

} // namespace zeb::interface
