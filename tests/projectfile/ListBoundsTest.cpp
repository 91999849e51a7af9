#include "CerrCapture.h"
#include "cases/CasePage.h"
#include "design/ConnectorResultsContainer.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/GeometryFixtures.h"
#include "model/SupportReactions.h"
#include "sections/ReadFailureRecord.h"
#include "sections/SectionStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace zeb::interface;

namespace {

// One list key of a section: the element it is filled with, how many
// elements an inner list takes at most, and how many it holds in a file
// that fits.
struct ListKey
{
    std::string key;
    std::string element;
    std::size_t innerBound;
    std::size_t normal;
};

// The list keys of one reader, how many inner lists each takes at most, and
// how the reader reads a text into the object of a page.
struct ListSection
{
    std::vector<ListKey> keys;
    std::size_t outerBound;
    // The lists of one boundary agree in their length, so the inner lists
    // of the other keys follow the one tried.
    bool sameShape;
    // The section's lines beside the lists, given the number of inner lists.
    std::function<std::string(std::size_t outer)> otherLines;
    std::function<bool(const std::string&)> read;
};

std::string innerList(std::size_t count, const std::string& element)
{
    std::string text = "{ ";
    for (std::size_t i = 0; i < count; ++i)
        text += element + ' ';
    return text + '}';
}

std::string value(std::size_t outer, std::size_t first, std::size_t rest, const std::string& element)
{
    std::string text = "{ ";
    for (std::size_t i = 0; i < outer; ++i)
        text += innerList(i == 0 ? first : rest, element) + ' ';
    return text + '}';
}

// The section with outer inner lists in the key tried, the first of them
// of first elements; the other keys as large as they may be up to that.
std::string sectionText(const ListSection& section, const std::string& tried, std::size_t outer, std::size_t first)
{
    const std::size_t othersOuter = std::min(outer, section.outerBound);
    std::string text = section.otherLines(othersOuter);
    for (const ListKey& key : section.keys) {
        if (key.key == tried) {
            text += keyLine(key.key, value(outer, first, key.normal, key.element));
            continue;
        }
        const std::size_t othersFirst = section.sameShape ? std::min(first, key.innerBound) : key.normal;
        text += keyLine(key.key, value(othersOuter, othersFirst, key.normal, key.element));
    }
    return text;
}

// Replaces the line of key in a written section by line.
std::string withLine(std::string text, const std::string& key, const std::string& line)
{
    const std::size_t at = text.find('\n' + key + ' ') + 1;
    const std::size_t end = text.find('\n', at);
    return text.replace(at, end - at + 1, line);
}

std::string withValue(const std::string& text, const std::string& key, const std::string& newValue)
{
    return withLine(text, key, keyLine(key, newValue));
}

// A computed case's section of that many records, without its lists.
template <typename Case>
std::string caseLines(std::size_t records)
{
    CasePage<Case> page;
    std::ostringstream written;
    page.data.writeSection(written);
    std::string text = written.str();
    for (const char* key : {"connectorCount", "connectorData", "connectorNames", "connectorStatus"})
        text = withLine(text, key, "");
    text = withValue(text, "computed", "1");
    return withValue(text, "numConnectors", std::to_string(records));
}

template <typename Case>
bool readCase(const std::string& text)
{
    CasePage<Case> page;
    std::istringstream stream(text);
    return page.data.readSection(stream, currentVersion, true);
}

template <typename Container>
std::function<bool(const std::string&)> readIntoPage(int boundaries)
{
    return [boundaries](const std::string& text) {
        Container container;
        container.setNumBoundaries(boundaries);
        return readFrom(container, text);
    };
}

std::string noLines(std::size_t)
{
    return {};
}

// The page's containers of one boundary, the bracket and line-load cases.
// The longest boundary, 29 m, holds intervals of 10 mm and, with the mesh
// cut into lines of 10 mm and at every end of an interval and overhang,
// three points on each line; a case lists far fewer than 1,000 records.
std::vector<ListSection> listSections()
{
    const std::size_t intervals = 2900;
    const std::size_t points = 3 * (2900 + 2900 + 2);
    std::vector<ListKey> results;
    for (const std::string key : {"bent", "capacities", "connTypes", "failed", "forces", "hogging",
             "maxForcesPerRib", "maxMomentsPerRib", "moments", "otherForceSituations", "otherForces",
             "otherMomentSituations", "otherMoments", "reinforcement", "reinforcementInside", "ribNumbers",
             "selectedRibNumbers"})
        results.push_back({key, key == "connTypes" || key == "bent" ? "D" : "0", intervals, 1});
    const std::size_t records = 1000;
    return {
        {{{"alts", "0", intervals, 1}, {"lengths", "1000", intervals, 1}, {"ribHeights", "150", intervals, 1},
             {"types", "MV", intervals, 1}},
            1, true, noLines, readIntoPage<ConnectorIntervalsContainer>(1)},
        {{{"reactM", "-1", points, 1}, {"reactMOther", "-1", points, 1}, {"reactV", "-2", points, 1},
             {"reactVOther", "-2", points, 1}, {"reactX", "0.5", points, 1}},
            1, true, noLines, readIntoPage<SupportReactions>(1)},
        {results, 1, true, [](std::size_t) { return keyLine("numBoundaries", "1"); },
            readIntoPage<ConnectorResultsContainer>(1)},
        {{{"connectorCount", "1", 2, 2}, {"connectorData", "0.5", 9, 9}, {"connectorNames", "\"ZEB\"", 2, 2},
             {"connectorStatus", "0", 2, 2}},
            records, false, caseLines<KragData>, readCase<KragData>},
        {{{"connectorCount", "1", 2, 2}, {"connectorData", "0.5", 9, 9}, {"connectorNames", "\"ZEB\"", 2, 2},
             {"connectorStatus", "0", 1, 1}},
            records, false, caseLines<KonsoleData>, readCase<KonsoleData>},
    };
}

const char* const readerNames[] = {"intervals", "reactions", "results", "lineLoad", "bracket"};

// A list at its bound, and the same list one element over it.
struct BoundRow
{
    std::string name;
    std::string key;
    std::size_t bound;
    std::function<std::string(std::size_t count)> text;
    std::function<bool(const std::string&)> read;
};

void PrintTo(const BoundRow& row, std::ostream* os)
{
    *os << row.name << " (bound " << row.bound << ")";
}

// The rectangular page's geometry with its column lists replaced.
std::string geometryText(const std::string& cornerColumns, const std::string& boundaryColumns)
{
    const std::string written = sectionOf(*zeb::interface::testing::rectangular());
    return withValue(withValue(written, "cornerColumns", cornerColumns), "boundaryColumns", boundaryColumns);
}

bool readGeometry(const std::string& text)
{
    return readFrom(*zeb::interface::testing::rectangular(), text);
}

std::vector<BoundRow> boundRows()
{
    std::vector<BoundRow> rows;
    const std::vector<ListSection> sections = listSections();
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const ListSection& section = sections[s];
        for (const ListKey& key : section.keys) {
            const std::string name = std::string(readerNames[s]) + "_" + key.key;
            rows.push_back({name + "_lists", key.key, section.outerBound,
                [section, key](std::size_t n) { return sectionText(section, key.key, n, key.normal); },
                section.read});
            rows.push_back({name + "_elements", key.key, key.innerBound,
                [section, key](std::size_t n) { return sectionText(section, key.key, 1, n); }, section.read});
        }
    }
    // The rectangle has four corners and four boundaries, each of which
    // holds no more columns of 150 mm than fit side by side along 29 m.
    const std::string fourEmpty = value(4, 0, 0, "");
    rows.push_back({"geometry_cornerColumns", "cornerColumns", 4,
        [fourEmpty](std::size_t n) { return geometryText(innerList(n, "0"), fourEmpty); }, readGeometry});
    rows.push_back({"geometry_boundaryColumns_lists", "boundaryColumns", 4,
        [](std::size_t n) { return geometryText(innerList(4, "0"), value(n, 0, 0, "")); }, readGeometry});
    rows.push_back({"geometry_boundaryColumns_elements", "boundaryColumns", 194,
        [](std::size_t n) { return geometryText(innerList(4, "0"), value(4, n, 0, "0.5")); }, readGeometry});
    return rows;
}

class ListBound : public ::testing::TestWithParam<BoundRow>
{
};

} // namespace

// Every list a reader binds takes what a page's file may hold: one inner
// list per boundary (per record of a case) and, in each, as many elements
// as a boundary's intervals, points or columns (a record's values). One
// element more is refused as the list is read, naming its key.
TEST_P(ListBound, OneElementOverTheBoundIsRefused)
{
    const BoundRow& row = GetParam();
    const CerrCapture errors;
    EXPECT_TRUE(row.read(row.text(row.bound))) << errors.text();

    const ReadFailureRecord failures;
    EXPECT_FALSE(row.read(row.text(row.bound + 1)));
    EXPECT_EQ(failures.first().kind, ReadFailure::Kind::UnreadableKey);
    EXPECT_EQ(failures.first().key, row.key);
    EXPECT_NE(errors.text().find("Reached limit of tokens for ParameterList"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Readers, ListBound, ::testing::ValuesIn(boundRows()),
    [](const ::testing::TestParamInfo<BoundRow>& info) { return info.param.name; });
