#ifndef QUARIX_TESTS_BUILDTREEFOLDERS_H
#define QUARIX_TESTS_BUILDTREEFOLDERS_H

#include <cstdlib>
#include <string>

namespace quarix::test {

// The tests read and write the settings, cache, data and runtime folders and
// the home that the environment names. Started without the test environment
// that ctest gives each test, those would be the user's own: a test program
// then runs no test and fails.
//
// The first of those variables that names no folder inside buildTree; empty
// when all of them do. Without a build tree every folder is stray.
inline std::string strayFolderVariable(const std::string& buildTree)
{
    const char* const folderVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                                           "XDG_RUNTIME_DIR"};
    for (const char* name : folderVariables) {
        const char* value = std::getenv(name);
        if (value == nullptr || buildTree.empty() || std::string(value).rfind(buildTree + "/", 0) != 0)
            return name;
    }
    return std::string();
}

// Why a test program refuses to run with the folder variable stray.
inline std::string strayFolderMessage(const std::string& stray, const std::string& buildTree)
{
    return stray + " names no folder of the build tree " + buildTree
           + ": run the tests through ctest, which gives them folders of their own\n";
}

} // namespace quarix::test

#endif
