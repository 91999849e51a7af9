// The main of every GoogleTest program. Its tests read and write the
// settings, cache, data and runtime folders that the environment names;
// started without the test environment, which ctest gives each test, those
// would be the user's own, so the program then runs no test and fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

const char* const folderVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                                       "XDG_RUNTIME_DIR"};

// The first variable that names no folder inside the build tree; empty when
// all of them do.
std::string strayFolderVariable()
{
    const std::string buildTree = QUARIX_BUILD_TREE "/";
    for (const char* name : folderVariables) {
        const char* value = std::getenv(name);
        if (value == nullptr || std::string(value).rfind(buildTree, 0) != 0)
            return name;
    }
    return std::string();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as ctest does to find them, runs none.
    const std::string stray = ::testing::GTEST_FLAG(list_tests) ? std::string() : strayFolderVariable();
    if (!stray.empty()) {
        std::cerr << stray << " names no folder of the build tree " QUARIX_BUILD_TREE
                  << ": run the tests through ctest, which gives them folders of their own\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}
