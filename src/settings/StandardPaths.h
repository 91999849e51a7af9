#ifndef QUARIX_SETTINGS_STANDARDPATHS_H
#define QUARIX_SETTINGS_STANDARDPATHS_H

#include <QObject>
#include <QStandardPaths>
#include <QUrl>

namespace zeb::interface {

// The platform's standard folders for QML, with file URLs and existence tests.
// Folders never count as files.
class StandardPaths : public QObject
{
    Q_OBJECT

public:
    enum StandardLocation {
        DesktopLocation = QStandardPaths::DesktopLocation,
        DocumentsLocation = QStandardPaths::DocumentsLocation,
        FontsLocation = QStandardPaths::FontsLocation,
        ApplicationsLocation = QStandardPaths::ApplicationsLocation,
        MusicLocation = QStandardPaths::MusicLocation,
        MoviesLocation = QStandardPaths::MoviesLocation,
        PicturesLocation = QStandardPaths::PicturesLocation,
        TempLocation = QStandardPaths::TempLocation,
        HomeLocation = QStandardPaths::HomeLocation,
        DataLocation = 9,
        CacheLocation = QStandardPaths::CacheLocation,
        GenericDataLocation = QStandardPaths::GenericDataLocation,
        RuntimeLocation = QStandardPaths::RuntimeLocation,
        ConfigLocation = QStandardPaths::ConfigLocation,
        DownloadLocation = QStandardPaths::DownloadLocation,
        GenericCacheLocation = QStandardPaths::GenericCacheLocation,
        GenericConfigLocation = QStandardPaths::GenericConfigLocation,
        AppDataLocation = QStandardPaths::AppDataLocation,
        AppConfigLocation = QStandardPaths::AppConfigLocation,
        AppLocalDataLocation = 9
    };
    Q_ENUM(StandardLocation)

    // What the user is told of a failed write.
    enum WriteCause {
        OtherCause,
        // ENOSPC, EDQUOT
        DiskFull,
        // EACCES, EPERM
        NoPermission,
        // EISDIR, ENXIO: a folder, a pipe, a device or a socket where a
        // regular file should be (interface::WriteError).
        NotARegularFile,
        // EFBIG: the file would grow beyond the size the system lets a file
        // of this process have (ulimit -f) or the file system takes.
        FileTooLarge,
        // EROFS: the file system is mounted read-only (a write-protected
        // stick, a read-only share).
        ReadOnlyFileSystem,
        // ENAMETOOLONG: the file's name, or that of its temporary file with
        // ".part" added, or its whole path is longer than the system takes.
        NameTooLong,
        // EMFILE, ENFILE: the program, or the whole system, holds as many
        // open files as it may.
        TooManyOpenFiles,
        // ETXTBSY: the file is a program that is running.
        RunningProgram,
        // ENOTDIR: a part of the path that should be a folder is a file.
        PathThroughFile,
        // ELOOP: the symbolic links of the path lead round in a loop (or
        // through more links than the system follows).
        LinkLoop
    };
    Q_ENUM(WriteCause)

    explicit StandardPaths(QObject* parent = nullptr);

    static StandardPaths* instance();

    // Why nothing can be written to url, empty when it can: url must be a
    // local file, or a chain of symbolic links that ends at one, in an
    // existing folder, a regular file when it exists, the program must be
    // able to open it for writing there, which is tried without changing an
    // existing file (one made for the trial is removed), and to make a file
    // in that folder, as the replacement of an existing file does. The
    // system's error number of the problem goes to errorNumber unless it is
    // null (see interface::WriteError).
    static QString writeProblem(const QUrl& url, int* errorNumber = nullptr);
    // The file at the end of path's chain of symbolic links; path itself when
    // it is no link or leads to no file.
    static QString linkEnd(const QString& path);
    // Whether path is a symbolic link whose chain leads to no file (to a
    // missing one, or round in a loop).
    static bool isDanglingLink(const QString& path);
    // Makes the folder at path with the missing folders above it: 0 when it
    // is there, else the system's error number of the first that could not
    // be made (ENOTDIR where a file stands in the way, ELOOP where a link
    // leads round in a loop, ENOENT where one leads nowhere).
    static int makeFolder(const QString& path);

public slots:
    QStringList standardLocations(int standardLocation) const;
    // Empty, with a debug message, when the platform has no such folder.
    QString writableLocation(int standardLocation) const;
    QString displayName(int standardLocation) const;
    // The file inside the writable location; an empty URL when there is none.
    QUrl fileUrl(int standardLocation, const QString& fileName) const;
    QString localFile(const QUrl& url) const;
    // The file in the working directory, as the absolute URL a viewer needs.
    QUrl workingDirUrl(const QString& fileName) const;
    bool exists(int standardLocation) const;
    bool exists(int standardLocation, const QString& fileName) const;
    bool exists(const QString& path) const;
    // Makes the writable location (makeFolder): 0 when it is there, else the
    // system's error number; ENOENT when the platform has no such folder.
    int makeLocation(int standardLocation) const;
    // Whether the folder that holds, or would hold, the local file exists.
    bool folderExists(const QUrl& fileUrl) const;
    // Whether the local file is a symbolic link that leads to no file.
    bool leadsNowhere(const QUrl& fileUrl) const;
    // The WriteCause of the system's error number of a failed write.
    int writeCause(int errorNumber) const;
};

} // namespace zeb::interface

#endif
