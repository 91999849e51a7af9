#include "projectfile/TextFileIO.h"

#include "GoldenFile.h"
#include "ProjectTrees.h"
#include "settings/AppSettings.h"
#include "settings/Stiffness.h"
#include "projectfile/FileHeader.h"
#include "projectfile/PageObjects.h"
#include "projectfile/ProjectBytes.h"
#include "sections/SectionStreams.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <sstream>
#include <type_traits>

using namespace zeb::interface;
using quarix::test::readFile;

namespace {

void writeFile(const QString& path, const std::string& bytes)
{
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// A file in a temporary folder of its own.
class ProjectFile
{
public:
    explicit ProjectFile(const QString& name = "project.balcony.qxt")
        : url(QUrl::fromLocalFile(m_folder.filePath(name)))
        , path(url.toLocalFile())
    {
    }

    std::string bytes() const { return readFile(path.toStdString()); }
    void replaceBytes(const std::string& bytes) const { writeFile(path, bytes); }
    QStringList folderEntries() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir m_folder;

public:
    const QUrl url;
    const QString path;
};

std::string tagOf(bool scrambled)
{
    return scrambled ? "(scr)" : "(plain)";
}

std::string readLine(const ProjectFile& file, bool scrambled)
{
    return "Read '" + file.path.toStdString() + "' " + tagOf(scrambled) + "\n";
}

std::string saveLine(const ProjectFile& file, bool scrambled)
{
    return "Save '" + file.path.toStdString() + "' " + tagOf(scrambled) + "\n";
}

template <typename Page>
void expectRoundTrip(const QString& type, bool scrambled)
{
    SCOPED_TRACE(type.toStdString() + " " + tagOf(scrambled));
    ProjectFile file;
    Page saved(type);
    saved.fill(1);
    TextFileIO io;
    io.setScramble(scrambled);
    ASSERT_TRUE(saved.save(io, file.url)) << io.err().toStdString();

    Page loaded(type);
    loaded.fill(2);
    ASSERT_TRUE(loaded.load(io, file.url, true)) << io.err().toStdString();
    expectSameState(loaded.state(), saved.state());
    EXPECT_EQ(io.err(), QString());
}

// Loads file into page and expects the load to fail without a trace on the
// page: the same properties and sections as before, and no signal.
void expectFailedLoadChangesNothing(PageObjects& page, TextFileIO& io, const QUrl& url)
{
    const PageState before = page.state();
    const auto logs = page.watch();
    EXPECT_FALSE(page.load(io, url, true));
    EXPECT_EQ(signalsOf(logs), QStringList());
    expectSameState(page.state(), before);
}

std::string withoutLine(std::string text, const std::string& key)
{
    return std::regex_replace(text, std::regex("(^|\n)" + key + " [^\n]*\n"), "$1");
}

// The text with the value of key's line replaced by value.
std::string withValue(const std::string& text, const std::string& key, const std::string& value)
{
    return std::regex_replace(text, std::regex("(^|\n)(" + key + " +)[^\n]*\n"), "$1$2" + value + "\n");
}

// A stored balcony file opens with its results where it holds them.
template <typename Geometry>
void expectOpensWithItsResults(const QString& path, const QString& type)
{
    SCOPED_TRACE(path.toStdString());
    BalconyPage<Geometry> page(type);
    TextFileIO io;
    ASSERT_TRUE(page.load(io, QUrl::fromLocalFile(path), true)) << io.err().toStdString();
    const QString text = QString::fromStdString(quarix::test::readFile(path.toStdString()));
    const bool computed = text.contains(QRegularExpression("^projectComputed +1$", QRegularExpression::MultilineOption));
    EXPECT_EQ(page.project.computed(), computed);
    EXPECT_EQ(io.err(), QString());
}

} // namespace

TEST(TextFileIO, EveryPageTypeRoundTripsInBothModes)
{
    for (bool scrambled : {true, false}) {
        expectRoundTrip<BalconyPage<RectangularGeometry>>("cantilever", scrambled);
        expectRoundTrip<BalconyPage<RectangularGeometry>>("loggia", scrambled);
        expectRoundTrip<BalconyPage<RectangularGeometry>>("innerCorner", scrambled);
        expectRoundTrip<BalconyPage<LShapedGeometry>>("outerCorner", scrambled);
        expectRoundTrip<CasePage>("krag", scrambled);
        expectRoundTrip<CasePage>("konsole", scrambled);
        expectRoundTrip<CasePage>("attika", scrambled);
    }
}

namespace {

// The bytes of a plain project file without the lines that hold the time of
// the save.
std::string withoutTimeLines(const std::string& bytes)
{
    std::istringstream lines(bytes);
    const QString savedAt = QDateTime::currentDateTimeUtc().toString(Qt::TextDate).left(10);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("timestamp", 0) != 0 && !QString::fromStdString(line).contains(savedAt))
            kept += line + '\n';
    }
    return kept;
}

