#ifndef QUARIX_TESTS_REPLACEMENTCASES_H
#define QUARIX_TESTS_REPLACEMENTCASES_H

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <ostream>

#include <sys/stat.h>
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

// One line per entry of the folder, by name.
inline QStringList describe(const QString& folder)
{
    QStringList lines;
    const auto entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
        | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QByteArray path = QFile::encodeName(entry.filePath());
        if (entry.isSymLink()) {
            char target[4096];
            const ssize_t length = readlink(path.constData(), target, sizeof target);
            lines << entry.fileName() + " -> " + QString::fromLocal8Bit(target, length > 0 ? int(length) : 0);
            continue;
        }
        QFile file(entry.filePath());
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const QString text = bytes == oldText ? "old" : bytes == otherText ? "other" : bytes == leftoverText
            ? "leftover" : "new";
        struct stat status {};
        lstat(path.constData(), &status);
        lines << QStringLiteral("%1: %2 %3").arg(entry.fileName(), text).arg(status.st_mode & 0777, 0, 8);
    }
    return lines;
}

} // namespace replacement

// The user protected the file, or its folder; the target is a link, a chain
// of links, a link to nothing; somebody planted a link under the name of the
// temporary file, or a killed save left a part of a file there; the file
// system takes no file beyond a size.
inline const ReplacementCase replacementCases[] = {
    {"write-protected file",
        [](const QString& folder) { replacement::makeFile(folder, "target", replacement::oldText, 0444); }, 0, false,
        -2, "/target' for writing: Permission denied", "Permission denied", "/target' for writing: Permission denied",
        {"target: old 444"}},
    {"write-protected folder",
        [](const QString& folder) {
            replacement::makeFile(folder, "target", replacement::oldText, 0644);
            chmod(QFile::encodeName(folder).constData(), 0555);
        },
        0, false, -2, "cannot make a file in the folder", "Permission denied", "cannot make a file in the folder",
        {"target: old 644"}},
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
    {"file-size limit",
        [](const QString& folder) { replacement::makeFile(folder, "target", replacement::oldText, 0644); }, 2000,
        false, -1, "", "File too large", "/target' was not written completely", {"target: old 644"}},
};

} // namespace quarix::test

#endif
