/*
 * Checks how MissingContent turns the unprinted rest of a block list into the names of its
 * sections. Each case gives a list of blocks and the index where printing stopped; the test builds
 * real blocks from it and compares the names in their order. A section is named once, and its
 * place is added only when it has one and an earlier block of the section was printed.
 */
#include "printing/MissingContent.h"

#include "printing/HtmlBlock.h"
#include "printing/ParagraphBlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zeb::printing;

namespace {

// A block of the section, from where it begins; a spacer for an empty section.
struct Subject
{
    const char* section;
    const char* from;
};

struct MissingCase
{
    const char* what;
    std::vector<Subject> blocks;
    // Index of the first block not printed; the blocks from here to the end are missing.
    std::size_t first;
    QStringList missing;
};

void PrintTo(const MissingCase& missingCase, std::ostream* out)
{
    *out << missingCase.what;
}

// Cut at index 1, Ergebnisse has lost only its second block and is named from Nr. 4, while
// Verlegeliste is missing from its first block on and is named without a place.
const std::vector<Subject> report = {{"Ergebnisse", "Nr. 1"}, {"Ergebnisse", "Nr. 4"}, {"", ""},
    {"Stückliste", ""}, {"", ""}, {"Verlegeliste", "Nr. 1"}, {"Verlegeliste", "Nr. 2"}, {"", ""}};

const MissingCase missingCases[] = {
    {"a section cut after its first block, and all after it", report, 1,
        {"Ergebnisse ab Nr.&nbsp;4", "Stückliste", "Verlegeliste"}},
    {"the sections after a whole one", report, 2, {"Stückliste", "Verlegeliste"}},
    {"a list cut at its second row", report, 6, {"Verlegeliste ab Nr.&nbsp;2"}},
    {"the last spacer", report, 7, {}},
    {"a section whose blocks name no place", {{"Stückliste", ""}, {"Stückliste", ""}}, 1, {"Stückliste"}},
    {"everything", report, 0, {"Ergebnisse", "Stückliste", "Verlegeliste"}},
};

class Missing : public testing::TestWithParam<MissingCase>
{
};

TEST_P(Missing, NamesEachSectionOnceWhereItWasCut)
{
    BlockList blocks;
    for (const Subject& subject : GetParam().blocks) {
        // An empty section stands for a spacer: a block without a subject, which adds no name.
        if (*subject.section == '\0') {
            blocks.push_back(std::make_shared<ParagraphBlock>());
            continue;
        }
        auto block = std::make_shared<HtmlBlock>("<p>x</p>");
        block->setSubject(QString::fromUtf8(subject.section), QString::fromUtf8(subject.from));
        blocks.push_back(block);
    }
    EXPECT_EQ(MissingContent().missing(blocks, GetParam().first), GetParam().missing);
}

INSTANTIATE_TEST_SUITE_P(MissingContent, Missing, testing::ValuesIn(missingCases));

} // namespace
