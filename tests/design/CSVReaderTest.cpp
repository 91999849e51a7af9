/*
 * Writes small tables as raw bytes to temporary files, reads them with CSVReader and compares the
 * return value, the rows and the caller's log string. The parameterised cases fix how lines are
 * split. The single tests cover character decoding, a missing file, tables without data rows and
 * repeated reads into one reader.
 */
#include "design/CSVReader.h"

#include "MessageCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

// Stands in the global namespace because GoogleTest finds PrintTo through the namespace of the
// argument's type, here QString's.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using zeb::interface::CSVReader;

namespace {

// Writes bytes to a file in a folder of its own.
class TableFile
{
public:
    explicit TableFile(const QByteArray& bytes) : m_path(m_dir.filePath("table.csv"))
    {
        // Opened without the Text flag, so "\r\n" reaches the disk unchanged. The destructor
        // closes the file, which flushes the bytes before a test reads them.
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QString& path() const { return m_path; }

private:
    // Must stay declared before m_path: the constructor builds the path from it. Its destructor
    // removes the folder, so the table lasts only as long as this object.
    QTemporaryDir m_dir;
    QString m_path;
};

struct ReadCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    QByteArray bytes;
    std::vector<QStringList> rows;
};

void PrintTo(const ReadCase& readCase, std::ostream* out)
{
    *out << readCase.name;
}

class CSVReaderRows : public testing::TestWithParam<ReadCase>
{
};

TEST_P(CSVReaderRows, SplitsLinesAfterTheHeader)
{
    const TableFile table(GetParam().bytes);
    CSVReader reader;
    QString log = "before";
    EXPECT_TRUE(reader.read(table.path(), log));
    EXPECT_EQ(reader.rows(), GetParam().rows);
    EXPECT_EQ(log, QString("before"));
}

// The last field keeps its line break: "a;b\n" gives "a" and "b\n", while ";;\n" and "\n" give no
// row. The NUL case passes its length, 11 bytes, since a plain C string would end at the first
// NUL.
INSTANTIATE_TEST_SUITE_P(Tables, CSVReaderRows,
    testing::Values(
        ReadCase{"BlankAndSeparatorLinesDropped", "h1;h2\na;b\n;;\n\nc\n", {{"a", "b\n"}, {"c\n"}}},
        ReadCase{"TrailingSeparatorGivesAnEmptyField", "h\na;\n", {{"a", "\n"}}},
        ReadCase{"EmptyFieldsKeptInsideALine", "h\n;x;;\n", {{"", "x", "", "\n"}}},
        ReadCase{"LastLineWithoutBreak", "h\na;b\nc;d", {{"a", "b\n"}, {"c", "d"}}},
        ReadCase{"WindowsBreaksArriveAsNewline", "h\r\na;b\r\n;\r\n", {{"a", "b\n"}}},
        ReadCase{"QuotesAreText", "h\n\"a;b\"\n", {{"\"a", "b\"\n"}}},
        ReadCase{"Utf8BytesAreLatin1Characters", "h\n\xc3\xa4\n",
            {{QString::fromLatin1("\xc3\xa4\n")}}},
        ReadCase{"NulBytesAreCharactersToo", QByteArray("h\na\0b;c\0\nd\n", 11),
            {{QString::fromLatin1("a\0b", 3), QString::fromLatin1("c\0\n", 3)}, {"d\n"}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// K, two characters for the two umlaut bytes, l and n make 5; decoding as UTF-8 would give 4.
TEST(CSVReader, Utf8UmlautGivesTwoCharacters)
{
    const TableFile table("h\nK\xc3\xb6ln;x\n");
    CSVReader reader;
    QString log;
    ASSERT_TRUE(reader.read(table.path(), log));
    EXPECT_EQ(reader.rows().at(0).at(0).size(), 5);
}

TEST(CSVReader, MissingFileGivesFalseAndNamesTheFileInTheDebugOutput)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("missing.csv");
    CSVReader reader;
    QString log = "kept";
    quarix::test::MessageCapture capture;
    EXPECT_FALSE(reader.read(path, log));
    EXPECT_EQ(log, QString("kept"));
    EXPECT_TRUE(reader.rows().empty());
    ASSERT_EQ(capture.messages().size(), 1);
    // Compares only up to the quote that opens the reason, leaving the reason's wording free.
    EXPECT_TRUE(capture.messages().at(0).startsWith("CSVReader: Error reading \"" + path + "\": \""))
        << capture.messages().at(0).toStdString();
}

TEST(CSVReader, HeaderAndBlankLinesOnlyGiveFalse)
{
    // A header alone, a header with only droppable lines, and a file without even a header.
    for (const QByteArray& bytes : {QByteArray("h;i\n"), QByteArray("h\n\n;;\n"), QByteArray()}) {
        const TableFile table(bytes);
        CSVReader reader;
        QString log = "kept";
        EXPECT_FALSE(reader.read(table.path(), log)) << bytes.toStdString();
        EXPECT_EQ(log, QString("kept"));
    }
}

TEST(CSVReader, AppendsToRowsOfAnEarlierRead)
{
    // Each file has its own header, and both are dropped.
    const TableFile first("h\na\n");
    const TableFile second("h\nb\n");
    CSVReader reader;
    QString log;
    ASSERT_TRUE(reader.read(first.path(), log));
    ASSERT_TRUE(reader.read(second.path(), log));
    EXPECT_EQ(reader.rows(), (std::vector<QStringList>{{"a\n"}, {"b\n"}}));
}

} // namespace
