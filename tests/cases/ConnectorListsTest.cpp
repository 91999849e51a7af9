#include "cases/ConnectorLists.h"

#include "CerrCapture.h"
#include "cases/CasePage.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using Lists = zeb::interface::ConnectorLists<int>;

namespace {

// Two flags, two counts and three numbers a record.
const Lists::Widths widths{2, 2, 3};

struct Record
{
    QString vendor;
    QString prefix;
    bool bent;
    int multiplicity;
    double last;
};

Record recordOf(const Lists::Row& row)
{
    return Record{row.vendor, row.prefix, row.flags[1], row.counts[1], row.numbers[2]};
}

Lists twoRows()
{
    Lists lists;
    lists.append({"ZEB", "2x ", {true, false}, {3, 2}, {0.5, 1.5, 2.5}});
    lists.append({"ZEB", "", {false, true}, {4, 1}, {0.25, 1.25, 2.25, 9.0}});
    return lists;
}

} // namespace

// The records are the rows appended; values beyond what a record takes are
// passed over.
TEST(ConnectorLists, RecordsAreTheRowsAppended)
{
    const Lists lists = twoRows();
    const auto both = lists.records(2, widths, recordOf);
    ASSERT_TRUE(both);
    ASSERT_EQ(both->size(), 2U);
    EXPECT_EQ((*both)[0].prefix, "2x ");
    EXPECT_FALSE((*both)[0].bent);
    EXPECT_EQ((*both)[0].multiplicity, 2);
    EXPECT_EQ((*both)[0].last, 2.5);
    EXPECT_EQ((*both)[1].vendor, "ZEB");
    EXPECT_EQ((*both)[1].prefix, "");
    EXPECT_TRUE((*both)[1].bent);
    EXPECT_EQ((*both)[1].last, 2.25);

    const auto none = Lists().records(0, widths, recordOf);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// Every list holds as many entries as records are asked for, as the writer
// leaves them; lists of more or of fewer give no records at all, and so
// does an entry with fewer values than a record takes.
TEST(ConnectorLists, ListOfAnotherLengthOrShortEntryGivesNothing)
{
    const std::function<void(Lists&)> shorten[] = {
        [](Lists& l) { l.names.values.pop_back(); },
        [](Lists& l) { l.status.values.pop_back(); },
        [](Lists& l) { l.count.values.pop_back(); },
        [](Lists& l) { l.data.values.pop_back(); },
        [](Lists& l) { l.names.values.push_back(l.names.values[0]); },
        [](Lists& l) { l.status.values.push_back(l.status.values[0]); },
        [](Lists& l) { l.count.values.push_back(l.count.values[0]); },
        [](Lists& l) { l.data.values.push_back(l.data.values[0]); },
        [](Lists& l) { l.names.values[1].values.pop_back(); },
        [](Lists& l) { l.status.values[1].values.pop_back(); },
        [](Lists& l) { l.count.values[1].values.pop_back(); },
        [](Lists& l) { l.data.values[0].values.pop_back(); },
    };
    for (std::size_t i = 0; i < std::size(shorten); ++i) {
        Lists lists = twoRows();
        shorten[i](lists);
        EXPECT_FALSE(lists.records(2, widths, recordOf)) << "case " << i;
    }
    EXPECT_TRUE(twoRows().records(2, widths, recordOf));
    EXPECT_FALSE(twoRows().records(1, widths, recordOf));
    EXPECT_FALSE(twoRows().records(3, widths, recordOf));
}

namespace {

using zeb::interface::KonsoleData;
using zeb::interface::KragData;

void analyse(KragData& data)
{
    data.setUseDesignLoads(true);
    data.setLoad(KragData::Design, 0, 40.0);
    data.setLoad(KragData::Design, 1, 30.0);
}

void analyse(KonsoleData& data)
{
    data.setUseDesignLoads(true);
    data.setDesignMoment(2, 10.0);
}

// The section of a calculated case as its page saves it.
template <typename Case>
std::string calculatedSection()
{
    CasePage<Case> page;
    analyse(page.data);
    EXPECT_GT(page.data.analyse(), 0);
    page.data.setComputed(true);
    std::ostringstream text;
    page.data.writeSection(text);
    return text.str();
}

// The start and the end of every entry of the list of lists at begin.
std::vector<std::pair<std::size_t, std::size_t>> entries(const std::string& text, std::size_t begin)
{
    std::vector<std::pair<std::size_t, std::size_t>> found;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (text[i] == '{' && ++depth == 2)
            found.emplace_back(i, 0);
        if (text[i] == '}' && --depth == 1)
            found.back().second = i + 1;
        if (depth == 0)
            break;
    }
    return found;
}

// The text with the list of key one entry longer (a copy of its first) or
// one entry shorter (without its last).
std::string changedEntries(std::string text, const std::string& key, bool longer)
{
    const std::size_t begin = text.find('{', text.find('\n' + key + ' '));
    const auto all = entries(text, begin);
    const auto [firstBegin, firstEnd] = all.front();
    const auto [lastBegin, lastEnd] = all.back();
    if (longer)
        return text.insert(lastEnd, ' ' + text.substr(firstBegin, firstEnd - firstBegin));
    return text.erase(lastBegin, lastEnd - lastBegin);
}

// The text with the value of key replaced.
std::string withValue(std::string text, const std::string& key, const std::string& value)
{
    const std::size_t at = text.find('\n' + key + ' ') + 1;
    const std::size_t begin = text.find_first_not_of(' ', at + key.size());
    return text.replace(begin, text.find('\n', begin) - begin, value);
}

struct LengthRow
{
    std::string name;
    std::function<bool(const std::string&)> read;
    std::function<std::string()> section;
    std::function<std::string(const std::string&)> change;
};

void PrintTo(const LengthRow& row, std::ostream* os)
{
    *os << row.name;
}

template <typename Case>
bool readsIntoAFreshPage(const std::string& text)
{
    CasePage<Case> page;
    std::istringstream stream(text);
    const bool read = page.data.readSection(stream, QVersionNumber(1, 2, 3), true);
    EXPECT_EQ(std::size_t(page.model.rowCount()), read ? page.data.records().size() : 0U);
    return read;
}

std::vector<LengthRow> lengthRows()
{
    std::vector<LengthRow> rows;
    const auto add = [&rows](const std::string& name, const std::function<std::string(const std::string&)>& change) {
        rows.push_back({"lineLoad_" + name, readsIntoAFreshPage<KragData>, calculatedSection<KragData>, change});
        rows.push_back({"bracket_" + name, readsIntoAFreshPage<KonsoleData>, calculatedSection<KonsoleData>, change});
    };
    for (const std::string key : {"connectorCount", "connectorData", "connectorNames", "connectorStatus"}) {
        add(key + "_longer", [key](const std::string& text) { return changedEntries(text, key, true); });
        add(key + "_shorter", [key](const std::string& text) { return changedEntries(text, key, false); });
    }
    // A case not computed is written with numConnectors 0 and empty lists.
    add("listsOfACaseNotComputed", [](const std::string& text) {
        return withValue(withValue(text, "computed", "0"), "numConnectors", "0");
    });
    return rows;
}

class CaseListLength : public ::testing::TestWithParam<LengthRow>
{
};

} // namespace

// Every file the program wrote holds numConnectors entries in each of the
// four lists, computed or not; a list of another length is of no such file.
TEST_P(CaseListLength, AListOfAnotherLengthThanNumConnectorsIsRefused)
{
    const LengthRow& row = GetParam();
    const std::string section = row.section();
    const CerrCapture errors;
    ASSERT_TRUE(row.read(section)) << errors.text();
    EXPECT_FALSE(row.read(row.change(section)));
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseListLength, ::testing::ValuesIn(lengthRows()),
    [](const ::testing::TestParamInfo<LengthRow>& info) { return info.param.name; });