// Values that need all 17 significant digits, in every kind of section
// that holds doubles.
template <typename Page>
void fillWithLongValues(Page& page)
{
    const double third = 1.0 / 3.0;
    if constexpr (std::is_same_v<Page, CasePage>) {
        page.material.setYieldStressSteel(478.0 + third);
        page.sample.setResult(0.1 + 0.2);
    } else {
        page.parameters.setSpringStiffness(1234567.0 + third);
        page.geometry.replaceBoundaryColumns(std::vector<std::vector<double>>(page.geometry.numBoundaries(), {third}));
        page.material.setEModulConcrete(33000.0 + third);
        page.loads.setDeadWeight(2512.345 + 1e-10);
        page.reactions.setQ(1, QVariantList{third, 0.1 + 0.2, -2.0 / 3.0});
    }
}

// Save, load into a page filled otherwise, save again: the two files agree
// byte for byte apart from the time of the save.
template <typename Page>
void expectExactSecondSave(const QString& type)
{
    SCOPED_TRACE(type.toStdString());
    ProjectFile file;
    Page saved(type);
    saved.fill(1);
    fillWithLongValues(saved);
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, file.url)) << io.err().toStdString();
    const std::string first = file.bytes();
    Page loaded(type);
    loaded.fill(2);
    ASSERT_TRUE(loaded.load(io, file.url, true)) << io.err().toStdString();
    ASSERT_TRUE(loaded.save(io, file.url)) << io.err().toStdString();
    // The sample case keeps no connectors in the file, so its page differs
    // there; the bytes tell the rest.
    if constexpr (!std::is_same_v<Page, CasePage>)
        expectSameState(loaded.state(), saved.state());
    EXPECT_EQ(withoutTimeLines(file.bytes()), withoutTimeLines(first));
}

} // namespace

TEST(TextFileIO, EveryPageTypeSavesAgainExactly)
{
    expectExactSecondSave<BalconyPage<RectangularGeometry>>("cantilever");
    expectExactSecondSave<BalconyPage<RectangularGeometry>>("loggia");
    expectExactSecondSave<BalconyPage<RectangularGeometry>>("innerCorner");
    expectExactSecondSave<BalconyPage<LShapedGeometry>>("outerCorner");
    expectExactSecondSave<CasePage>("krag");
    expectExactSecondSave<CasePage>("konsole");
    expectExactSecondSave<CasePage>("attika");
}

TEST(TextFileIO, BalconyOperationsReportEveryAttempt)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> page("loggia");
    page.fill(1);
    TextFileIO io;
    io.setScramble(true);
    ASSERT_TRUE(page.save(io, file.url));
    EXPECT_EQ(io.log().toStdString(), saveLine(file, true));
    ASSERT_TRUE(page.load(io, file.url, true));
    EXPECT_EQ(io.log().toStdString(), readLine(file, true) + "success\n");
    EXPECT_EQ(io.err(), QString());
}

// The file holds the header, the page's sections in their order and the footer.
TEST(TextFileIO, FileHoldsHeaderSectionsAndFooter)
{
    ProjectFile file;
    BalconyPage<LShapedGeometry> page("outerCorner");
    page.fill(3);
    TextFileIO io;
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(page.save(io, file.url));
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    const std::string text = file.bytes();
    std::smatch timestamp;
    ASSERT_TRUE(std::regex_search(text, timestamp, std::regex("\ntimestamp +([0-9]+)\n")));
    const qint64 seconds = std::stoll(timestamp[1]);
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);

    FileHeader header(file.url);
    header.time = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    std::ostringstream expected;
    header.writeHeader(expected);
    page.writeSections(expected);
    header.writeFooter(expected);
    EXPECT_EQ(text, expected.str());
}

