#include "analysis/SideFiles.h"

#include "analysis/AnalysisLog.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeb::fem {
namespace {

const std::string sideFileMark = "# [D] Side file: ";

// A handle on the regular file at name, opened for writing without following
// a link; -1 for anything else.
int openRegular(const std::string& name)
{
    const int handle = ::open(name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (handle >= 0 && fstat(handle, &status) == 0 && S_ISREG(status.st_mode) && ftruncate(handle, 0) == 0)
        return handle;
    if (handle >= 0)
        close(handle);
    return -1;
}

} // namespace

SideFiles::SideFiles(std::string debugFile, std::vector<std::string> replaceable)
    : m_debugFile(std::move(debugFile))
    , m_replaceable(std::move(replaceable))
{
}

// The decision is made on the handle: whatever is put under the name
// meanwhile, the stream writes into the file that was checked.
std::ofstream SideFiles::open(const std::string& name, std::ostream& log) const
{
    int handle = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (handle < 0 && errno == EEXIST) {
        if (isReplaceable(name))
            handle = openRegular(name);
        if (handle < 0) {
            logLine(log) << "# [D] Kept " << name << ": no side file of the log this one replaces" << std::endl;
            return {};
        }
    }
    std::ofstream file;
    if (handle >= 0) {
        file.open("/proc/self/fd/" + std::to_string(handle), std::ios::out | std::ios::trunc);
        close(handle);
    }
    if (!file.is_open()) {
        logLine(log) << "[E] Cannot open " << name << std::endl;
        return file;
    }
    logLine(log) << sideFileMark << name << std::endl;
    return file;
}

std::vector<std::string> SideFiles::namedIn(std::istream& log)
{
    std::vector<std::string> names;
    std::string line;
    while (std::getline(log, line)) {
        const std::size_t mark = line.find(sideFileMark);
        if (mark != std::string::npos)
            names.push_back(line.substr(mark + sideFileMark.size()));
    }
    return names;
}

bool SideFiles::isReplaceable(const std::string& name) const
{
    return std::find(m_replaceable.begin(), m_replaceable.end(), name) != m_replaceable.end();
}

} // namespace zeb::fem
