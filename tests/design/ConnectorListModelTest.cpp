/*
 * Pins down how a list model stores connector records, turns them into display texts and condenses
 * one list into another. Small helpers build records and fill a model that runs under Qt's
 * item-model checker, and rowsOf reduces a model to multiplicities and positions so that whole
 * lists compare at once. The filter tests mostly share one path: a source model is filled, a
 * second model pulls its rows from it, and the second is examined. Record positions count from 0,
 * while merged rows count them from 1. The text tests change the global default locale and restore
 * it when they end.
 */
#include "ConnectorRecords.h"
#include "design/ConnectorListModel.h"

#include "model/ConnectorSettings.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTranslator>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

// Readable failure messages for Qt's texts; gtest finds these by argument lookup.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The type name is printed first so that values with the same text, such as the int 3 and the
// string "3", can be told apart in a failure message.
static void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << value.typeName() << ' ';
    PrintTo(value.toString(), out);
}

using zeb::interface::Connector;
using zeb::interface::ConnectorListModel;
using zeb::interface::ConnectorSettings;

namespace {

// A full-size connector of type D with 5 ribs of 130 mm, 180 mm high on an
// 80 mm insulation: designation "D05-13.18.08.100-R60".
Connector part(int position, int multiplicity = 1, int ribs = 5)
{
    // Positions count from 0. A negative multiplicity stands for half-size parts, so part(4, -1)
    // is one half at position 4.
    return quarix::test::connector(position, "D", ribs, multiplicity);
}

// Sets no ribs and no multiplicity; the boundary test reads the untouched multiplicity back as 0.
// The record covers one interval but may name two boundaries, which is how a corner is described.
Connector insulation(int position, Connector::Support support, std::vector<int> boundaries)
{
    Connector connector;
    connector.setInfo(Connector::VENDOR, "ZEB");
    connector.setInfo(Connector::TYPE, "J");
    connector.setSupport(support);
    connector.setPositionList({position});
    connector.setBoundaryList(boundaries);
    return connector;
}

// Every model under test runs under the item-model checker.
struct CheckedModel
{
    // The model must stay declared before the tester: the tester is constructed with its address,
    // and members are destroyed in reverse order, so the tester goes first. In Fatal mode a broken
    // model contract ends the test program instead of failing one expectation.
    ConnectorListModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Returns a pointer because QObjects such as the model and its tester can be neither copied nor
// moved. Rows are appended after the tester is attached, so the insertions are checked as well.
std::unique_ptr<CheckedModel> filled(std::initializer_list<Connector> rows)
{
    auto checked = std::make_unique<CheckedModel>();
    for (const Connector& row : rows)
        checked->model.append(row);
    return checked;
}

// The two fields that the merging filters compute. Other fields are left out, so a test that cares
// about them must read the record itself.
struct Row
{
    int multiplicity;
    std::vector<int> positions;
};

// Keeps the order of the model's rows, so comparing the result also checks how a filter sorts
// them.
std::vector<Row> rowsOf(const ConnectorListModel& model)
{
    std::vector<Row> rows;
    for (const Connector& connector : model.connectors())
        rows.push_back({connector.multiplicity(), connector.positionList()});
    return rows;
}

// gtest compares vectors of Row through this operator. It has to stay in the same namespace as
// Row, where argument lookup finds it.
bool operator==(const Row& a, const Row& b)
{
    return a.multiplicity == b.multiplicity && a.positions == b.positions;
}

void PrintTo(const Row& row, std::ostream* out)
{
    *out << "{multiplicity " << row.multiplicity << ", positions";
    for (int p : row.positions)
        *out << ' ' << p;
    *out << '}';
}

// Makes German the default locale, whose decimal sign is a comma. A text that formats its numbers
// through the default locale would then show "90,0%" and fail the comparison with "90.0%".
class GermanLocale : public testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(m_previous); }

private:
    // A default-constructed QLocale takes the default locale of that moment. The member is
    // initialised with the fixture, before SetUp runs, so it holds the setting that TearDown has
    // to restore.
    QLocale m_previous;
};

} // namespace

