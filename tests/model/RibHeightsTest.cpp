#include "model/constants/RibHeights.h"

#include <QString>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

using zeb::interface::constants::RibHeights;

namespace {

// A slab of 200 mm at its support and inside (room for 150 mm ribs with
// 25 mm of cover above and below), meeting the building as connType and
// connUpDown say, on a support of supportWidth.
struct Row
{
    const char* name;
    const char* connType;
    int connUpDown;
    int supportWidth;
    int ribHeight;
    bool held;
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

class ARibOnASupport : public testing::TestWithParam<Row>
{
};

TEST_P(ARibOnASupport, IsHeldWhereTheShownSupportWidthAllowsIt)
{
    const Row& row = GetParam();
    const QString connType = QString::fromLatin1(row.connType);

    EXPECT_EQ(RibHeights::holds(row.ribHeight, 200, 200, row.supportWidth, connType, row.connUpDown), row.held);
    EXPECT_EQ(RibHeights().fits(row.ribHeight, 200, 200, row.supportWidth, connType, row.connUpDown), row.held);
}

const Row rows[] = {
    {"wall_width150_rib110", "PW", 1, 150, 110, true},
    {"wall_width150_rib130", "PW", 1, 150, 130, false},
    {"wallDown_width199_rib150", "PW", -1, 199, 150, false},
    {"wall_width200_rib150", "PW", 1, 200, 150, true},
    {"wall_width250_rib170_aboveTheRoom", "PW", 1, 250, 170, false},
    {"plate_width150_rib150", "PP", 0, 150, 150, true},
    {"plate_width180_rib130", "PP", 0, 180, 130, true},
    {"plate_width0_rib150", "PP", 0, 0, 150, true},
    {"plate_width250_rib170_aboveTheRoom", "PP", 0, 250, 170, false},
    {"stepUp_width180_rib110", "PP", 1, 180, 110, true},
    {"stepUp_width180_rib130", "PP", 1, 180, 130, false},
    {"stepDown_width180_rib150", "PP", -1, 180, 150, false},
    {"stepUp_width200_rib150", "PP", 1, 200, 150, true},
    {"stepDown_width250_rib150", "PP", -1, 250, 150, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, ARibOnASupport, testing::ValuesIn(rows),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

struct Plate
{
    const char* name;
    const char* connType;
    int connUpDown;
    bool held;
};

void PrintTo(const Plate& plate, std::ostream* os)
{
    *os << plate.name;
}

class ARibInAThinPlateInside : public testing::TestWithParam<Plate>
{
};

// A 200 mm slab at its support and a 160 mm plate inside (room for 110 mm):
// the plate bounds the rib only where the slab meets it at its own level.
TEST_P(ARibInAThinPlateInside, IsHeldWhereTheSlabDoesNotMeetThePlateAtItsLevel)
{
    const Plate& plate = GetParam();

    EXPECT_EQ(RibHeights::holds(150, 200, 160, 250, QString::fromLatin1(plate.connType), plate.connUpDown),
        plate.held);
}

const Plate plates[] = {
    {"wall", "PW", 1, true},
    {"plate", "PP", 0, false},
    {"stepUp", "PP", 1, true},
    {"stepDown", "PP", -1, true},
};

INSTANTIATE_TEST_SUITE_P(Plates, ARibInAThinPlateInside, testing::ValuesIn(plates),
    [](const testing::TestParamInfo<Plate>& info) { return std::string(info.param.name); });

} // namespace
