// The main of every GoogleTest program: it runs no test with folders outside
// the build tree (BuildTreeFolders.h).
#include "BuildTreeFolders.h"
#include "ProjectTrees.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as ctest does to find them, runs none.
    const std::string buildTree = quarix::test::buildTree();
    const std::string stray
        = ::testing::GTEST_FLAG(list_tests) ? std::string() : quarix::test::strayFolderVariable(buildTree);
    if (!stray.empty()) {
        std::cerr << quarix::test::strayFolderMessage(stray, buildTree);
        return 1;
    }
    return RUN_ALL_TESTS();
}
