#ifndef QUARIX_PROJECTFILE_FILEREPLACEMENT_H
#define QUARIX_PROJECTFILE_FILEREPLACEMENT_H

#include <QFile>
#include <QString>

namespace zeb::interface {

// Why writing a file failed: the system's error number, by which the page
// tells the cause (a full disk, a missing permission, ...), and a text that
// says what failed. A refusal of the program's own carries the number the
// system gives for its case: EISDIR for a folder and ENXIO for a pipe, a
// device or a socket where a regular file should be, ENOENT for a link that
// leads to no file.
struct WriteError
{
    int number = 0;
    QString text;
};

// Puts new content in a file's place only once it is whole: the content is
// written to a temporary file beside the file, which then takes the file's
// place in one step. Until then the old file stays as it was, also when the
// write fails or the program is killed.
//   construct -> open -> write into file() -> commit; a replacement that
//   ends without a commit removes its temporary file.
// Only a regular file is ever replaced: a folder, a pipe, a device or a
// socket under the name, or at the end of its links, is refused before
// anything is written.
// The temporary file is the file's name with ".part" added, always the same
// for one file. Whatever stands under that name (what a killed save left, or
// a link planted in a shared folder) is removed, never followed, and the
// temporary file is made new, readable by its owner alone while it is
// written, so no write goes anywhere but into it and nobody else reads it.
// A symbolic link, or a chain of them, keeps pointing where it did: the file
// at the chain's end is replaced.
class FileReplacement
{
public:
    explicit FileReplacement(const QString& path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // Removes a temporary file that was not committed.
    ~FileReplacement();

    // Makes the temporary file, open for writing. False, with the cause in
    // error and nothing written, when the file is a link that leads to no
    // file, when it is no regular file, when the user may not write the file,
    // or when no file can be made in its folder.
    bool open(WriteError& error);
    // The open temporary file: unbuffered, so a short write shows at once.
    QFile& file() { return m_file; }
    // A name that opens the temporary file itself, for a writer that opens
    // its file by name: it stays bound to the file made by open, whatever is
    // put under the temporary file's name.
    QString openFileName() const;
    // Why a writer that writes into the temporary file by name (see
    // openFileName) left it short without saying why: the system's error
    // number for growing the file further, which a write beyond the file-size
    // limit (EFBIG), on a full disk (ENOSPC) or beyond a quota (EDQUOT)
    // keeps getting; 0 when the file still grows.
    int growthRefusal();
    // Puts the temporary file in the file's place, with the old file's
    // permissions and, where its owner may give it, the old file's group; a
    // new file gets the permissions the user's file mode mask leaves. False,
    // with the cause in error, when that failed; the temporary file is then
    // removed.
    bool commit(WriteError& error);

private:
    // Removes the temporary file made by open; the old file stays.
    void discard();
    bool takeOver(WriteError& error);

    QString m_requested;
    QString m_path;
    QString m_temporary;
    QFile m_file;
};

} // namespace zeb::interface

#endif