TEST(TextFileIO, HeaderLineSevenHoldsThePathTwice)
{
    ProjectFile file(QString::fromUtf8("Übersicht Süd.balcony.qxt"));
    BalconyPage<RectangularGeometry> page("cantilever");
    TextFileIO io;
    ASSERT_TRUE(page.save(io, file.url));
    std::istringstream text(file.bytes());
    std::string line;
    for (int i = 0; i < 7; ++i)
        std::getline(text, line);
    EXPECT_EQ(line, "# " + file.path.toLocal8Bit().toStdString() + " (" + file.path.toStdString() + ") ");
    const std::string fileVersion = keyLine("fileVersion", "{ 1 2 3 }");
    EXPECT_NE(file.bytes().find("# \n" + fileVersion), std::string::npos);
}

TEST(TextFileIO, WrongModeLoadSucceedsInTheOtherMode)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> saved("cantilever");
    saved.fill(1);
    TextFileIO io;
    io.setScramble(true);
    ASSERT_TRUE(saved.save(io, file.url));

    BalconyPage<RectangularGeometry> loaded("cantilever");
    io.setScramble(false);
    ASSERT_TRUE(loaded.load(io, file.url, true));
    EXPECT_EQ(io.log().toStdString(), readLine(file, false) + readLine(file, true) + "success\n");
    EXPECT_EQ(io.err().toStdString(), "Error reading project data\n");
    expectSameState(loaded.state(), saved.state());
}

// The section-force pages report every attempt as the balcony pages do.
TEST(TextFileIO, CaseLoadInTheWrongModeSucceedsInTheOtherMode)
{
    ProjectFile file("case.cantilever.qxt");
    CasePage saved("krag");
    saved.fill(1);
    TextFileIO io;
    io.setScramble(true);
    ASSERT_TRUE(saved.save(io, file.url));
    EXPECT_EQ(io.log().toStdString(), saveLine(file, true));
    CasePage loaded("krag");
    io.setScramble(false);
    ASSERT_TRUE(loaded.load(io, file.url, true));
    EXPECT_EQ(io.log().toStdString(), readLine(file, false) + readLine(file, true) + "success\n");
    EXPECT_EQ(io.err().toStdString(), "Error reading project data\n");
    expectSameState(loaded.state(), saved.state());
}

TEST(TextFileIO, CaseReaderDecidesWhatWithResultsBrings)
{
    ProjectFile file("case.console.qxt");
    CasePage saved("konsole");
    saved.fill(1);
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, file.url));
    CasePage loaded("konsole");
    loaded.fill(2);
    ASSERT_TRUE(loaded.load(io, file.url, false));
    EXPECT_EQ(loaded.sample.span(), saved.sample.span());
    EXPECT_EQ(loaded.sample.result(), 2.5) << "the result is read only with results";
    EXPECT_EQ(loaded.connectors.count(), 0);

    ASSERT_TRUE(loaded.load(io, file.url, true));
    EXPECT_EQ(loaded.sample.result(), 1.5);
    ASSERT_EQ(loaded.connectors.count(), 1);
    EXPECT_EQ(loaded.connectors.connector(0).ribs(), 1);
}

// A scrambled file holds no line end at all; it is its plain twin shifted
// byte by byte.
TEST(TextFileIO, ScrambledFileIsThePlainTextShifted)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> page("cantilever");
    page.fill(1);
    TextFileIO io;
    io.setScramble(true);
    ASSERT_TRUE(page.save(io, file.url));
    const std::string scrambled = file.bytes();
    EXPECT_EQ(scrambled.find_first_of("\r\n"), std::string::npos);

    std::string plain = scrambled;
    descrambleText(plain);
    ASSERT_EQ(plain.substr(0, 2), "# ");
    std::ostringstream sections;
    page.writeSections(sections);
    EXPECT_NE(plain.find(sections.str()), std::string::npos);
}

TEST(TextFileIO, PlainFileWithCrLfLineEndsLoads)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> saved("innerCorner");
    saved.fill(1);
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, file.url));
    file.replaceBytes(std::regex_replace(file.bytes(), std::regex("\n"), "\r\n"));

    BalconyPage<RectangularGeometry> loaded("innerCorner");
    ASSERT_TRUE(loaded.load(io, file.url, true)) << io.err().toStdString();
    EXPECT_EQ(io.err(), QString());
    expectSameState(loaded.state(), saved.state());
}

