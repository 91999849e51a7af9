#ifndef QUARIX_TESTS_PROJECTTREES_H
#define QUARIX_TESTS_PROJECTTREES_H

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace quarix::test {

// The build tree and the source tree of a test program, found when it runs in
// the CMakeCache.txt of the build tree that holds it. No test program carries
// the folder of its checkout, so its objects are the same in every checkout
// and the compiler cache shares them.
//
// The value of the INTERNAL entry name of that CMakeCache.txt, the nearest
// one above the running program; empty when there is none.
inline std::string buildCacheEntry(const std::string& name)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error)
        return std::string();
    for (;; folder = folder.parent_path()) {
        std::ifstream cache(folder / "CMakeCache.txt");
        if (cache) {
            const std::string key = name + ":INTERNAL=";
            for (std::string line; std::getline(cache, line);) {
                if (line.rfind(key, 0) == 0)
                    return line.substr(key.size());
            }
            return std::string();
        }
        if (folder == folder.parent_path())
            return std::string();
    }
}

// The build tree as CMake names it; empty outside a build tree.
inline std::string buildTree()
{
    return buildCacheEntry("CMAKE_CACHEFILE_DIR");
}

// The top folder of the sources.
inline std::string sourceTree()
{
    return buildCacheEntry("CMAKE_HOME_DIRECTORY");
}

} // namespace quarix::test

#endif
