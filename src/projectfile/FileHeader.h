#ifndef QUARIX_PROJECTFILE_FILEHEADER_H
#define QUARIX_PROJECTFILE_FILEHEADER_H

#include <QDateTime>
#include <QUrl>
#include <QVersionNumber>

#include <istream>
#include <ostream>

namespace zeb::interface {

// The header record of one save or load: which file, which program and format
// version wrote it, and when. Built for a save it describes the running
// program; reading a file replaces the versions and the time by the file's.
struct FileHeader
{
    explicit FileHeader(QUrl fileURL);

    // Eleven comment lines (edition, maker, the file's path, the system and
    // the user), then the keys fileVersion, timestamp and version.
    void writeHeader(std::ostream& os) const;
    // Takes the three keys from a whole project text. A text without
    // fileVersion counts as 1.0.0, one without timestamp as saved at the
    // epoch. A malformed value throws std::runtime_error. True when the text
    // holds any of the three: it is a project text, not one read in the
    // other mode.
    bool readHeader(std::istream& text);
    // Three comment lines with the save time.
    void writeFooter(std::ostream& os) const;

    QUrl url;
    QVersionNumber appVersion;
    QVersionNumber fileVersion;
    // UTC
    QDateTime time;
};

} // namespace zeb::interface

#endif