using ConnectorListModelRoles = GermanLocale;

TEST_F(ConnectorListModelRoles, TextsUseAPointAndKeepTheirBlanks)
{
    Connector plain = part(3);
    plain.setPositionList({3, 5});
    // The two capacities differ so that the text shows which one governs: 0.8765 and 0.9 give
    // "90.0%", the larger value, not the one stored under ALL.
    plain.setCapacity(Connector::ALL, 0.8765);
    plain.setCapacity(Connector::ANCHOR_FORCE, 0.9);
    plain.setInfo(Connector::SKETCH, "7");
    Connector labelled = part(0);
    labelled.setInfo(Connector::PREFIX, "2x");
    // Checks both rounding and a utilisation above 100%: 12.3456 becomes 1234.56 percent and is
    // shown as "1234.6%", without a group separator.
    labelled.setCapacity(Connector::ALL, 12.3456);
    const auto checked = filled({plain, labelled});
    const ConnectorListModel& model = checked->model;

    const QString label = "D05-13.18.08.100-R60";
    // The two blanks before the bracket are part of the expected text and must not be collapsed.
    const QString plainText = label + "  (Auslastung: 90.0%)";
    const QString labelledText = "2x " + label + "  (Auslastung: 1234.6%)";
    const struct
    {
        // The roles are written as plain numbers, which pins their values: 257 is Qt::UserRole +
        // 1. Roles 0 and 300 show that a role without a text of its own falls back to the label.
        // The "Pos." number is the row counted from 1, not the record's position: row 0 holds
        // positions 3 and 5 and still reads "Pos. 1".
        int row;
        int role;
        QVariant expected;
    } cases[] = {
        {0, 257, 3},
        {0, 258, "3, 5"},
        {0, 259, label},
        {0, 260, "7"},
        {0, 261, label},
        {0, 262, plainText},
        {0, 263, plainText},
        {0, 264, "Pos. 1: " + plainText},
        {0, 0, label},
        {0, 300, label},
        {1, 261, "2x " + label},
        {1, 263, labelledText},
        {1, 264, "Pos. 2: " + labelledText},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.data(model.index(c.row), c.role), c.expected) << "row " << c.row << ", role " << c.role;
    // show takes the role by name and has to give the same text as data with role 264; the next
    // check ties that name to the number.
    EXPECT_EQ(model.show(1, "pos+prefix+label+postfix+capacity").toString(), "Pos. 2: " + labelledText);
    EXPECT_EQ(model.roleNames().value(264), QByteArray("pos+prefix+label+postfix+capacity"));
}

namespace {

// The colon pattern as the French catalogue sets it, a no-break space before
// the colon; every other text stays German.
class FrenchColon : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(context) == "zeb::interface::TextModules" && QByteArray(sourceText) == "%1:")
            return QStringLiteral("%1\u00a0:");
        // A null string tells Qt that this translator has no entry, so the lookup goes on and
        // finally falls back to the source text.
        return {};
    }
    // QTranslator reports itself as empty when no catalogue is loaded, and installTranslator
    // returns false for an empty translator. Without this override the assertion on the
    // installation would fail.
    bool isEmpty() const override { return false; }
};

} // namespace

// The position's and the utilisation's colons follow the language's
// typography, as every label's colon does.
TEST_F(ConnectorListModelRoles, ColonsFollowTheInstalledLanguage)
{
    // QCoreApplication keeps references to these arguments, so they are static and outlive the
    // call. The application is created only if there is none yet, since a process may have just
    // one, and translators cannot be installed without it.
    static int argc = 1;
    static char name[] = "design_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        static QCoreApplication application(argc, argv);
    Connector record = part(3);
    record.setPositionList({3});
    record.setCapacity(Connector::ALL, 0.5);
    const auto checked = filled({record});
    FrenchColon french;
    ASSERT_TRUE(QCoreApplication::installTranslator(&french));
    // The text is built while the translator is installed; the translator is taken out before the
    // comparison so that later tests see the German colons again.
    const QVariant shown = checked->model.show(0, "pos+prefix+label+postfix+capacity");
    QCoreApplication::removeTranslator(&french);
    EXPECT_EQ(shown.toString(), QString::fromUtf8("Pos. 1\u00a0: D05-13.18.08.100-R60  (Auslastung\u00a0: 50.0%)"));
}

