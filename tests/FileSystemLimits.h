#ifndef QUARIX_TESTS_FILESYSTEMLIMITS_H
#define QUARIX_TESTS_FILESYSTEMLIMITS_H

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QString>

#include <csignal>
#include <sys/resource.h>

namespace quarix::test {

// Whether a file can be made in folder; a file made for the trial is removed.
inline bool canCreateIn(const QString& folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral(".quarix-probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

// A folder in which this process cannot make a file: base/locked without
// write permission, or, for root, whom permissions do not stop, the kernel's
// /sys. Empty when neither holds.
inline QString unwritableFolder(const QString& base)
{
    const QString locked = QDir(base).filePath(QStringLiteral("locked"));
    QDir().mkpath(locked);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    for (const QString& folder : {locked, QStringLiteral("/sys")}) {
        if (!canCreateIn(folder))
            return folder;
    }
    return QString();
}

// While it lives, no file of this process grows beyond bytes, as on a full
// disk: a write beyond it fails (EFBIG) instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
        : m_previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int);
};

} // namespace quarix::test

#endif
