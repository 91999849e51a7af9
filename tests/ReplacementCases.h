#ifndef QUARIX_TESTS_REPLACEMENTCASES_H
#define QUARIX_TESTS_REPLACEMENTCASES_H

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "OrdinaryUser.h"
#include "settings/StandardPaths.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace quarix::test {

// What a folder holds before a save or print replaces its file "target", and
// what it holds afterwards. The files a case makes hold one of the texts
// below; the folder's description names each file by its text ("new" for any
// other bytes) and its permissions, and each link by where it points.
struct ReplacementCase
{
    const char* what;
    // Makes the files and links in the folder, as the user who then saves.
    void (*arrange)(const QString& folder);
    // The largest file the save or print may write; 0 for no limit.
    long fileSizeLimit;
    bool saved;
    // The print's result: its page count, -1 or -2.
    int printCode;
    // A part of what StandardPaths::writeProblem says against the target
    // after the save, from which the page gives its reason; empty when it
    // finds nothing.
    const char* problem;
    // A part of the error text of the failed save, and of the failed print's
    // failure; empty when they succeed.
    const char* saveError;
    const char* printFailure;
    QStringList afterwards;
    // What the page tells of the failed save and print
    // (StandardPaths::writeCause of their error numbers).
    int cause = zeb::interface::StandardPaths::OtherCause;
    // The case makes a device, which only a privileged user may.
    bool needsDevice = false;
};

inline void PrintTo(const ReplacementCase& replacement, std::ostream* out)
{
    *out << replacement.what;
}

namespace replacement {

inline const QByteArray oldText = "the old file\n";
inline const QByteArray otherText = "somebody else's file\n";
inline const QByteArray leftoverText = "the first half of a";

inline void makeFile(const QString& folder, const char* name, const QByteArray& text, int permissions)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    file.close();
    chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(permissions));
}

inline void makeLink(const QString& folder, const char* name, const char* target)
{
    symlink(target, QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(name))).constData());
}

inline QByteArray nativePath(const QString& folder, const char* name)
{
    return QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(name)));
}

inline void makeFolder(const QString& folder, const char* name)
{
    mkdir(nativePath(folder, name).constData(), 0755);
}

inline void makePipe(const QString& folder, const char* name)
{
    mkfifo(nativePath(folder, name).constData(), 0666);
}

// A socket that nothing listens on any more; its name stays.
inline void makeSocket(const QString& folder, const char* name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = nativePath(folder, name);
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int handle = socket(AF_UNIX, SOCK_STREAM, 0);
    bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(handle);
}

// A device like /dev/null of the folder's own; nothing where the user may
// not make devices.
inline void makeDevice(const QString& folder, const char* name)
{
    mknod(nativePath(folder, name).constData(), S_IFCHR | 0666, makedev(1, 3));
}

// What stands at path, when it is neither a link nor a regular file.
inline QString specialKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("socket");
    return QStringLiteral("device");
}

// One line per entry of the folder, by name. Only regular files are read:
// reading a pipe would wait for a writer.
inline QStringList describe(const QString& folder)
{
    QStringList lines;
    const auto entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
        | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QByteArray path = QFile::encodeName(entry.filePath());
        struct stat status {};
        lstat(path.constData(), &status);
        if (S_ISLNK(status.st_mode)) {
            char target[4096];
            const ssize_t length = readlink(path.constData(), target, sizeof target);
            lines << entry.fileName() + " -> " + QString::fromLocal8Bit(target, length > 0 ? int(length) : 0);
            continue;
        }
        if (!S_ISREG(status.st_mode)) {
            lines << entry.fileName() + ": " + specialKind(status.st_mode);
            continue;
        }
        QFile file(entry.filePath());
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const QString text = bytes == oldText ? "old" : bytes == otherText ? "other" : bytes == leftoverText
            ? "leftover" : "new";
        lines << QStringLiteral("%1: %2 %3").arg(entry.fileName(), text).arg(status.st_mode & 0777, 0, 8);
    }
    return lines;
}

} // namespace replacement

using Cause = zeb::interface::StandardPaths::WriteCause;