// Files older than the calculation parameters read as not computed: the
// reactions and results of the earlier file are emptied, whatever the file
// holds, so that the page saves none of other intervals.
TEST(TextFileIO, FileWithoutFileVersionReadsNoResults)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> saved("cantilever");
    saved.fill(1);
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, file.url));
    file.replaceBytes(withoutLine(file.bytes(), "fileVersion"));

    BalconyPage<RectangularGeometry> loaded("cantilever");
    loaded.fill(2);
    ASSERT_TRUE(loaded.load(io, file.url, true)) << io.err().toStdString();
    EXPECT_FALSE(loaded.project.computed());
    BalconyPage<RectangularGeometry> empty("cantilever");
    empty.reactions.setNumBoundaries(loaded.reactions.numBoundaries());
    empty.results.setNumBoundaries(loaded.results.numBoundaries());
    empty.resultsRVF.setNumBoundaries(loaded.resultsRVF.numBoundaries());
    EXPECT_EQ(sectionOf(loaded.reactions), sectionOf(empty.reactions));
    EXPECT_EQ(sectionOf(loaded.results) + sectionOf(loaded.resultsRVF),
        sectionOf(empty.results) + sectionOf(empty.resultsRVF));
    EXPECT_EQ(loaded.material.concreteType(), saved.material.concreteType());
    EXPECT_EQ(loaded.parameters.springStiffness(), zeb::AppSettings::instance()->stiffness()->spring());
}

TEST(TextFileIO, WithoutResultsTheReactionsStay)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> saved("cantilever");
    saved.fill(1);
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, file.url));
    BalconyPage<RectangularGeometry> loaded("cantilever");
    loaded.fill(2);
    const std::string reactions = sectionOf(loaded.reactions);
    const std::string results = sectionOf(loaded.results) + sectionOf(loaded.resultsRVF);
    ASSERT_TRUE(loaded.load(io, file.url, false));
    EXPECT_TRUE(loaded.project.computed());
    EXPECT_EQ(sectionOf(loaded.reactions), reactions);
    EXPECT_EQ(sectionOf(loaded.results) + sectionOf(loaded.resultsRVF), results);
}

// A key missing from one section fails the load with that section's line;
// the second attempt reads the plain text as scrambled and stops at the
// geometry.
TEST(TextFileIO, EachSectionReportsItsOwnFailure)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> saved("cantilever");
    saved.fill(1);
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, file.url));
    const std::string text = file.bytes();

    // The reader's reason, then the attempt's line; the attempt in the
    // other mode reads no header and tells only where it stopped.
    const struct
    {
        const char* key;
        const char* reason;
        const char* errorLine;
    } missing[] = {
        {"concreteType", "Material failed to read: \n(WW) Could not find these values: \nconcreteType\n",
            "Error reading material"},
        {"projectType", "The file belongs to the page type '', not to 'cantilever'\n", "Error reading project data"},
        {"reactV", "Support reactions failure to read: \n(WW) Could not find these values: \nreactV\n",
            "Error reading reactions"},
        {"ribNumbers", "Failure to read: \n(WW) Could not find these values: \nribNumbers\n",
            "Error reading results"},
        {"ribNumbersF", "Failure to read: \n(WW) Could not find these values: \nribNumbersF\n",
            "Error reading RVF results"},
    };
    for (const auto& [key, reason, errorLine] : missing) {
        SCOPED_TRACE(key);
        file.replaceBytes(withoutLine(text, key));
        BalconyPage<RectangularGeometry> page("cantilever");
        EXPECT_FALSE(page.load(io, file.url, true));
        EXPECT_EQ(io.err().toStdString(), std::string(reason) + errorLine + "\nError reading project data\n");
    }
}

