#ifndef QUARIX_DESIGN_CSVREADER_H
#define QUARIX_DESIGN_CSVREADER_H

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace zeb::interface {

// Reads a text table whose fields are separated by semicolons into rows of
// texts. It knows no columns: the first line is a header and never a row,
// lines whose fields are all empty are dropped, nothing is unquoted.
//
// Every byte is one Latin-1 character, so a UTF-8 umlaut arrives as two. The
// last field of a line keeps the "\n" that ends it; only a last line without
// a line break has none.
//
// Life cycle: create, read one or more files, take the rows. The reader only
// appends to the rows, it never clears them.
class CSVReader : public QObject
{
    Q_OBJECT

public:
    // True when the rows are not empty after reading. A file that cannot be
    // opened gives false and the debug line "CSVReader: Error reading
    // "<file>": "<reason>""; when it fails only on the second opening, the
    // message "Die Datei <file> konnte nicht gelesen werden: <reason>" is
    // appended to log as well. Log is never cleared.
    bool read(const QString& fileName, QString& log);

    const std::vector<QStringList>& rows() const { return m_rows; }

private:
    static int countLines(const QString& fileName);
    static bool isBlank(const QStringList& fields);
    static void reportError(const QString& fileName, const QString& reason);

    std::vector<QStringList> m_rows;
};

} // namespace zeb::interface

#endif
