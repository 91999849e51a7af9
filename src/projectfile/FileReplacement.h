#ifndef QUARIX_PROJECTFILE_FILEREPLACEMENT_H
#define QUARIX_PROJECTFILE_FILEREPLACEMENT_H

#include <QFile>
#include <QString>

namespace zeb::interface {

// Puts new content in a file's place only once it is whole: the content is
// written to a temporary file beside the file, which then takes the file's
// place in one step. Until then the old file stays as it was, also when the
// write fails or the program is killed.
//   construct -> open -> write into file() -> commit; a replacement that
//   ends without a commit removes its temporary file.
// The temporary file is the file's name with ".part" added, always the same
// for one file. Whatever stands under that name (what a killed save left, or
// a link planted in a shared folder) is removed, never followed, and the
// temporary file is made new, so no write goes anywhere but into it.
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
    // file, when the user may not write the file, or when no file can be made
    // in its folder.
    bool open(QString& error);
    // The open temporary file: unbuffered, so a short write shows at once.
    QFile& file() { return m_file; }
    // A name that opens the temporary file itself, for a writer that opens
    // its file by name: it stays bound to the file made by open, whatever is
    // put under the temporary file's name.
    QString openFileName() const;
    // Puts the temporary file, with the old file's permissions, in the
    // file's place. False, with the cause in error, when that failed; the
    // temporary file is then removed.
    bool commit(QString& error);

private:
    // Removes the temporary file made by open; the old file stays.
    void discard();

    QString m_requested;
    QString m_path;
    QString m_temporary;
    QFile m_file;
};

} // namespace zeb::interface

#endif