// Lookups with a row outside the list answer in three ways: get returns null, show and data return
// an invalid variant, and connector throws. Callers of connector therefore need a valid row or a
// handler.
TEST(ConnectorListModel, RowsOutsideTheListGiveNothing)
{
    const auto checked = filled({part(0)});
    ConnectorListModel& model = checked->model;
    EXPECT_EQ(model.get(-1), nullptr);
    EXPECT_EQ(model.get(1), nullptr);
    EXPECT_FALSE(model.show(1, QString()).isValid());
    EXPECT_FALSE(model.data(model.index(0).sibling(1, 0), 259).isValid());
    EXPECT_THROW(model.connector(1), std::logic_error);
    try {
        model.connector(-1);
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Connector not found");
    }

    ConnectorListModel empty;
    EXPECT_EQ(empty.count(), 0);
    EXPECT_FALSE(empty.show(0, "pos+prefix+label+postfix+capacity").isValid());
}

TEST(ConnectorListModel, GetHandsOutTheStoredRecordAndKeepsIt)
{
    const auto checked = filled({part(4)});
    Connector* record = checked->model.get(0);
    ASSERT_NE(record, nullptr);
    // The pointer leads into the model's own storage, so the change of ribs below is visible
    // through connector(0). C++ ownership matters here: a QML engine given this pointer must not
    // delete an element of the vector.
    EXPECT_EQ(record, &checked->model.connectors().front());
    EXPECT_EQ(QQmlEngine::objectOwnership(record), QQmlEngine::CppOwnership);
    record->setRibs(7);
    EXPECT_EQ(checked->model.connector(0).ribs(), 7);
}

TEST(ConnectorListModel, AppendStoresParentlessCopies)
{
    // The owner gives the original record a parent, so the test can show that the stored copies do
    // not take it over.
    QObject owner;
    auto* record = new Connector(&owner);
    record->setPositionList({2});
    CheckedModel checked;
    QSignalSpy counted(&checked.model, &ConnectorListModel::countChanged);
    QSignalSpy inserted(&checked.model, &ConnectorListModel::rowsInserted);

    checked.model.append(record);
    checked.model.append(record);
    // A null record is ignored without a signal, which is why two rows and two signals are
    // expected after three calls.
    checked.model.append(nullptr);
    // Changing the original after appending proves that the rows are copies: both still hold
    // position 2.
    record->setPositionList({9});

    ASSERT_EQ(checked.model.count(), 2);
    EXPECT_EQ(counted.count(), 2);
    EXPECT_EQ(inserted.count(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(checked.model.connector(row).positionList(), std::vector<int>{2});
        EXPECT_EQ(checked.model.get(row)->parent(), nullptr);
        EXPECT_NE(checked.model.get(row), record);
    }
}

TEST(ConnectorListModel, ClearEmptiesTheList)
{
    const auto checked = filled({part(0), part(1)});
    QSignalSpy counted(&checked->model, &ConnectorListModel::countChanged);
    QSignalSpy reset(&checked->model, &ConnectorListModel::modelReset);
    // Clearing two rows is announced as one reset and one count change, not once per row.
    checked->model.clear();
    EXPECT_EQ(checked->model.count(), 0);
    EXPECT_EQ(counted.count(), 1);
    EXPECT_EQ(reset.count(), 1);
}

TEST(ConnectorListModel, PlainValuesSignalOnlyChanges)
{
    ConnectorListModel model;
    QSignalSpy intervals(&model, &ConnectorListModel::numIntervalsChanged);
    QSignalSpy free(&model, &ConnectorListModel::freeLengthChanged);
    // Both values start at 0, so these two calls change nothing and must stay silent. Of the three
    // calls that follow, only 0 to 6 and 0 to 1500 are changes, which leaves one signal per
    // property.
    model.setNumIntervals(0);
    model.setFreeLength(0);
    model.setNumIntervals(6);
    model.setNumIntervals(6);
    model.setFreeLength(1500);
    EXPECT_EQ(intervals.count(), 1);
    EXPECT_EQ(free.count(), 1);
    EXPECT_EQ(model.numIntervals(), 6);
    EXPECT_EQ(model.freeLength(), 1500);
}

TEST(ConnectorListModel, CreateConnectorBuildsAParentlessRecordFromTheSettings)
{
    ConnectorSettings settings;
    settings.setFireProtection(true);
    settings.setSimplySupported(true);
    settings.setHeight(200);
    settings.setThickness(120);
    settings.setProfileDist(150);
    const auto checked = filled({});

    // The new record has no parent and is marked for JavaScript ownership, so a QML engine may
    // collect it. No engine is involved here, and the unique_ptr has to delete it. The record is
    // not added to the model, whose count stays 0.
    std::unique_ptr<Connector> record(checked->model.createConnector("ZEB", "D", "UR", &settings));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->parent(), nullptr);
    EXPECT_EQ(QQmlEngine::objectOwnership(record.get()), QQmlEngine::JavaScriptOwnership);
    EXPECT_EQ(record->info(Connector::TYPE), "D");
    EXPECT_EQ(record->info(Connector::VERSION), "UR");
    // Simply supported in the settings becomes a hinged support, and the profile distance of 150
    // arrives as the rib height.
    EXPECT_EQ(record->support(), Connector::HINGED);
    EXPECT_TRUE(record->flag(Connector::FIREPROTECTION));
    EXPECT_EQ(record->dimension(Connector::HEIGHT), 200);
    EXPECT_EQ(record->dimension(Connector::THICKNESS), 120);
    EXPECT_EQ(record->dimension(Connector::RIBHEIGHT), 150);
    EXPECT_EQ(checked->model.count(), 0);
    EXPECT_EQ(checked->model.createConnector("ZEB", "D", "", nullptr), nullptr);
}

