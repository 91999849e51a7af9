#ifndef QUARIX_PROJECTFILE_FILEREPLACEMENT_H
#define QUARIX_PROJECTFILE_FILEREPLACEMENT_H

#include <QString>

namespace zeb::interface {

// Puts new content in a file's place only once it is whole: the content is
// written to a temporary file beside the file, which then takes the file's
// place in one step. Until then the old file stays as it was, also when the
// write fails or the program is killed. The temporary file is the file's
// name with ".part" added, always the same for one file, so one that a
// killed save left behind is overwritten by the next save of that file.
// A symbolic link keeps pointing to the file it names, which is replaced.
class FileReplacement
{
public:
    explicit FileReplacement(const QString& path);

    // Where the new content goes.
    const QString& temporaryPath() const { return m_temporary; }
    // Puts the temporary file, with the old file's permissions, in the
    // file's place. False, with the cause in error, when that failed; the
    // temporary file is then removed.
    bool commit(QString& error);
    // Removes the temporary file; the old file stays.
    void discard();

private:
    QString m_path;
    QString m_temporary;
};

} // namespace zeb::interface

#endif
