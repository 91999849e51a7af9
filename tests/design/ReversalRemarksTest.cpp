#include "design/ReversalRemarks.h"

#include "design/ConnectorListModel.h"
#include "design/DesignSituation.h"
#include "model/BalconyLoad.h"
#include "model/BalconyType.h"
#include "model/ConnectorName.h"
#include "model/TextModules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using zeb::interface::BalconyLoad;
using zeb::interface::BalconyType;
using zeb::interface::Connector;
using zeb::interface::ConnectorListModel;
using zeb::interface::ConnectorName;
using zeb::interface::DesignSituation;
using zeb::interface::ReversalRemarks;
using zeb::interface::TextModules;
using zeb::interface::VariableActions;

namespace {

// A designed connector of type D, or one for which none was found, at the
// zero-based label, with its design shear force and the other end of its
// range (kN, upward positive) and the shear resistance of its ribs.
Connector shear(int label, double force, double otherForce, double resistance, bool designed = true)
{
    Connector record;
    record.setInfo(Connector::VENDOR, "ZEB");
    record.setInfo(Connector::TYPE, designed ? QStringLiteral("D") : ConnectorName::getUnknown());
    record.setRibs(5);
    record.setMultiplicity(1);
    record.setDimension(Connector::RIBHEIGHT, 130);
    record.setDimension(Connector::HEIGHT, 180);
    record.setDimension(Connector::THICKNESS, 80);
    record.setDimension(Connector::LENGTH, 1000);
    record.setPositionList({label});
    record.setForce(Connector::Z, force);
    record.setCapacity(Connector::FORCE, std::abs(force) / resistance);
    record.setCapacity(Connector::ALL, std::abs(force) / resistance);
    // The situation of the other end: 0.80 G, no live load, line moments at 1.5.
    record.setOtherEnds(otherForce, 3, 0.0, 0, 0.0);
    return record;
}

std::vector<std::string> remarksOf(const std::vector<Connector>& records, const BalconyLoad* loads = nullptr)
{
    ConnectorListModel model;
    for (const Connector& record : records)
        model.append(record);
    std::vector<std::string> paragraphs;
    for (const QString& paragraph : ReversalRemarks::of(model, loads))
        paragraphs.push_back(paragraph.toStdString());
    return paragraphs;
}

const std::string lifts = " hebt eine Querkraft (V<sub>Ed</sub> > 0) die Platte an. Für abhebende Querkräfte geben "
                          "die Daten der Kragplattenanschlüsse keinen Widerstand an; ihre Aufnahme ist von der "
                          "Tragwerksplanung nachzuweisen.";

} // namespace

struct ShearCase
{
    const char* name;
    Connector record;
    std::string shown;
};

class NoShearResistance : public testing::TestWithParam<ShearCase>
{
};