namespace {

// One table row for filterParts: the source records, the merge mode and the rows expected from it,
// in their order.
struct MergeCase
{
    const char* name;
    std::vector<Connector> source;
    bool accumulateHalfSize;
    std::vector<Row> expected;
};

void PrintTo(const MergeCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<MergeCase> mergeCases()
{
    const std::vector<Connector> threeHalves{part(0, -1), part(4, -1), part(7, -1)};
    const std::vector<Connector> twoFullOneHalf{part(0), part(1, -1), part(2)};
    // By size, halves are counted on their own and negated: three halves give -3, and they form a
    // row apart from the full parts. Accumulated, two halves make one whole and the sign says that
    // a half is left over: three halves give -1 (one whole and a half), two full and a half give
    // -2, four halves give 2, and a single half gives 0. Rows are sorted, with 4 ribs before 6
    // although the 6-rib part comes first in the source.
    return {
        {"three halves accumulated", threeHalves, true, {{-1, {1, 5, 8}}}},
        {"three halves by size", threeHalves, false, {{-3, {1, 5, 8}}}},
        {"two full and a half accumulated", twoFullOneHalf, true, {{-2, {1, 2, 3}}}},
        {"two full and a half by size", twoFullOneHalf, false, {{-1, {2}}, {2, {1, 3}}}},
        {"a single half", {part(3, -1)}, true, {{0, {4}}}},
        {"four halves make two", {part(0, -1), part(1, -1), part(2, -1), part(3, -1)}, true, {{2, {1, 2, 3, 4}}}},
        {"kinds sorted by ribs", {part(0, 1, 6), part(1, 1, 4), part(2, 1, 6)}, true,
            {{1, {2}}, {2, {1, 3}}}},
        {"insulation elements left out",
            {insulation(0, Connector::FREE, {0}), part(1), insulation(2, Connector::CORNER, {0, 1})}, false,
            {{1, {2}}}},
        {"empty source", {}, true, {}},
    };
}

} // namespace

class ConnectorListModelParts : public testing::TestWithParam<MergeCase>
{
};

TEST_P(ConnectorListModelParts, MergeEqualConnectors)
{
    CheckedModel source;
    for (const Connector& connector : GetParam().source)
        source.model.append(connector);
    CheckedModel target;
    // A row that the source does not contain. It must be gone afterwards, since the filter
    // replaces the target's rows instead of adding to them.
    target.model.append(part(42));
    QSignalSpy counted(&target.model, &ConnectorListModel::countChanged);
    int layoutChanges = 0;
    QObject::connect(&target.model, &ConnectorListModel::layoutChanged, [&layoutChanges] { ++layoutChanges; });

    target.model.filterParts(&source.model, GetParam().accumulateHalfSize);

    EXPECT_EQ(rowsOf(target.model), GetParam().expected);
    // The storage has to be allocated for exactly the resulting rows. The signal counts below hold
    // for the empty source too.
    EXPECT_EQ(target.model.connectors().capacity(), GetParam().expected.size());
    EXPECT_EQ(counted.count(), 2);
    EXPECT_EQ(layoutChanges, 1);
    EXPECT_EQ(source.model.count(), static_cast<int>(GetParam().source.size()));
}

INSTANTIATE_TEST_SUITE_P(Table, ConnectorListModelParts, testing::ValuesIn(mergeCases()));

// Length, support and capacity do not keep two records apart. The merged row takes them from the
// first record, so it shows the capacity 0.4 and not the larger 0.9.
TEST(ConnectorListModel, MergedRowTakesTheFirstRecordsOtherFields)
{
    Connector longer = part(0);
    longer.setDimension(Connector::LENGTH, 1200);
    longer.setCapacity(Connector::ALL, 0.4);
    Connector hinged = part(1);
    hinged.setSupport(Connector::HINGED);
    hinged.setCapacity(Connector::ALL, 0.9);
    const auto source = filled({longer, hinged});
    CheckedModel target;

    target.model.filterParts(&source->model);

    ASSERT_EQ(target.model.count(), 1);
    const Connector& row = target.model.connector(0);
    EXPECT_EQ(row.positionList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(row.multiplicity(), 2);
    EXPECT_EQ(row.dimension(Connector::LENGTH), 1200);
    EXPECT_EQ(row.capacity(Connector::ALL), 0.4);
    EXPECT_EQ(row.support(), Connector::FIXED);
}

TEST(ConnectorListModel, FilteringAListIntoItselfKeepsItsRecords)
{
    const auto checked = filled({part(0), part(1), part(2, -1)});
    // Source and target are the same model, so the records must be read before the target is
    // emptied. The half part's row comes first.
    checked->model.filterParts(&checked->model, false);
    EXPECT_EQ(rowsOf(checked->model), (std::vector<Row>{{-1, {3}}, {2, {1, 2}}}));
}

// A corner shared by two boundaries is one record and one piece of the
// joint: it counts once, as every other interval without a connector does.
TEST(ConnectorListModel, EveryCornerElementIsOneInsulationRow)
{
    const auto source = filled({insulation(0, Connector::FREE, {0}), part(1),
        insulation(2, Connector::CORNER, {0, 1}), insulation(3, Connector::CORNER, {1}),
        insulation(4, Connector::FREE, {1})});
    const std::vector<int> insulations = ConnectorListModel::insulationRows(source->model);
    EXPECT_EQ(insulations, (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(insulations.capacity(), insulations.size());
    EXPECT_EQ(source->model.connectorRows(), std::vector<int>{1});

    CheckedModel target;
    // The four insulation records, two of them corners, become one row with the positions counted
    // from 1. Its multiplicity stays 0.
    target.model.filterInsulations(&source->model);
    EXPECT_EQ(rowsOf(target.model), (std::vector<Row>{{0, {1, 3, 4, 5}}}));
}

// The intervals without a connector below the exported count, each once,
// whatever order and number of records the list holds.
TEST(ConnectorListModel, InsulatedPositionsAreTheIntervalsNoConnectorHolds)
{
    const auto source = filled({insulation(0, Connector::CORNER, {0}), part(3), part(1),
        insulation(2, Connector::CORNER, {0, 1}), part(5)});
    // Seven intervals are 0 to 6, of which 1, 3 and 5 hold connectors. Intervals 4 and 6 have no
    // record at all and still count as insulated, so the result depends on the interval count and
    // not just on the records.
    source->model.setNumIntervals(7);
    EXPECT_EQ(source->model.insulatedPositions(), (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(source->model.insulatedNumbers(), QStringLiteral("1, 3, 5, 7"));
    source->model.setNumIntervals(0);
    EXPECT_TRUE(source->model.insulatedPositions().empty());
}

TEST(ConnectorListModel, SketchesDropUndesignableTypesAndIgnoreRibs)
{
    // This record never gets a type, so it is dropped together with the insulation element.
    Connector unknown;
    unknown.setPositionList({0});
    Connector wall = part(1);
    wall.setInfo(Connector::TYPE, "Y");
    Connector fewerRibs = part(2, 1, 3);
    fewerRibs.setDimension(Connector::RIBHEIGHT, 170);
    const auto source = filled({part(4), unknown, wall, fewerRibs, insulation(3, Connector::FREE, {0})});
    CheckedModel target;

    target.model.filterSketches(&source->model);

    ASSERT_EQ(target.model.count(), 2);
    const Connector& first = target.model.connector(0);
    const Connector& second = target.model.connector(1);
    EXPECT_EQ(first.info(Connector::TYPE), "Y");
    EXPECT_EQ(first.positionList(), std::vector<int>{2});
    EXPECT_EQ(second.info(Connector::TYPE), "D");
    // Ribs 5 and 3 and the differing rib height do not separate the two D records. Their positions
    // stay in source order, 5 before 3, unlike a sorted list.
    EXPECT_EQ(second.positionList(), (std::vector<int>{5, 3}));
    for (const Connector& row : target.model.connectors()) {
        // The merged rows carry fixed values, 2 ribs and a rib height of 110, instead of those of
        // the source records.
        EXPECT_EQ(row.ribs(), 2);
        EXPECT_EQ(row.dimension(Connector::RIBHEIGHT), 110);
        EXPECT_EQ(row.info(Connector::SKETCH), QString::number(row.sketchId()));
    }
    EXPECT_NE(first.info(Connector::SKETCH), second.info(Connector::SKETCH));
}

TEST(ConnectorListModel, BoundaryListNarrowsTheRowsToOneBoundary)
{
    Connector first = part(0);
    first.setBoundaryList({1});
    Connector second = part(1, -1);
    second.setBoundaryList({2});
    const Connector corner = insulation(2, Connector::CORNER, {1, 2});
    const auto source = filled({first, second, corner});
    CheckedModel target;
    QSignalSpy counted(&target.model, &ConnectorListModel::countChanged);

    target.model.filterBoundary(&source->model, 2);

    // This filter does not merge or renumber: the half keeps -1 and positions still count from 0.
    // The corner on boundaries 1 and 2 is listed under boundary 2 alone, while the source keeps
    // both.
    EXPECT_EQ(rowsOf(target.model), (std::vector<Row>{{-1, {1}}, {0, {2}}}));
    for (const Connector& row : target.model.connectors())
        EXPECT_EQ(row.boundaryList(), std::vector<int>{2});
    EXPECT_EQ(counted.count(), 2);
    EXPECT_EQ(source->model.connector(2).boundaryList(), (std::vector<int>{1, 2}));
}

TEST(ConnectorListModel, AMissingSourceEmptiesTheTarget)
{
    const auto checked = filled({part(0)});
    checked->model.filterParts(nullptr);
    EXPECT_EQ(checked->model.count(), 0);
    // The first filter has already emptied the model, so a row is needed again for the second to
    // have something to remove.
    checked->model.append(part(0));
    checked->model.filterBoundary(nullptr, 0);
    EXPECT_EQ(checked->model.count(), 0);
}
