/*
 * Checks a table model of competitor products and the filter proxy it owns, from parsing
 * semicolon-separated text to the texts, lists and signals handed out. Most tests share a fixture
 * that starts with the built-in table, and many then load a seven-row table from a temporary file.
 * Expected values therefore trace back either to that small table or to the built-in resource.
 * While a fixture test runs, Qt's model testers watch both model and filter, and the process-wide
 * default locale is changed until teardown.
 */
#include "design/ComparisonListModel.h"

#include "design/ComparisonListFilter.h"

#include "MessageCapture.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// GoogleTest finds PrintTo through argument-dependent lookup, so this overload has to sit in the
// global namespace of QString, not in the unnamed one below. Without it a failed comparison would
// not show readable text.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

static void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '(' << texts.join(", ").toStdString() << ')';
}

using zeb::interface::ComparisonListFilter;
using zeb::interface::ComparisonListModel;
using zeb::interface::Connector;

namespace {

// Vendors A, B, A; rows 1 and 2 carry vendor, version and thickness from
// row 0, row 2 has text as thickness; the last line has too few cells.
//   row 0  A K1 v1 180      row 4  A K1 v1  80
//   row 1  A K2 v1 180      row 5  A K1 v1 200
//   row 2  A K2 v1 180      row 6  A K1 v2 120
//   row 3  B Q  m  200
const char* const table = "Hersteller;Typ;Variante;Dicke\n"
                          "A;K1;v1;180;1000;C25/30;30;33,6;12;D;1,25;DP;48,5;r1;r2\n"
                          ";K2;;0;x;C25/30;0;0;0;H;0;;\n"
                          ";;;abc;500;C20/25;25;1.5;2,26;H;0,4;;;\n"
                          "B;Q;m;200;1000;C30/37;20;10;20;DUR;0,3;DUS;24;x\n"
                          "A;K1;v1;80;1000;C25/30;30;10;10;D;0,5;;;\n"
                          ";;;200;1000;C25/30;30;10;10;D;0,5;;;\n"
                          ";;v2;120;1000;C25/30;30;10;10;D;0,5;;;\n"
                          "short;line;too;few\n";

QStringList strings(const QStringListModel* list)
{
    return list->stringList();
}

// A model with its filter checked by Qt's model tester, on a German
// locale so that a locale-bound number parser would fail.
class ComparisonListModelTest : public testing::Test
{
protected:
    // The model is built first because both testers attach to it or to its filter. They already
    // see the built-in rows, so later loads are checked as changes to a filled model.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_tableFile = write("table.csv", table);
        m_model = std::make_unique<ComparisonListModel>();
        // Fatal mode ends the whole test program at the first broken model rule, instead of
        // marking a single test as failed.
        m_modelTester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_filterTester = std::make_unique<QAbstractItemModelTester>(
            m_model->filtered(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // Testers go before the model they observe. The filter needs no reset of its own, since it is
    // a child of the model and is deleted with it.
    void TearDown() override
    {
        m_filterTester.reset();
        m_modelTester.reset();
        m_model.reset();
        QLocale::setDefault(m_previous);
    }

    // Returns the full path. The local QFile closes on return, which flushes the bytes before a
    // caller loads the file. EXPECT is used because ASSERT needs a function returning void.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QVariant value(int row, ComparisonListModel::Role role) const
    {
        return m_model->index(row, 0).data(role);
    }
    ComparisonListModel& model() { return *m_model; }
    ComparisonListFilter& filter() { return *m_model->filtered(); }

    QString m_tableFile;

private:
    // Default-constructed together with the fixture, before SetUp runs, so it holds the default
    // locale that TearDown puts back.
    QLocale m_previous;
    QTemporaryDir m_dir;
    std::unique_ptr<ComparisonListModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
    std::unique_ptr<QAbstractItemModelTester> m_filterTester;
};

TEST_F(ComparisonListModelTest, LoadsTheBuiltInTableAtConstruction)
{
    EXPECT_EQ(model().count(), 12);
    EXPECT_EQ(strings(model().vendors()), (QStringList{"Anbieter Nord", "Anbieter Ost", "Anbieter West"}));
    EXPECT_EQ(model().log(), QString("Read database from :/data/Competitors.csv"));
    EXPECT_EQ(filter().count(), 12);
}

// Guards the shipped data itself: 14 separators make 15 cells per line. The header is read before
// the loop, so it is neither counted nor held to ASCII.
TEST(ComparisonTable, BuiltInTableHasFifteenCellsAndItsHeader)
{
    QFile file(ComparisonListModel::builtInTable);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(file.readLine()),
        QString::fromUtf8("Hersteller;Typ;Variante;Deckenstärke ;Elementlänge;Beton;Betondeckung;MRd;VRd;ZEB-RV;"
                          "theoretischer Achsabstand;ZEB-RV Alternative;VRd,zug;Bemerkung 1;Bemerkung 2\n"));
    int lines = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        EXPECT_EQ(line.count(';'), 14) << line.toStdString();
        // The cast makes bytes above 127 negative even on platforms where plain char is unsigned.
        for (char byte : line)
            EXPECT_GE(static_cast<signed char>(byte), 0) << "non-ASCII byte in " << line.toStdString();
        ++lines;
    }
    EXPECT_EQ(lines, 16);
}

// An empty cell takes the value of the row above, and so does a thickness of 0 or "abc": rows 1
// and 2 both end up with 180. Row 6 inherits A and K1 from row 4 by way of row 5, but brings its
// own v2 and 120.
TEST_F(ComparisonListModelTest, CarriesVendorTypeVersionAndThickness)
{
    ASSERT_TRUE(model().load(m_tableFile));
    ASSERT_EQ(model().count(), 7);
    const struct
    {
        int row;
        const char* vendor;
        const char* type;
        const char* version;
        int thickness;
    } rows[] = {{1, "A", "K2", "v1", 180}, {2, "A", "K2", "v1", 180}, {5, "A", "K1", "v1", 200},
        {6, "A", "K1", "v2", 120}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        EXPECT_EQ(value(row.row, ComparisonListModel::VendorRole).toString(), QString(row.vendor));
        EXPECT_EQ(value(row.row, ComparisonListModel::TypeRole).toString(), QString(row.type));
        EXPECT_EQ(value(row.row, ComparisonListModel::VersionRole).toString(), QString(row.version));
        EXPECT_EQ(value(row.row, ComparisonListModel::ThicknessRole).toInt(), row.thickness);
    }
}

// The cell "1,25" is stored as 1 / 1.25 = 0.8, and the role turns it back into 1.25. A cell of 0
// stays 0 in both directions, so no division by zero leaks out as infinity.
TEST_F(ComparisonListModelTest, AxisDistanceIsStoredAsItsReciprocal)
{
    ASSERT_TRUE(model().load(m_tableFile));
    const Connector& own = std::get<1>(model().rows()[0]);
    EXPECT_DOUBLE_EQ(own.capacity(Connector::ALL), 0.8);
    EXPECT_DOUBLE_EQ(value(0, ComparisonListModel::ZebAxisRole).toDouble(), 1.25);
    EXPECT_EQ(std::get<1>(model().rows()[1]).capacity(Connector::ALL), 0.0);
    EXPECT_EQ(value(1, ComparisonListModel::ZebAxisRole).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(value(0, ComparisonListModel::ZebForceRole).toDouble(), 48.5);
    // The second element of a row is the own product, so its vendor is fixed and its version stays
    // empty, although the table row says A and v1.
    EXPECT_EQ(own.info(Connector::VENDOR), QString("ZEB"));
    EXPECT_EQ(own.info(Connector::VERSION), QString());
}

TEST_F(ComparisonListModelTest, RolesOfAFullRow)
{
    ASSERT_TRUE(model().load(m_tableFile));
    const QVariantMap row = model().get(0);
    EXPECT_EQ(row.value("pos").toInt(), 0);
    EXPECT_EQ(row.value("concrete").toInt(), 30);
    EXPECT_EQ(row.value("properties").toString(), QString("C25/30, c=30, M=33.6, V=12.0"));
    EXPECT_EQ(row.value("label").toString(), QString("A K1 v1, t=180, l=1000, c=30, M=33.6, V=12.0"));
    EXPECT_EQ(row.value("zebType").toString(), QString("D"));
    EXPECT_EQ(row.value("zebAlt").toString(), QString("DP"));
    // The two remark cells are joined without a separator, and the last one keeps the line break
    // that ends the line.
    EXPECT_EQ(row.value("zebRemark").toString(), QString("r1r2\n"));
    EXPECT_EQ(row.size(), 13);
}

// The label drops length, cover, M and V when they are zero, while the properties text always
// prints them. Row 1 has "x" as length, which reads as 0 and so disappears. In row 2 both "1.5"
// and "2,26" are accepted as decimals, and 2.26 is rounded to 2.3.
TEST_F(ComparisonListModelTest, LabelLeavesOutZeroValues)
{
    ASSERT_TRUE(model().load(m_tableFile));
    EXPECT_EQ(value(1, ComparisonListModel::LabelRole).toString(), QString("A K2 v1, t=180"));
    EXPECT_EQ(value(1, ComparisonListModel::PropertiesRole).toString(), QString("C25/30, c=0, M=0.0, V=0.0"));
    EXPECT_EQ(value(1, ComparisonListModel::ZebRemarkRole).toString(), QString());
    EXPECT_EQ(value(2, ComparisonListModel::LabelRole).toString(), QString("A K2 v1, t=180, l=500, c=25, M=1.5, V=2.3"));
}

// The built-in table has rows 0 to 11, so -1 and 12 are the nearest indices outside. All 13 names
// must still be present, each with an invalid value.
TEST_F(ComparisonListModelTest, RowOutsideGivesEveryNameEmpty)
{
    for (int row : {-1, 12}) {
        const QVariantMap values = model().get(row);
        EXPECT_EQ(values.size(), 13);
        for (const QVariant& value : values)
            EXPECT_FALSE(value.isValid());
    }
}

// A vendor is listed whenever it differs from the row before, so A appears again after B; the list
// is neither sorted nor free of duplicates.
TEST_F(ComparisonListModelTest, VendorListKeepsTableOrderOfRuns)
{
    ASSERT_TRUE(model().load(m_tableFile));
    EXPECT_EQ(strings(model().vendors()), (QStringList{"A", "B", "A"}));
}

// Each choice fills the list one level below, so the calls run from vendor down to version. Rows
// 0, 4 and 5 remain for A, K1, v1.
TEST_F(ComparisonListModelTest, ChoiceListsOfTheLowerLevels)
{
    ASSERT_TRUE(model().load(m_tableFile));
    QSignalSpy types(&model(), &ComparisonListModel::typesChanged);
    model().filterVendor("A");
    EXPECT_EQ(types.count(), 1);
    EXPECT_EQ(strings(model().types()), (QStringList{"K1", "K2"}));
    EXPECT_EQ(filter().count(), 6);

    model().filterType("K1");
    EXPECT_EQ(strings(model().versions()), (QStringList{"v1", "v2"}));
    model().filterVersion("v1");
    // Sorted as numbers: sorting as text would put "80" last.
    EXPECT_EQ(strings(model().thicknesses()), (QStringList{"80", "180", "200"}));
    EXPECT_EQ(filter().count(), 3);

    // A new vendor refills the types at once, but the thickness list keeps its former content
    // until a version is chosen again.
    model().filterVendor("B");
    EXPECT_EQ(strings(model().types()), QStringList{"Q"});
    EXPECT_EQ(strings(model().thicknesses()), (QStringList{"80", "180", "200"}));
}

TEST_F(ComparisonListModelTest, EmptyCriteriaLetEveryRowPass)
{
    ASSERT_TRUE(model().load(m_tableFile));
    model().filterVendor("A");
    model().filterType("K1");
    model().filterVersion("v1");
    filter().setThickness(200);
    ASSERT_EQ(filter().count(), 1);
    EXPECT_EQ(filter().getGlobalIndex(0), 5);
    // Thickness 0 means no thickness criterion, so rows 0, 4 and 5 pass again.
    filter().setThickness(0);
    EXPECT_EQ(filter().count(), 3);
    // Clearing the vendor clears type and version as well; otherwise K1 and v1 would still hold
    // back rows 1, 2, 3 and 6.
    filter().setVendor("");
    EXPECT_EQ(filter().count(), 7);
    EXPECT_EQ(filter().criteria().info(Connector::TYPE), QString());
    EXPECT_EQ(filter().criteria().info(Connector::VERSION), QString());
}

TEST_F(ComparisonListModelTest, GlobalIndexOutsideTheFilteredRows)
{
    ASSERT_TRUE(model().load(m_tableFile));
    model().filterVendor("B");
    EXPECT_EQ(filter().getGlobalIndex(0), 3);
    EXPECT_EQ(filter().getGlobalIndex(-1), -1);
    EXPECT_EQ(filter().getGlobalIndex(1), -1);
}

// A load that yields no rows, or cannot open its file, must leave rows, lists and filter as they
// were. Only the log changes, once per path.
TEST_F(ComparisonListModelTest, FailedLoadKeepsTheTable)
{
    ASSERT_TRUE(model().load(m_tableFile));
    model().filterVendor("A");
    const QStringList types = strings(model().types());
    const int filtered = filter().count();
    // Watches the start of a reset, so even one that is begun and then abandoned would be noticed.
    QSignalSpy reset(&model(), &ComparisonListModel::modelAboutToBeReset);
    QSignalSpy log(&model(), &ComparisonListModel::logChanged);
    const QString empty = write("empty.csv", "header only\n\n");
    const QString missing = empty + ".missing";

    for (const QString& path : {empty, missing}) {
        quarix::test::MessageCapture capture;
        EXPECT_FALSE(model().load(path));
        EXPECT_EQ(model().log(), "Read database from " + path);
    }
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(log.count(), 2);
    EXPECT_EQ(model().count(), 7);
    EXPECT_EQ(value(3, ComparisonListModel::VendorRole).toString(), QString("B"));
    EXPECT_EQ(strings(model().vendors()), (QStringList{"A", "B", "A"}));
    EXPECT_EQ(strings(model().types()), types);
    EXPECT_EQ(filter().count(), filtered);
}

// The spies are created after the constructor has loaded the built-in table, so they count this
// load alone.
TEST_F(ComparisonListModelTest, SuccessfulLoadResetsOnce)
{
    QSignalSpy reset(&model(), &ComparisonListModel::modelReset);
    QSignalSpy vendors(&model(), &ComparisonListModel::vendorsChanged);
    ASSERT_TRUE(model().load(m_tableFile));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(vendors.count(), 1);
    EXPECT_EQ(filter().count(), 7);
}

TEST_F(ComparisonListModelTest, LogWriteSignalsOnlyAChange)
{
    QSignalSpy log(&model(), &ComparisonListModel::logChanged);
    model().setLog(model().log());
    EXPECT_EQ(log.count(), 0);
    model().setLog("other");
    EXPECT_EQ(log.count(), 1);
}

TEST_F(ComparisonListModelTest, OwnsItsFilterAndLists)
{
    EXPECT_EQ(model().filtered()->parent(), &model());
    EXPECT_EQ(model().vendors()->parent(), &model());
    EXPECT_EQ(model().thicknesses()->parent(), &model());
    EXPECT_EQ(model().filtered()->sourceModel(), &model());
}

// A filter used on its own has no source model to ask, and must answer with 0 rows and -1.
TEST(ComparisonListFilter, WithoutSourceNoRowPasses)
{
    ComparisonListFilter filter;
    EXPECT_EQ(filter.count(), 0);
    EXPECT_EQ(filter.getGlobalIndex(0), -1);
}

} // namespace
