#ifndef QUARIX_ANALYSIS_SIDEFILES_H
#define QUARIX_ANALYSIS_SIDEFILES_H

#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace zeb::fem {

// The files that a debugged analysis writes beside its calculation log, all
// named from the prefix debugFile (DebugOutputs.h), never in place of a file
// of the user's: a side file is made new, or replaces a regular file of its
// name only where the log that this calculation's log replaced named it as
// one of its side files (replaceable). Any other file of the name stays as it
// is, and the log says so in a line "# [D] Kept <name>: ...". Every side file
// made is named in the log by a line "# [D] Side file: <name>", by which the
// next calculation knows it as one it may replace. A link at the name is
// never followed.
class SideFiles
{
public:
    SideFiles(std::string debugFile, std::vector<std::string> replaceable);

    const std::string& debugFile() const { return m_debugFile; }

    // The side file name, open for writing; a closed stream when it stays as
    // it is or cannot be opened ("[E] Cannot open <name>"), either with its
    // line in the log.
    std::ofstream open(const std::string& name, std::ostream& log) const;

    // The side files that a log names, in its order.
    static std::vector<std::string> namedIn(std::istream& log);

private:
    bool isReplaceable(const std::string& name) const;

    std::string m_debugFile;
    std::vector<std::string> m_replaceable;
};

} // namespace zeb::fem

#endif