// A rectangular balcony's file opened on the loggia page leaves the loggia page as it
// was; both attempts report their failure.
TEST(TextFileIO, FileOfAnotherPageTypeChangesNothing)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> cantilever("cantilever");
    cantilever.fill(1);
    TextFileIO io;
    io.setScramble(true);
    ASSERT_TRUE(cantilever.save(io, file.url));

    BalconyPage<RectangularGeometry> loggia("loggia");
    loggia.fill(2);
    expectFailedLoadChangesNothing(loggia, io, file.url);
    EXPECT_EQ(io.log().toStdString(), readLine(file, true) + readLine(file, false));
    EXPECT_EQ(io.err().toStdString(), "The file belongs to the page type 'cantilever', not to 'loggia'\n"
                                      "Error reading project data\nError reading project data\n");
}

TEST(TextFileIO, CaseFileOfAnotherCaseChangesNothing)
{
    ProjectFile file("case.cantilever.qxt");
    CasePage krag("krag");
    krag.fill(1);
    TextFileIO io;
    ASSERT_TRUE(krag.save(io, file.url));

    CasePage konsole("konsole");
    konsole.fill(2);
    expectFailedLoadChangesNothing(konsole, io, file.url);
    EXPECT_EQ(io.log().toStdString(), readLine(file, false) + readLine(file, true));
    EXPECT_EQ(io.err().toStdString(), "The file belongs to the page type 'krag', not to 'konsole'\n"
                                      "Error reading project data\nError reading project data\n");
}

// The bracket page once saved its files with an empty page type: they still
// open on it, while a file that lacks the key does not.
TEST(TextFileIO, BracketFileWithAnEmptyPageTypeStillOpens)
{
    ProjectFile file("case.console.qxt");
    CasePage untyped("");
    untyped.fill(1);
    TextFileIO io;
    ASSERT_TRUE(untyped.save(io, file.url));

    CasePage konsole("konsole");
    konsole.fill(2);
    ASSERT_TRUE(konsole.load(io, file.url, true));
    EXPECT_EQ(konsole.project.name(), untyped.project.name());
    EXPECT_EQ(konsole.project.type(), QString("konsole"));

    file.replaceBytes(withoutLine(file.bytes(), "projectType"));
    CasePage other("konsole");
    other.fill(2);
    expectFailedLoadChangesNothing(other, io, file.url);
}

TEST(TextFileIO, MissingFileChangesNothing)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> page("cantilever");
    page.fill(2);
    TextFileIO io;
    io.setScramble(true);
    expectFailedLoadChangesNothing(page, io, file.url);
    EXPECT_EQ(io.log().toStdString(), readLine(file, true) + readLine(file, false));
    const std::string failed = "failed to read '" + file.path.toStdString() + "': No such file\n";
    EXPECT_EQ(io.err().toStdString(), failed + failed);
}

// What is no project file is refused with its cause before a byte is read:
// a folder, a pipe nobody writes to (which would block), an endless device
// and a file beyond the size cap (sparse, so it costs no disk).
TEST(TextFileIO, LoadRefusesWhatIsNoProjectFile)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.qxt");
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    const QString huge = folder.filePath("huge.qxt");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(maxProjectFileBytes + 1));
    }
    const struct
    {
        QString path;
        std::string cause;
    } refused[] = {
        {folder.path(), "Not a regular file"},
        {pipe, "Not a regular file"},
        {"/dev/zero", "Not a regular file"},
        {huge, "File of 67108865 bytes is larger than the 67108864 bytes a project file may have"},
    };
    for (const auto& [path, cause] : refused) {
        SCOPED_TRACE(path.toStdString());
        BalconyPage<RectangularGeometry> page("cantilever");
        page.fill(2);
        TextFileIO io;
        expectFailedLoadChangesNothing(page, io, QUrl::fromLocalFile(path));
        const std::string failed = "failed to read '" + path.toStdString() + "': " + cause + "\n";
        EXPECT_EQ(io.err().toStdString(), failed + failed);
    }
}

// Damaged files, each of which some sections would read: nothing of them
// reaches the page.
TEST(TextFileIO, DamagedFilesChangeNothing)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> saved("cantilever");
    saved.fill(1);
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, file.url));
    const std::string text = file.bytes();

    std::mt19937 random(11);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random() % 256);

    const struct
    {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"truncated", text.substr(0, text.size() / 2)},
        {"random bytes", noise},
        {"unknown support kind", std::regex_replace(text, std::regex("CORNER"), "PILLAR")},
        {"missing project key", withoutLine(text, "projectType")},
        {"malformed header value", std::regex_replace(text, std::regex("timestamp +"), "$&x")},
    };
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        file.replaceBytes(bytes);
        BalconyPage<RectangularGeometry> page("cantilever");
        page.fill(2);
        expectFailedLoadChangesNothing(page, io, file.url);
    }
}