// Only a designed connector whose design shear force lifts the slab by more
// than prints as 0.00 loses its resistance.
TEST_P(NoShearResistance, StandsWhereTheDesignShearLifts)
{
    EXPECT_EQ(ReversalRemarks::noShearResistance(GetParam().record).toStdString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(ReversalRemarks, NoShearResistance,
    testing::Values(ShearCase {"lifts", shear(0, 10.44, -2.5, 35.66), "–¹"},
        ShearCase {"pressesDown", shear(0, -10.44, 2.5, 35.66), ""},
        ShearCase {"liftsAsLittleAsPrintsAsZero", shear(0, 0.004, -2.5, 35.66), ""},
        ShearCase {"liftsWithoutConnector", shear(0, 10.44, -2.5, 35.66, false), ""}),
    [](const testing::TestParamInfo<ShearCase>& info) { return std::string(info.param.name); });

// Nr. 3 lifts by design and presses down in another situation: the remark
// gives that downward force with the resistance of the chosen ribs, signed as
// the table signs resistances, and its utilisation 2.50 / 35.66. Nr. 4 lifts
// only in another situation: it is named, with its resistance in the table.
TEST(ReversalRemarks, UpliftRemarkGivesTheDownwardShearOfAnotherSituation)
{
    const auto remarks = remarksOf({shear(2, 10.44, -2.5, 35.66), shear(3, -4.39, 3.69, 30.0)});
    ASSERT_EQ(remarks.size(), 2U);
    EXPECT_EQ(remarks[1],
        "¹ Bei Nr.&nbsp;3, 4" + lifts
            + " In einer anderen Bemessungssituation wirkt die Querkraft nach unten: Nr.&nbsp;3: "
              "V<sub>Ed</sub>&nbsp;=&nbsp;-2.50&nbsp;kN, V<sub>Rd</sub>&nbsp;=&nbsp;-35.66&nbsp;kN, "
              "V<sub>Ed</sub>/\u2060V<sub>Rd</sub>&nbsp;=&nbsp;0.07.");
}

// The pentagon of a 150 mm rib across 80 mm of insulation, by hand: its side
// from P1 = (1746.22 Nm, 21827.76 N) on the line Q = M / 0.08 m to
// P2 = (8933.80 Nm, 13644.61 N), where the inner fibre's limit takes over.
// Every load below has Q / M between the slopes of P2 and P1: its ray meets
// that side. The shear force (N) one rib resists on the ray of (Q, M), with
// M at least 1.01 Q x 0.08 m.
double handForcePerRib(double Q, double M)
{
    const double P1[] = {1746.22, 21827.76};
    const double P2[] = {8933.80, 13644.61};
    const double Meff = std::max(1.01 * Q * 0.08, M);
    const double dM = P2[0] - P1[0];
    const double dQ = P2[1] - P1[1];
    const double t = (Meff * P1[1] - Q * P1[0]) / (Q * dM - Meff * dQ);
    return P1[1] + t * dQ;
}

struct OtherRayCase
{
    const char* name;
    // The ribs the row stands with.
    int ribs;
    // The other end of the force and its situation's moment (kN, kNm).
    double otherForce;
    double otherForceMoment;
};

class DownwardShearResistance : public testing::TestWithParam<OtherRayCase>
{
};

// Nr. 3 of a loggia whose front carries a line moment: by design it lifts
// with 10.44 kN under a hogging moment of 3.08 kNm; without the line moment
// it presses down. The resistance to that force is its connector's on the
// ray of that situation, for the ribs the row has now.
TEST_P(DownwardShearResistance, IsTheConnectorsOnTheRayOfThatSituation)
{
    const OtherRayCase& c = GetParam();
    Connector record = shear(2, 10.44, c.otherForce, c.ribs * handForcePerRib(10440.0, 3080.0) / 1000.0);
    record.setDimension(Connector::RIBHEIGHT, 150);
    record.setMoment(Connector::Y, -3.08);
    record.setOtherEnds(c.otherForce, 3, 0.0, 0, c.otherForceMoment);
    const double resistance
        = c.ribs * handForcePerRib(-1000.0 * c.otherForce, -1000.0 * c.otherForceMoment) / 1000.0;
    // The reversed force, then the uplift.
    const auto remarks = remarksOf({record});
    ASSERT_EQ(remarks.size(), 2U);
    const std::string shown = "V<sub>Rd</sub>&nbsp;=&nbsp;-" + QString::number(resistance, 'f', 2).toStdString()
        + "&nbsp;kN, V<sub>Ed</sub>/\u2060V<sub>Rd</sub>&nbsp;=&nbsp;"
        + QString::number(-c.otherForce / resistance, 'f', 2).toStdString() + ".";
    EXPECT_NE(remarks[1].find(shown), std::string::npos) << remarks[1] << "\nlacks " << shown;
}

// Two ribs give 37.06 kN where the design's ray gave 35.66 kN; three ribs
// (a row changed by hand) 55.60 kN; a situation on the design's own ray
// (moment and force in the design's proportion) the row's own resistance;
// one without a moment, the ribs' least moment 1.01 Q x 0.08 m.
INSTANTIATE_TEST_SUITE_P(ReversalRemarks, DownwardShearResistance,
    testing::Values(OtherRayCase {"raysDiffer", 2, -3.2278, -0.80833},
        OtherRayCase {"raysDifferThreeRibs", 3, -3.2278, -0.80833},
        OtherRayCase {"raysAgree", 2, -5.22, -1.54},
        OtherRayCase {"otherWithoutMoment", 2, -3.2278, 0.0}),
    [](const testing::TestParamInfo<OtherRayCase>& info) { return std::string(info.param.name); });

// No table row lacks its resistance: the remark has no mark to repeat, and no
// downward force to give.
TEST(ReversalRemarks, UpliftOnlyInAnotherSituationCarriesNoMark)
{
    const auto remarks = remarksOf({shear(3, -4.39, 3.69, 30.0)});
    ASSERT_EQ(remarks.size(), 2U);
    EXPECT_EQ(remarks[1], "Bei Nr.&nbsp;4" + lifts);
}

// Upward in every situation, and a connector not found that lifts: the mark
// stands for the designed one, and nothing presses down.
TEST(ReversalRemarks, UpliftInEverySituationGivesNoDownwardShear)
{
    const auto remarks = remarksOf({shear(1, 19.35, 4.0, 36.37), shear(4, 12.0, -3.0, 30.0, false)});
    ASSERT_EQ(remarks.size(), 2U);
    EXPECT_EQ(remarks[1], "¹ Bei Nr.&nbsp;2, 5" + lifts);
}

struct SituationCase
{
    const char* name;
    VariableActions carried;
    int code;
    std::string text;
};

class SituationTexts : public testing::TestWithParam<SituationCase>
{
};

// A situation names only the actions the slab carries.
TEST_P(SituationTexts, NameOnlyTheActionsTheSlabCarries)
{
    const SituationCase& c = GetParam();
    EXPECT_EQ(ReversalRemarks::situationText(DesignSituation::ofCode(c.code), c.carried).toStdString(), c.text);
}

const std::string favourable = "&gamma;<sub>G</sub>&nbsp;=&nbsp;0.80";
const std::string liveLoad = "Verkehrslast mit &gamma;<sub>Q</sub>&nbsp;=&nbsp;1.50";
const std::string moments = "Randmomente mit &gamma;<sub>Q</sub>&nbsp;=&nbsp;1.50";

INSTANTIATE_TEST_SUITE_P(ReversalRemarks, SituationTexts,
    testing::Values(SituationCase {"both", {true, true}, 3, favourable + ", ohne Verkehrslast, " + moments},
        SituationCase {"bothAllPresent", {true, true}, 1, favourable + ", " + liveLoad + ", " + moments},
        SituationCase {"noLineMoments", {true, false}, 5, favourable + ", " + liveLoad},
        SituationCase {"noLineMomentsWithoutLiveLoad", {true, false}, 7, favourable + ", ohne Verkehrslast"},
        SituationCase {"noLiveLoad", {false, true}, 3, favourable + ", " + moments},
        SituationCase {"permanentOnly", {false, false}, 7, favourable}),
    [](const testing::TestParamInfo<SituationCase>& info) { return std::string(info.param.name); });

// The remarks take the carried actions from the loads: a slab with a live
// load and no line moment on a loaded boundary never says "ohne Randmomente";
// without loads every action is named.
TEST(ReversalRemarks, SituationsFollowTheLoads)
{
    BalconyLoad load;
    load.setNumBoundaries(4);
    load.setLoadedBoundary(QVariantList{false, true, true, true});
    load.writeLiveLoad(3.0);
    load.setBoundaryMoment(0, 10.0);
    Connector reversed = shear(0, -10.0, 0.0, 30.0);
    // 0.80 G without the live load and the line moments.
    reversed.setOtherEnds(2.0, 7, 0.0, 0, 0.0);
    const std::string sentence = "In einer anderen Bemessungssituation haben diese Schnittkräfte das andere "
                                 "Vorzeichen: Nr.&nbsp;1: V<sub>Ed</sub>&nbsp;=&nbsp;2.00&nbsp;kN ("
        + favourable + ", ohne Verkehrslast";
    EXPECT_EQ(remarksOf({reversed}, &load).at(0), sentence + ").");
    EXPECT_EQ(remarksOf({reversed}).at(0), sentence + ", ohne Randmomente).");
}

// The remarks under the results stand in one order, whatever their
// wording: those on reversed and lifting design values first, in their own
// order, then the norms, the design basis, the expansion joints, the
// reinforcement's distance and the user's responsibility. Each remark is
// known by the text it starts with; the Polish remark is left out where no
// Polish catalogue is installed.
TEST(ResultRemarks, StandInTheirOrder)
{
    ConnectorListModel model;
    for (const Connector& record : {shear(2, 10.44, -2.5, 35.66), shear(3, -4.39, 3.69, 30.0)})
        model.append(record);
    const TextModules texts;
    const auto start = [](const QString& text) { return text.left(text.indexOf('%')); };
    QStringList starts = ReversalRemarks::of(model, nullptr);
    ASSERT_EQ(starts.size(), 2);
    starts << start(texts.defaultNorm) << start(texts.designForUltimateLimitState)
           << start(texts.expansionJointDistance) << start(texts.limitDistanceOfReinforcement1)
           << start(texts.referToEngineer);

    std::vector<int> order;
    for (const QString& remark : model.resultRemarks(nullptr, texts, BalconyType::LOGGIA)) {
        std::vector<int> kinds;
        for (int kind = 0; kind < starts.size(); ++kind) {
            if (remark.trimmed().startsWith(starts[kind]))
                kinds.push_back(kind);
        }
        ASSERT_EQ(kinds.size(), 1U) << remark.toStdString();
        order.push_back(kinds.front());
    }

    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}
