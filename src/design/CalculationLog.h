#ifndef QUARIX_DESIGN_CALCULATIONLOG_H
#define QUARIX_DESIGN_CALCULATIONLOG_H

#include <QString>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace zeb::interface {

// The log of one calculation: the discarding stream unless debugging; when
// debugging, the debug file (written anew) when it can be opened, else the
// standard output. The debug file is only ever made new or replaced when an
// earlier log made it: any other file of its name, and a link, stay as they
// are, and the log goes to the standard output. The file is opened once,
// without following a link, and what it is is decided on that handle, so
// that nothing put under its name meanwhile is written. The file is closed
// when the object goes. name says what is calculated ("Balcony", "Krag", ...)
// in the debug message that names the file.
class CalculationLog
{
public:
    CalculationLog(bool debug, const QString& debugFile, const char* name);

    std::ostream& stream() { return *m_stream; }
    // The side files that the earlier log this one replaced had made
    // (fem::SideFiles): the calculation may replace them.
    const std::vector<std::string>& replaceableSideFiles() const { return m_sideFiles; }

private:
    // Opens the debug file; why not, else empty.
    QString open(const QString& debugFile);

    std::ofstream m_file;
    std::ostream* m_stream;
    std::vector<std::string> m_sideFiles;
};

// Starts a line of the calculation log with its tag.
std::ostream& calcLine(std::ostream& log);

} // namespace zeb::interface

#endif