TEST(TextFileIO, FileOfTheOtherShapeChangesNothing)
{
    ProjectFile file;
    BalconyPage<LShapedGeometry> outerCorner("cantilever");
    outerCorner.fill(1);
    TextFileIO io;
    ASSERT_TRUE(outerCorner.save(io, file.url));
    BalconyPage<RectangularGeometry> rectangle("cantilever");
    rectangle.fill(2);
    expectFailedLoadChangesNothing(rectangle, io, file.url);
    EXPECT_EQ(io.err().toStdString(),
        "(WW) The value of 'boundaryColumns' cannot be read\n"
        "BalconyGeometry parsing exception 'Reached limit of tokens for ParameterList'\n\n"
        "Error reading geometry\nError reading project data\n");
}

// A case reader that fails or throws: the slot returns false, the page keeps
// what it had, and only the exception is told (the other mode fails before
// the case's section).
TEST(TextFileIO, FailingCaseReaderChangesNothing)
{
    ProjectFile file("case.attic.qxt");
    CasePage saved("attika");
    saved.fill(1);
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, file.url));

    for (int failure : {SampleCase::ReturnsFalse, SampleCase::Throws}) {
        CasePage page("attika");
        page.fill(2);
        page.sample.setFailure(failure);
        expectFailedLoadChangesNothing(page, io, file.url);
        if (failure == SampleCase::Throws) {
            EXPECT_EQ(io.err().toStdString(), "Unexpected error: sample case cannot read\nError reading project data\n");
        } else {
            EXPECT_EQ(io.err().toStdString(), "Error reading case data\nError reading project data\n");
        }
    }
}

TEST(TextFileIO, SaveIntoAMissingFolderFailsInBothModes)
{
    QTemporaryDir folder;
    const QUrl url = QUrl::fromLocalFile(folder.filePath("missing/project.balcony.qxt"));
    const std::string path = url.toLocalFile().toStdString();
    BalconyPage<RectangularGeometry> page("cantilever");
    TextFileIO io;
    io.setScramble(true);
    EXPECT_FALSE(page.save(io, url));
    EXPECT_EQ(io.log().toStdString(), "Save '" + path + "' (scr)\nSave '" + path + "' (plain)\n");
    const std::string failed = "failed to write '" + path + "': No such file or directory\n";
    EXPECT_EQ(io.err().toStdString(), failed + failed);

    CasePage casePage("krag");
    EXPECT_FALSE(casePage.save(io, url));
    EXPECT_EQ(io.log().toStdString(), "Save '" + path + "' (scr)\nSave '" + path + "' (plain)\n");
    EXPECT_EQ(io.err().toStdString(), failed + failed);
}

// The file system refuses the bytes beyond a limit: the save fails and the
// old file is left as it was, without a partial new one beside it.
TEST(TextFileIO, FailedSaveLeavesTheOldFile)
{
    ProjectFile file;
    const std::string old = "an older project\n";
    file.replaceBytes(old);

    BalconyPage<RectangularGeometry> page("cantilever");
    TextFileIO io;
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{512, limit.rlim_max};
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = page.save(io, file.url);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(file.bytes(), old);
    EXPECT_EQ(file.folderEntries(), QStringList{"project.balcony.qxt"});
    const std::string failed = "failed to write '" + file.path.toStdString() + "': File too large\n";
    EXPECT_EQ(io.err().toStdString(), failed + failed);
}

// A save killed before it was done leaves the whole new file or a part of
// it beside the old one, under the name every save of that file writes to
// first: the next save takes that name up and leaves nothing beside the file.
TEST(TextFileIO, SaveTakesUpWhatAKilledSaveLeft)
{
    ProjectFile file;
    file.replaceBytes("an older project\n");
    writeFile(file.path + ".part", "the first half of a proj");

    BalconyPage<RectangularGeometry> saved("cantilever");
    saved.fill(1);
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, file.url)) << io.err().toStdString();

    EXPECT_EQ(file.folderEntries(), QStringList{"project.balcony.qxt"});
    BalconyPage<RectangularGeometry> loaded("cantilever");
    ASSERT_TRUE(loaded.load(io, file.url, true)) << io.err().toStdString();
    expectSameState(loaded.state(), saved.state());
}

