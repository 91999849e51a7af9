/*
 * Checks the header of a project file in both directions: what is written about the path, system
 * and user, and which versions and time are read back. The writing tests fill the shared user
 * settings through a fixture that empties them again. The reading tests feed short texts to a
 * freshly built header, whose fields already describe the running program.
 */
#include "projectfile/FileHeader.h"

#include "GoldenFile.h"
#include "ProjectTrees.h"
#include "settings/AppSettings.h"
#include "settings/Identity.h"
#include "settings/SystemInfo.h"
#include "settings/User.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <stdexcept>

using zeb::interface::FileHeader;

namespace {

const std::string goldenDir = quarix::test::sourceTree() + "/tests/projectfile/golden";

// The user whose data the header carries; the settings are the test's own.
class HeaderUser : public testing::Test
{
protected:
    void SetUp() override { setUser({"Erika Muster", "Planbüro\nNord", "Hauptstr. 1", "0123 456", "em@example.org"}); }
    // The settings object is shared by the whole process, so data left here would reach the tests
    // that run later.
    void TearDown() override { setUser({"", "", "", "", ""}); }

    // Takes five strings in the order name, company, address, phone, mail; a shorter list would be
    // indexed past its end.
    static void setUser(const QStringList& data)
    {
        zeb::settings::User& user = *zeb::AppSettings::instance()->user();
        user.setName(data[0]);
        user.setCompany(data[1]);
        user.setAddress(data[2]);
        user.setPhone(data[3]);
        user.setMail(data[4]);
    }
};

struct HeaderCase
{
    const char* name;
    std::string text;
    QVersionNumber fileVersion;
    qint64 seconds;
    QVersionNumber appVersion;
};

} // namespace

// The golden file stands for a file at "@PATH@" on a system "@SYSTEM@".
// A line break in the user's data would start a line of keys: it becomes a blank.
TEST_F(HeaderUser, HeaderAndFooterGolden)
{
    const QString path = "/projects/Wohnanlage.balcony.qxt";
    FileHeader header(QUrl::fromLocalFile(path));
    // A new header carries the current time, which would make the text differ from the golden file
    // on every run.
    header.time = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    std::ostringstream text;
    header.writeHeader(text);
    text << "...sections...\n";
    header.writeFooter(text);

    std::string general = text.str();
    general = std::regex_replace(general, std::regex(path.toStdString()), "@PATH@");
    const std::string system = zeb::SystemInfo::instance()->summary().toStdString();
    // If the summary is not in the text, find gives npos and replace throws std::out_of_range, so
    // a header without it fails the test.
    general.replace(general.find(system), system.size(), "@SYSTEM@");
    quarix::test::expectGolden(goldenDir + "/headerAndFooter.txt", general);
}

// The debug access code typed as the company stays on this computer: the
// header of a saved file, which travels, leaves it out; a company one
// character off it is a company and stays.
TEST_F(HeaderUser, LeavesOutTheDebugAccessCode)
{
    const QString code = zeb::app::editionDebugAccessCode();
    ASSERT_TRUE(zeb::AppSettings::instance()->isDebugAccessCode(code));
    const struct
    {
        QString company;
        bool shown;
    } cases[] = {{code, false}, {code.chopped(1), true}, {code + "X", true}};
    for (const auto& c : cases) {
        setUser({"Erika Muster", c.company, "Hauptstr. 1", "0123 456", "em@example.org"});
        std::ostringstream text;
        FileHeader(QUrl::fromLocalFile("/projects/a.qxt")).writeHeader(text);
        // Searches for the code without its last character, which all three companies contain: for
        // a code "ABCD" they are "ABCD", "ABC" and "ABCDX", and "ABC" is found in each. One search
        // therefore serves every row.
        EXPECT_EQ(text.str().find(code.chopped(1).toStdString()) != std::string::npos, c.shown) << text.str();
        EXPECT_NE(text.str().find("Erika Muster, "), std::string::npos) << text.str();
    }
}

TEST(FileHeader, ReadsTheVersionsAndTheTime)
{
    const HeaderCase cases[] = {
        {"all keys", "fileVersion { 1 2 1 }\ntimestamp 86400\nversion { 3 0 0 }\n", {1, 2, 1}, 86400, {3, 0, 0}},
        {"without fileVersion", "timestamp 5\nversion { 2 9 }\n", {1, 0, 0}, 5, {2, 9}},
        {"no keys", "# comment only\n", {1, 0, 0}, 0, {}},
        {"four numbers", "fileVersion { 1 1 0 1 }\n", {1, 1, 0, 1}, 0, {}},
        {"other sections around", "projectName \"x\"\nfileVersion { 1 1 }\nlength1 5\n", {1, 1}, 0, {}},
    };
    for (const HeaderCase& c : cases) {
        // The new header starts with the program's own versions and the current time. A missing
        // key must replace these: without fileVersion the result is 1.0.0, without timestamp
        // second 0 of 1970, without version an empty number.
        FileHeader header(QUrl::fromLocalFile("/x.qxt"));
        std::istringstream text(c.text);
        header.readHeader(text);
        // The number of segments counts too: 1.1 and 1.1.0 are not equal as QVersionNumber.
        EXPECT_EQ(header.fileVersion, c.fileVersion) << c.name;
        EXPECT_EQ(header.time, QDateTime::fromSecsSinceEpoch(c.seconds, Qt::UTC)) << c.name;
        EXPECT_EQ(header.appVersion, c.appVersion) << c.name;
    }
}

TEST(FileHeader, MalformedValueThrows)
{
    FileHeader header(QUrl::fromLocalFile("/x.qxt"));
    std::istringstream text("fileVersion { 1 x }\n");
    EXPECT_THROW(header.readHeader(text), std::runtime_error);
}

TEST(FileHeader, NewHeaderDescribesTheRunningProgram)
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const FileHeader header(QUrl::fromLocalFile("/x.qxt"));
    // The versions are written out, so raising one in the program fails this test until the number
    // here follows.
    EXPECT_EQ(header.fileVersion, QVersionNumber(1, 2, 3));
    EXPECT_EQ(header.appVersion, QVersionNumber(3, 0, 0));
    // Checked on its own because comparing two QDateTime values looks at the moment, not at the
    // time zone they are kept in.
    EXPECT_EQ(header.time.timeSpec(), Qt::UTC);
    EXPECT_GE(header.time, before);
}
