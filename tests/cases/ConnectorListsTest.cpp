#include "cases/ConnectorLists.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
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

// The records are the rows appended, the first n of them; values beyond
// what a record takes are passed over.
TEST(ConnectorLists, RecordsAreTheFirstRowsAppended)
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

    const auto first = lists.records(1, widths, recordOf);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 1U);
    const auto none = lists.records(0, widths, recordOf);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// A list with fewer entries than the records asked for, or an entry with
// fewer values than a record takes, gives no records at all.
TEST(ConnectorLists, ShortListOrEntryGivesNothing)
{
    const std::function<void(Lists&)> shorten[] = {
        [](Lists& l) { l.names.values.pop_back(); },
        [](Lists& l) { l.status.values.pop_back(); },
        [](Lists& l) { l.count.values.pop_back(); },
        [](Lists& l) { l.data.values.pop_back(); },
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
}