TEST(TextFileIO, ScrambleSignalsOnlyOnChange)
{
    TextFileIO io;
    QSignalSpy spy(&io, &TextFileIO::scrambleChanged);
    EXPECT_FALSE(io.scramble());
    io.setScramble(false);
    io.setScramble(true);
    io.setScramble(true);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toBool(), true);
}

TEST(TextFileIO, EachOperationStartsWithEmptyStreams)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> page("cantilever");
    TextFileIO io;
    EXPECT_FALSE(page.load(io, file.url, true));
    ASSERT_TRUE(page.save(io, file.url));
    EXPECT_EQ(io.log().toStdString(), saveLine(file, false));
}

namespace {

// The text with the first number of key's line replaced by what change
// makes of it; unchanged when the key or the number is missing.
std::string withNumberOf(const std::string& text, const std::string& key,
    const std::function<std::string(const std::string&)>& change)
{
    std::smatch found;
    if (!std::regex_search(text, found, std::regex("(^|\n)" + key + " +[^0-9\n]*(-?[0-9][0-9.e+-]*)")))
        return text;
    const auto at = static_cast<std::size_t>(found.position(2));
    return text.substr(0, at) + change(found.str(2)) + text.substr(at + found.str(2).size());
}

// A number read in part is no number: "12abc", "12,5", "0x10" and "12 W" fail
// the read as any malformed value does, wherever they stand.
const std::function<std::string(const std::string&)> malformedNumbers[] = {
    [](const std::string& number) { return number + "abc"; },
    [](const std::string& number) { return number + ",5"; },
    [](const std::string&) { return std::string("0x10"); },
    [](const std::string& number) { return number + " W"; },
};

void expectMalformedNumbersRefused(PageObjects& page, const QString& fileName, const char* const (&keys)[3])
{
    ProjectFile file(fileName);
    TextFileIO io;
    io.setScramble(false);
    ASSERT_TRUE(page.save(io, file.url));
    const std::string text = file.bytes();
    for (const char* key : keys) {
        for (const auto& change : malformedNumbers) {
            const std::string malformed = withNumberOf(text, key, change);
            SCOPED_TRACE(std::string(key) + ": " + malformed.substr(malformed.find(std::string("\n") + key), 60));
            ASSERT_NE(malformed, text);
            file.replaceBytes(malformed);
            expectFailedLoadChangesNothing(page, io, file.url);
            EXPECT_TRUE(io.err().contains(QString("(WW) The value of '%1' cannot be read\n").arg(key)))
                << io.err().toStdString();
        }
    }
}

} // namespace

// One number of each section kind of the balcony files, a scalar or a list
// element, the results' count and the reactions among them.
TEST(TextFileIO, MalformedNumbersInBalconySectionsChangeNothing)
{
    BalconyPage<RectangularGeometry> page("cantilever");
    page.fill(1);
    expectMalformedNumbersRefused(page, "first.balcony.qxt", {"projectComputed", "springStiffness", "length1"});
    expectMalformedNumbersRefused(page, "second.balcony.qxt", {"concreteE", "deadWeight", "profileDist"});
    expectMalformedNumbersRefused(page, "third.balcony.qxt", {"lengths", "reactX", "numBoundaries"});
}

TEST(TextFileIO, MalformedNumbersInCaseSectionsChangeNothing)
{
    CaseObjects<KragData> krag;
    expectMalformedNumbersRefused(krag, "krag.cantilever.qxt", {"connUpDown", "width", "deadLoad"});
    CaseObjects<KonsoleData> konsole;
    expectMalformedNumbersRefused(konsole, "konsole.console.qxt", {"height", "designForces", "rvHeight"});
    CaseObjects<AttikaData> attika;
    expectMalformedNumbersRefused(attika, "attika.attic.qxt", {"plateThickness", "liveLoads", "computed"});
}

