/*
 * Pins down how foreign connectors sort and what a newly built one reports before any setter has
 * run, using values chosen so that a wrong sort key changes the resulting row.
 */
#include "design/ForeignConnector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using zeb::interface::Connector;
using zeb::interface::ForeignConnector;

TEST(ForeignConnector, OrderedByVendorTypeVersionAndThickness)
{
    // Version outranks thickness, so c comes first despite its 200; a and b then differ by 80
    // against 120, and their rib counts would give the opposite order.
    ForeignConnector a("Acme", "K", "1");
    a.setDimension(Connector::THICKNESS, 120);
    a.setRibs(1);
    ForeignConnector b("Acme", "K", "1");
    b.setDimension(Connector::THICKNESS, 80);
    b.setRibs(9);
    ForeignConnector c("Acme", "K", "0");
    c.setDimension(Connector::THICKNESS, 200);
    ForeignConnector d("Beta", "A", "0");

    std::vector<ForeignConnector> rows{d, a, c, b};
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows[0].info(Connector::VERSION), QString("0"));
    EXPECT_EQ(rows[1].dimension(Connector::THICKNESS), 80);
    EXPECT_EQ(rows[2].dimension(Connector::THICKNESS), 120);
    EXPECT_EQ(rows[3].info(Connector::VENDOR), QString("Beta"));
}

TEST(ForeignConnector, StartsEmptyAndFixed)
{
    const ForeignConnector foreign("Acme", "K", "1");
    EXPECT_EQ(foreign.info(Connector::PREFIX), QString());
    EXPECT_EQ(foreign.info(Connector::POSTFIX), QString());
    EXPECT_EQ(foreign.support(), Connector::FIXED);
    EXPECT_EQ(foreign.positionList(), std::vector<int>{0});
    // Qt reports the nearest class that has its own meta-object, so a Q_OBJECT in ForeignConnector
    // would change this name.
    EXPECT_STREQ(foreign.metaObject()->className(), "zeb::interface::Connector");
}
