// The side files of a debugged analysis take the place of no file that the
// calculation did not make before, and follow no link.

#include "analysis/SideFiles.h"
#include "analysis/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zeb::fem {
namespace {

using test::TemporaryFolder;

std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct SideFileCase
{
    const char* name;
    // What stands under the side file's name "run.vtu" in folder before.
    void (*arrange)(const std::filesystem::path& folder);
    // Whether the log being replaced named "run.vtu" as its side file.
    bool named;
    bool written;
    // What "run.vtu" and "thesis.txt" hold afterwards.
    std::string vtu;
    std::string thesis;
};

void PrintTo(const SideFileCase& item, std::ostream* out) { *out << item.name; }

void userFile(const std::filesystem::path& folder) { std::ofstream(folder / "run.vtu") << "the user's drawing\n"; }

void thesisAndLink(const std::filesystem::path& folder)
{
    std::ofstream(folder / "thesis.txt") << "thesis\n";
    std::filesystem::create_symlink("thesis.txt", folder / "run.vtu");
}

const SideFileCase sideFileCases[] = {
    {"Nothing", [](const std::filesystem::path&) {}, false, true, "side file\n", ""},
    {"UsersFile", userFile, false, false, "the user's drawing\n", ""},
    {"EarlierSideFile", userFile, true, true, "side file\n", ""},
    {"LinkToAFileOfTheUsers", thesisAndLink, false, false, "thesis\n", "thesis\n"},
    {"NamedLinkToAFileOfTheUsers", thesisAndLink, true, false, "thesis\n", "thesis\n"},
};

class SideFileOver : public testing::TestWithParam<SideFileCase>
{
};

TEST_P(SideFileOver, IsWrittenOnlyWhereNothingOrAnEarlierSideFileWas)
{
    const TemporaryFolder folder;
    const std::string name = (folder.path() / "run.vtu").string();
    GetParam().arrange(folder.path());
    const SideFiles files((folder.path() / "run").string(),
        GetParam().named ? std::vector<std::string>{name} : std::vector<std::string>{});

    std::ostringstream log;
    {
        std::ofstream file = files.open(name, log);
        EXPECT_EQ(file.is_open(), GetParam().written);
        file << "side file\n";
    }

    const std::string made = "{VUVAVU::analyse} # [D] Side file: " + name + "\n";
    const std::string kept = "{VUVAVU::analyse} # [D] Kept " + name + ": no side file of the log this one replaces\n";
    EXPECT_EQ(log.str(), GetParam().written ? made : kept);
    EXPECT_EQ(contents(name), GetParam().vtu);
    if (!GetParam().thesis.empty()) {
        EXPECT_EQ(contents(folder.path() / "thesis.txt"), GetParam().thesis);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SideFileOver, testing::ValuesIn(sideFileCases),
    [](const auto& info) { return std::string(info.param.name); });

// A later calculation reads the side files back from the log of this one.
TEST(SideFiles, TheLogNamesTheFilesMade)
{
    const TemporaryFolder folder;
    const SideFiles files((folder.path() / "run").string(), {});
    std::ostringstream log;
    log << "{CalcFEM} # Analyse load case\n";
    for (const char* suffix : {".react.0.dat", ".vtu"})
        files.open((folder.path() / "run").string() + suffix, log);
    std::istringstream written(log.str());
    EXPECT_EQ(SideFiles::namedIn(written),
        (std::vector<std::string>{(folder.path() / "run.react.0.dat").string(), (folder.path() / "run.vtu").string()}));
}

} // namespace
} // namespace zeb::fem