// A calculated file holds, on each boundary, one result per interval of its
// lengths, failed indices of those intervals, and the choices of none or of
// every interval, as the page writes them: any other list is refused with
// its key, and the page stays as it was.
TEST(TextFileIO, ResultsOfOtherIntervalsAreRefusedWithTheirKey)
{
    const struct
    {
        const char* key;
        const char* value;
    } rows[] = {
        {"ribNumbers", "{ { 2 2 } { } }"},
        {"capacities", "{ { 0.1 0.2 0.3 0.4 } { } }"},
        {"hogging", "{ { 1 1 } { } }"},
        {"momentsF", "{ { 1 2 } { } }"},
        {"failed", "{ { 3 } { } }"},
        {"connTypes", "{ { DUS } { } }"},
        {"selectedRibNumbersF", "{ { 2 2 } { } }"},
        {"bent", "{ { 0 1 0 } { 1 } }"},
    };
    ProjectFile file;
    BalconyPage<RectangularGeometry> saved("cantilever");
    saved.fill(1);
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, file.url));
    const std::string text = file.bytes();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        file.replaceBytes(withValue(text, row.key, row.value));
        ASSERT_NE(file.bytes(), text);
        BalconyPage<RectangularGeometry> page("cantilever");
        page.fill(2);
        expectFailedLoadChangesNothing(page, io, file.url);
        EXPECT_EQ(io.failure(), TextFileIO::RefusedValue);
        EXPECT_EQ(io.failureKey().toStdString(), row.key);
    }
}

// Choices the user has not made are empty lists, which a calculated file
// may hold on any boundary.
TEST(TextFileIO, ResultsWithoutChoicesOpen)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> saved("cantilever");
    saved.fill(1);
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, file.url));
    file.replaceBytes(withValue(file.bytes(), "connTypes", "{ { } { } }"));
    BalconyPage<RectangularGeometry> page("cantilever");
    ASSERT_TRUE(page.load(io, file.url, true)) << io.err().toStdString();
    EXPECT_TRUE(page.project.computed());
}

// A file not calculated leaves no reactions or results of the file before
// it, whatever lists it holds there: the page saves none of other intervals.
TEST(TextFileIO, AFileNotCalculatedEmptiesTheResults)
{
    ProjectFile file;
    BalconyPage<RectangularGeometry> saved("cantilever");
    saved.fill(1);
    saved.project.setComputed(false);
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, file.url));
    file.replaceBytes(withValue(file.bytes(), "ribNumbers", "{ { 7 } { 1 2 3 4 5 } }"));
    BalconyPage<RectangularGeometry> page("cantilever");
    page.fill(2);
    ASSERT_TRUE(page.load(io, file.url, true)) << io.err().toStdString();
    EXPECT_FALSE(page.project.computed());
    EXPECT_FALSE(page.results.hasResults());
    EXPECT_FALSE(page.resultsRVF.hasResults());
    for (unsigned b = 0; b < 2; ++b) {
        EXPECT_EQ(page.results.getTypes(b).toList(), QVariantList());
        EXPECT_EQ(page.reactions.getQ(b).toList(), QVariantList());
    }
}

// Every balcony file the fuzz target starts from and the page tests open
// opens with its results: the reader's checks of its lists refuse none of
// the files the program wrote.
TEST(TextFileIO, EveryStoredBalconyFileOpens)
{
    const QString sources = QString::fromStdString(quarix::test::sourceTree());
    int balconyFiles = 0;
    for (const char* folder : {"/fuzz/projectfile/corpus", "/tests/qml/pages/data"}) {
        const QDir dir(sources + folder);
        for (const QString& name : dir.entryList({"*.qxt"}, QDir::Files)) {
            const QString path = dir.filePath(name);
            if (name.endsWith(".balcony.qxt"))
                expectOpensWithItsResults<RectangularGeometry>(path, "cantilever");
            else if (name.endsWith(".loggia.qxt"))
                expectOpensWithItsResults<RectangularGeometry>(path, "loggia");
            else if (name.endsWith(".inner.qxt"))
                expectOpensWithItsResults<RectangularGeometry>(path, "innerCorner");
            else if (name.endsWith(".outer.qxt"))
                expectOpensWithItsResults<LShapedGeometry>(path, "outerCorner");
            else
                continue;
            ++balconyFiles;
        }
    }
    EXPECT_GT(balconyFiles, 0) << "no balcony file found under " << sources.toStdString();
}