// The user protected the file, or its folder; the target is a link, a chain
// of links, a link to nothing; somebody planted a link under the name of the
// temporary file, or a killed save left a part of a file there, or a folder
// stands under that name; the file system takes no file beyond a size.
inline const ReplacementCase replacementCases[] = {
    {"write-protected file",
        [](const QString& folder) { replacement::makeFile(folder, "target", replacement::oldText, 0444); }, 0, false,
        -2, "/target' for writing: Permission denied", "Permission denied", "/target' for writing: Permission denied",
        {"target: old 444"}, Cause::NoPermission},
    {"write-protected folder",
        [](const QString& folder) {
            replacement::makeFile(folder, "target", replacement::oldText, 0644);
            chmod(QFile::encodeName(folder).constData(), 0555);
        },
        0, false, -2, "cannot make a file in the folder", "Permission denied", "cannot make a file in the folder",
        {"target: old 644"}, Cause::NoPermission},
    {"link",
        [](const QString& folder) {
            replacement::makeFile(folder, "end", replacement::oldText, 0600);
            replacement::makeLink(folder, "target", "end");
        },
        0, true, 1, "", "", "", {"end: new 600", "target -> end"}},
    {"chain of two links",
        [](const QString& folder) {
            replacement::makeFile(folder, "end", replacement::oldText, 0600);
            replacement::makeLink(folder, "middle", "end");
            replacement::makeLink(folder, "target", "middle");
        },
        0, true, 1, "", "", "", {"end: new 600", "middle -> end", "target -> middle"}},
    {"dangling link", [](const QString& folder) { replacement::makeLink(folder, "target", "missing"); }, 0, false, -2,
        "it is a symbolic link that leads to no file", "it is a symbolic link that leads to no file",
        "it is a symbolic link that leads to no file", {"target -> missing"}},
    {"planted link under the temporary name",
        [](const QString& folder) {
            replacement::makeFile(folder, "target", replacement::oldText, 0640);
            replacement::makeFile(folder, "other", replacement::otherText, 0644);
            replacement::makeLink(folder, "target.part", "other");
        },
        0, true, 1, "", "", "", {"other: other 644", "target: new 640"}},
    {"leftover temporary file",
        [](const QString& folder) {
            replacement::makeFile(folder, "target", replacement::oldText, 0644);
            replacement::makeFile(folder, "target.part", replacement::leftoverText, 0600);
        },
        0, true, 1, "", "", "", {"target: new 644"}},
    {"folder under the temporary name",
        [](const QString& folder) {
            replacement::makeFile(folder, "target", replacement::oldText, 0644);
            replacement::makeFolder(folder, "target.part");
        },
        0, false, -1, "", "Is a directory", "Is a directory", {"target: old 644", "target.part: folder"},
        Cause::NotARegularFile},
    {"file-size limit",
        [](const QString& folder) { replacement::makeFile(folder, "target", replacement::oldText, 0644); }, 2000,
        false, -1, "", "File too large", "/target' was not written completely", {"target: old 644"},
        Cause::FileTooLarge},
};

// Where a regular file should be, at the target's name or at the end of its
// link, stands a folder, a pipe, a socket or a device: nothing is written,
// and it stays as it was. The tests make a device only inside their own
// folder, never link to one outside it.
inline const ReplacementCase specialFileCases[] = {
    {"folder", [](const QString& folder) { replacement::makeFolder(folder, "target"); }, 0, false, -2,
        "it is no regular file", "it is a folder, not a regular file", "it is no regular file", {"target: folder"},
        Cause::NotARegularFile},
    {"folder at the end of a link",
        [](const QString& folder) {
            replacement::makeFolder(folder, "end");
            replacement::makeLink(folder, "target", "end");
        },
        0, false, -2, "it is no regular file", "it is a folder, not a regular file", "it is no regular file",
        {"end: folder", "target -> end"}, Cause::NotARegularFile},
    {"pipe", [](const QString& folder) { replacement::makePipe(folder, "target"); }, 0, false, -2,
        "it is no regular file", "it is a named pipe, not a regular file", "it is no regular file", {"target: pipe"},
        Cause::NotARegularFile},
    {"pipe at the end of a link",
        [](const QString& folder) {
            replacement::makePipe(folder, "end");
            replacement::makeLink(folder, "target", "end");
        },
        0, false, -2, "it is no regular file", "it is a named pipe, not a regular file", "it is no regular file",
        {"end: pipe", "target -> end"}, Cause::NotARegularFile},
    {"socket", [](const QString& folder) { replacement::makeSocket(folder, "target"); }, 0, false, -2,
        "it is no regular file", "it is a socket, not a regular file", "it is no regular file", {"target: socket"},
        Cause::NotARegularFile},
    {"device", [](const QString& folder) { replacement::makeDevice(folder, "target"); }, 0, false, -2,
        "it is no regular file", "it is a device, not a regular file", "it is no regular file", {"target: device"},
        Cause::NotARegularFile, true},
    {"device at the end of a link",
        [](const QString& folder) {
            replacement::makeDevice(folder, "end");
            replacement::makeLink(folder, "target", "end");
        },
        0, false, -2, "it is no regular file", "it is a device, not a regular file", "it is no regular file",
        {"end: device", "target -> end"}, Cause::NotARegularFile, true},
};

// "pipe_at_the_end_of_a_link_asOrdinaryUser" for the special-file case and
// whom it is run as.
inline std::string specialFileTestName(const testing::TestParamInfo<std::tuple<ReplacementCase, bool>>& info)
{
    std::string name = std::get<0>(info.param).what;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name + (std::get<1>(info.param) ? "_asOrdinaryUser" : "_asThisUser");
}

// Makes the case's special file in folder and writes there with write, as
// the test's own user or an ordinary one, into said; false, with nothing
// written, where this process may not make the device the case needs.
inline bool writeOverSpecialFile(const QString& folder, const ReplacementCase& replacement, bool asOrdinaryUser,
    const std::function<QStringList()>& write, QStringList& said)
{
    replacement.arrange(folder);
    if (replacement.needsDevice && replacement::describe(folder).isEmpty())
        return false;
    said = asOrdinaryUser ? runAsOrdinaryUser(folder, write) : write();
    return true;
}

} // namespace quarix::test

#endif
