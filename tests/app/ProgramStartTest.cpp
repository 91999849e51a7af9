#include "ChildProcess.h"
#include "LoopbackHttpServer.h"
#include "NetworkPrinters.h"
#include "ProcessorDeadline.h"
#include "ProjectTrees.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>

using quarix::test::ChildProcess;
using quarix::test::LoopbackHttpServer;
using quarix::test::ProcessorDeadline;

namespace {

// Every creatable type in registration order; the program registers those
// whose classes exist, so its list is this one with gaps.
const QStringList typeTable = {
    "BalconyReport", "UserSettings", "StiffnessSettings", "LShapedReport", "KragReport", "KonsoleReport",
    "AttikaReport", "TextFileIO", "SupportReactions", "SoftwareUpdater", "RectangularGeometry", "Project",
    "Material", "LShapedGeometry", "KragData", "KonsoleData", "ConnectorSettings", "ConnectorResultsContainer",
    "ConnectorListModel", "ConnectorIntervalsContainer", "Connector", "ComparisonListModel",
    "CalculationParameters", "Calculator", "BalconyType", "BalconyLoad", "AttikaData", "DataChanges"};
// The types that exist by now, each of them registered.
const QStringList typesThatExist = {
    "BalconyReport", "UserSettings", "StiffnessSettings", "LShapedReport", "KragReport", "KonsoleReport", "AttikaReport",
    "TextFileIO", "SupportReactions", "SoftwareUpdater",
    "RectangularGeometry", "Project", "Material", "LShapedGeometry", "KragData", "KonsoleData",
    "ConnectorSettings", "ConnectorResultsContainer", "ConnectorListModel", "ConnectorIntervalsContainer",
    "Connector", "ComparisonListModel", "CalculationParameters", "Calculator", "BalconyType", "BalconyLoad",
    "DataChanges"};
// The built program.
const QString builtProgram = QString::fromStdString(quarix::test::buildTree() + "/" QUARIX_PROGRAM);
const QString singletonsLine = "Register QML singletons: Logger, Matomo, SystemInfo, AppSettings, ConnectorName, "
                               "StandardPaths, DrawingFiles, ShownFileDialog, TextModules, Symbols, Constants, Units";

// Where the drawer of a window at the screen's top left shows its entries:
// the four balcony pages, the three section-force pages, the settings and
// the start page, each at its height.
const int drawerEntries[] = {155, 205, 255, 305, 385, 435, 485, 775, 75};
// Points that show the edition's colour: the tool bar's, beside where the
// splash screen was, once the window is drawn; the drawer's, below its
// entries, while it is open.
const QPoint toolBarPoint(800, 45);
const QPoint drawerPoint(250, 600);
const QRgb editionColour = qRgb(0xdb, 0x2f, 0x36);

// A click at x, y on the display, as a user's.
void clickAt(const QString& display, int x, int y);
// Whether the display shows the edition's colour at point.
bool showsEditionColour(const QString& display, const QPoint& point);

// The built program in a fresh home of its own, its endpoint on the
// loopback server; the debug output is read until the main window is up.
class Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // The home goes with the test however it ends: a guard in a session of
        // its own removes it once the pipe to it closes, which the system
        // does when this process goes.
        m_guard.start(QStringLiteral("setsid"),
                      {QString::fromStdString(quarix::test::sourceTree() + "/tests/removed-with-parent.sh"), m_home.path()});
        ASSERT_TRUE(m_guard.waitForStarted());
        for (const char* folder : {"config/MORVANE", "cache", "data", "runtime", "home"})
            ASSERT_TRUE(QDir(m_home.path()).mkpath(folder));
        // Qt takes a runtime folder that others may read for a fault.
        ASSERT_TRUE(QFile::setPermissions(m_home.filePath("runtime"),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QSettings store(m_home.filePath("config/MORVANE/QUARIX.conf"), QSettings::IniFormat);
        store.setValue("AppSettings/updateURL", m_server.url("/apps/quarix.php").toString());
        // The program asks for updates while it starts, and a start starved
        // of the processor takes minutes: the time-out of an hour leaves the
        // loopback server's answer in time however slow the start.
        store.setValue("AppSettings/updateTimeout", 3600000);
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, folder] : {std::pair("XDG_CONFIG_HOME", "config"), std::pair("XDG_CACHE_HOME", "cache"),
                                           std::pair("XDG_DATA_HOME", "data"), std::pair("XDG_RUNTIME_DIR", "runtime"),
                                           std::pair("HOME", "home")})
            m_environment.insert(name, m_home.filePath(folder));
        m_environment.insert("QT_QPA_PLATFORM", "offscreen");
    }

    // The guard removes the home, which the test no longer needs.
    void TearDown() override
    {
        if (m_guard.state() == QProcess::NotRunning)
            return;
        m_guard.closeWriteChannel();
        EXPECT_TRUE(m_guard.waitForFinished(endBackstop));
    }

    // The program draws through OpenGL on the software renderer, on the X
    // display named, as on a machine without a graphics driver.
    void drawThroughSoftwareOpenGl(const QString& display)
    {
        m_environment.insert("DISPLAY", display);
        m_environment.insert("QT_QPA_PLATFORM", "xcb");
        m_environment.insert("LIBGL_ALWAYS_SOFTWARE", "1");
        m_environment.remove("QT_QUICK_BACKEND");
    }

    void setLanguage(const QString& name)
    {
        QSettings store(m_home.filePath("config/MORVANE/QUARIX.conf"), QSettings::IniFormat);
        store.setValue("LanguageSetting/language", name);
    }

    // Starts the program and returns its output lines once one contains
    // until, and those of the three seconds after. A shell command given runs
    // first, in the shell that then becomes the program; a launcher given
    // (a program and its arguments) starts that shell.
    QStringList runUntil(const QString& until, const QString& shellCommand = QString(),
                         const QStringList& launcher = QStringList())
    {
        start(shellCommand, launcher);
        readUntil(until);
        return stop();
    }

    void start(const QString& shellCommand, const QStringList& launcher)
    {
        m_output.clear();
        m_program.setProcessEnvironment(m_environment);
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        if (shellCommand.isEmpty() && launcher.isEmpty()) {
            m_program.start(builtProgram, QStringList());
        } else {
            const QStringList shell = {QStringLiteral("bash"), QStringLiteral("-c"),
                                       shellCommand + QStringLiteral("; exec \"$0\""), builtProgram};
            const QStringList command = launcher + shell;
            m_program.start(command.first(), command.mid(1));
        }
        EXPECT_TRUE(m_program.waitForStarted());
    }

    // Reads the program's output until a line contains until, for a minute
    // of the program's processor time at most: a sanitized start takes a
    // few seconds of it.
    void readUntil(const QString& until)
    {
        EXPECT_TRUE(reads(until.toUtf8(), 1, 60))
            << "no line with \"" << until.toStdString() << "\" within 60 s of the program's processor time:\n"
            << m_output.toStdString();
    }

    // Whether the program's output holds text count times, read until the
    // program has spent that many seconds of processor time (ProcessorDeadline)
    // or has ended. The test's event loop runs meanwhile, and with it the
    // loopback server: the program asks it for updates while it starts, and
    // gives up on an answer that takes longer than its time-out.
    bool reads(const QByteArray& text, int count, int seconds)
    {
        const ProcessorDeadline limit(m_program.processId(), seconds);
        while (m_output.count(text) < count && m_program.state() != QProcess::NotRunning && !limit.hasExpired()) {
            QTest::qWait(100);
            m_output += m_program.readAll();
        }
        m_output += m_program.readAll();
        return m_output.count(text) >= count;
    }

    // Waits until the process has settled: each of its threads sleeps and it
    // spent no processor time over a tenth of a second, or it has ended.
    // For that many seconds of its processor time at most, as a program that
    // draws without end never settles; whether it settled or ended.
    static bool settles(qint64 pid, int seconds)
    {
        const ProcessorDeadline limit(pid, seconds);
        qint64 before = ProcessorDeadline::spent(pid);
        while (!limit.hasExpired()) {
            QTest::qWait(100);
            const qint64 now = ProcessorDeadline::spent(pid);
            if (now == before && allThreadsSleep(pid))
                return true;
            before = now;
        }
        return false;
    }

    // Whether each thread of the process waits for an event ('S'), none of
    // them running, runnable or reading a disk; true once it has ended
    // ('Z', or gone).
    static bool allThreadsSleep(qint64 pid)
    {
        const QDir threads(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(threads.filePath(thread + "/stat"));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const QByteArray state = line.mid(line.lastIndexOf(')') + 2, 1);
            if (state != "S" && state != "Z")
                return false;
        }
        return true;
    }

    // Waits until ready returns true or the program has ended, for that many
    // seconds of the program's processor time at most; whether ready did.
    template<typename Ready>
    bool waitUnlessEnded(Ready ready, int seconds)
    {
        const ProcessorDeadline limit(m_program.processId(), seconds);
        while (m_program.state() != QProcess::NotRunning && !ready()) {
            if (limit.hasExpired())
                return false;
            QTest::qWait(250);
        }
        return ready();
    }

    // Opens the drawer with the menu button and the page at height y with
    // its entry, then waits until the drawer has slid out: until then its
    // shade over the window takes every click. The drawers closed before
    // are closedBefore.
    void openPage(const QString& display, int y, int closedBefore)
    {
        clickAt(display, 24, 25);
        EXPECT_TRUE(showsUnlessEnded(display, drawerPoint))
            << "no drawer within 30 s of the program's processor time before the entry at " << y;
        clickAt(display, 100, y);
        EXPECT_TRUE(reads("qml: Drawer closed\n", closedBefore + 1, 30))
            << "the drawer stays 30 s of the program's processor time after the entry at " << y << ":\n"
            << m_output.toStdString();
    }

    // Whether the program still runs once it has done what followed what
    // was awaited: it has settled (settles), so one that crashes just after
    // does not pass.
    ::testing::AssertionResult runsOn()
    {
        const bool settled = settles(m_program.processId(), 10);
        m_output += m_program.readAll();
        if (m_program.state() != QProcess::NotRunning)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "the program ended with " << m_program.exitCode() << (settled ? " after" : " before")
            << " it settled:\n" << m_output.toStdString();
    }

    // Ends the program and returns its output lines once the program still
    // ran after it had settled and has ended since. Its end is awaited, not
    // a time: a sanitized program killed beside other work may take minutes
    // to be gone, and a second start before then finds it still running.
    QStringList stop()
    {
        EXPECT_TRUE(runsOn());
        m_program.kill();
        EXPECT_TRUE(m_program.waitForFinished(endBackstop)) << "the killed program still runs after 10 minutes";
        m_output += m_program.readAll();
        return QString::fromUtf8(m_output).split('\n');
    }

    // The index of the first line that starts with start, after from.
    static int lineStarting(const QStringList& lines, const QString& start, int from)
    {
        for (int i = from + 1; i < lines.size(); ++i) {
            if (lines[i].startsWith(start))
                return i;
        }
        return -1;
    }

    // Waits until the display shows the edition's colour at point, for 30 s
    // of the program's processor time at most, or until the program has
    // ended. A look costs a screenshot, which competes with the program for
    // the processor: one every quarter of a second.
    bool showsUnlessEnded(const QString& display, const QPoint& point)
    {
        return waitUnlessEnded([&] { return showsEditionColour(display, point); }, 30);
    }

    // Far above any end of a killed program seen, minutes on a crowded
    // machine; it only keeps a test that would hang from taking the whole
    // run's limit.
    static constexpr int endBackstop = 600000;

    QTemporaryDir m_home;
    QProcess m_guard;
    LoopbackHttpServer m_server;
    QProcessEnvironment m_environment;
    ChildProcess m_program;
    QByteArray m_output;
};

TEST_F(Program, FreshStartOpensTheMainWindow)
{
    const QStringList lines = runUntil("App loaded in");
    int at = lineStarting(lines, "Register font families: Rubik", -1);
    for (const QString& start : {QString("Register QML types: "), singletonsLine, QString("MORVANE/3.0.0 ("),
                                 QString("\"Loading translator ((de_CH, German, Latin, Switzerland)) succeeded\""),
                                 QString("\"Installing translator succeeded\""), QString("qml: App loaded in")}) {
        EXPECT_GE(at, 0) << start.toStdString();
        at = lineStarting(lines, start, at);
    }
    EXPECT_GE(at, 0) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(singletonsLine));

    const int typesAt = lineStarting(lines, "Register QML types: ", -1);
    ASSERT_GE(typesAt, 0);
    const QStringList types = lines[typesAt].mid(QString("Register QML types: ").size()).split(", ");
    int previous = -1;
    for (const QString& type : types) {
        EXPECT_GT(typeTable.indexOf(type), previous) << type.toStdString();
        previous = typeTable.indexOf(type);
    }
    for (const QString& type : typesThatExist)
        EXPECT_TRUE(types.contains(type)) << type.toStdString();
}

// A disk that fills up while the program starts, for which a limit on the
// size of the files it writes stands: that start and the next one, with room
// again, both open the main window, and no start keeps compiled QML in the
// cache folder, whose truncated files the next start would load. The signal
// that a write beyond the limit sends does not end the program.
TEST_F(Program, StartsOnAFullDiskAndAgainAfterIt)
{
    const QString cache = m_home.filePath("cache");
    for (const QString& limit : {QStringLiteral("ulimit -f 8"), QString()}) {
        const QStringList lines = runUntil("App loaded in", limit);
        EXPECT_GE(lineStarting(lines, "qml: App loaded in", -1), 0) << lines.join('\n').toStdString();
        EXPECT_TRUE(QDir(cache).entryList({"*.qmlc", "*.jsc"}, QDir::Files).isEmpty());
        EXPECT_FALSE(QDir(cache + "/MORVANE/QUARIX/qmlcache").exists());
    }
}

QProcessEnvironment onDisplay(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    return environment;
}

// An X server of its own on the first free display number, for a start
// that draws through OpenGL. An X server resets by default when its last
// client leaves, and drops any client still connecting then; the test's
// short-lived clients come and go while the program connects, so this one
// never resets. A client has reached the display before the program starts,
// and the server is gone once this ends, or the test's process. It leaves
// no file: it listens on the abstract socket alone, without a socket file or
// a lock file (the abstract socket's name keeps two servers off one display
// number), and its output comes through a pipe.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-noreset", "-nolock", "-screen", "0", "1200x800x24",
                                                "-nolisten", "tcp", "-nolisten", "unix"});
        // The server writes its display number on a line of its own once it
        // listens, after what it says about the numbers in use; read until
        // then, or until it has ended.
        static const QRegularExpression numberLine(QStringLiteral("(^|\n)([0-9]+)\n"));
        QRegularExpressionMatch number;
        while (!(number = numberLine.match(QString::fromLatin1(m_said))).hasMatch() && m_server.waitForReadyRead(-1))
            m_said += m_server.readAll();
        if (!number.hasMatch()) {
            m_fault = "the X server ended without a display number; it said:\n" + serverOutput().toStdString();
            return;
        }
        m_name = QStringLiteral(":") + number.captured(2);
        m_fault = clientFault();
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            ProcessorDeadline::waitForFinished(m_server);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const QString& name() const { return m_name; }

    // Whether a client got in; if not, what it and the server said.
    ::testing::AssertionResult reached() const
    {
        if (m_fault.empty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << m_fault;
    }

private:
    // Empty when a client reaches the display.
    std::string clientFault()
    {
        QProcess client;
        client.setProcessEnvironment(onDisplay(m_name));
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.start(QStringLiteral("xdotool"), {"getdisplaygeometry"});
        if (ProcessorDeadline::waitForFinished(client) && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0)
            return std::string();
        return QStringLiteral("no client reaches the display \"%1\": %2\nthe X server %3, said:\n%4")
            .arg(m_name, said(client),
                 m_server.state() == QProcess::NotRunning ? QStringLiteral("ended") : QStringLiteral("runs"),
                 serverOutput())
            .toStdString();
    }

    QString serverOutput() { return QString::fromLocal8Bit(m_said += m_server.readAll()); }

    // What a process wrote, or why it could not run to its end.
    static QString said(QProcess& process)
    {
        if (process.error() != QProcess::UnknownError)
            return process.errorString();
        return QString::fromLocal8Bit(process.readAll());
    }

    ChildProcess m_server;
    QByteArray m_said;
    QString m_name;
    std::string m_fault;
};

// A launcher that gives the shell it starts a mount namespace of its own,
// where it may mount a file system that no other process sees; empty when
// this process can have none.
QStringList mountNamespace(const QString& trialFolder)
{
    const QStringList launchers[] = {{"unshare", "--mount", "--propagation", "private"},
                                     {"unshare", "--user", "--map-root-user", "--mount", "--propagation", "private"}};
    for (const QStringList& launcher : launchers) {
        QProcess trial;
        trial.start(launcher.first(), launcher.mid(1) + QStringList{"mount", "-t", "tmpfs", "tmpfs", trialFolder});
        if (ProcessorDeadline::waitForFinished(trial) && trial.exitStatus() == QProcess::NormalExit && trial.exitCode() == 0)
            return launcher;
    }
    return QStringList();
}

struct FullCache
{
    const char* name;
    // Run by the shell that becomes the program.
    const char* shellCommand;
    bool needsMount;
};

std::ostream& operator<<(std::ostream& out, const FullCache& item) { return out << item.name; }

class FullCacheStart : public Program, public ::testing::WithParamInterface<FullCache>
{
};

// The first start of a program that draws through OpenGL on the software
// renderer, with a cache folder that takes only a few kilobytes: the window
// opens, and one message tells that the defaults could not be stored, not
// one per page.
TEST_P(FullCacheStart, OpensTheMainWindowWithOneMessage)
{
    QStringList launcher;
    if (GetParam().needsMount) {
        launcher = mountNamespace(m_home.filePath("data"));
        if (launcher.isEmpty())
            GTEST_SKIP() << "this process cannot mount a file system of its own";
    }
    const VirtualDisplay display;
    ASSERT_TRUE(display.reached());
    drawThroughSoftwareOpenGl(display.name());
    const QString cache = m_home.filePath("cache");

    const QStringList lines = runUntil("qml: Error shown: ", GetParam().shellCommand, launcher);

    const std::string output = lines.join('\n').toStdString();
    EXPECT_GE(lineStarting(lines, "qml: App loaded in", -1), 0) << output;
    const QStringList shown = lines.filter(QRegularExpression("^qml: Error shown: "));
    ASSERT_EQ(shown.size(), 1) << output;
    // The folder, never the defaults' own file name.
    EXPECT_TRUE(shown[0].startsWith(
        "qml: Error shown: Die Standard-Eingaben konnten nicht im Ordner " + cache + "/MORVANE/QUARIX gespeichert werden."))
        << output;
}

INSTANTIATE_TEST_SUITE_P(Caches, FullCacheStart,
    ::testing::Values(FullCache{"FileSizeLimit", "trap '' XFSZ; ulimit -f 2", false},
                      FullCache{"SmallFileSystem", "mount -t tmpfs -o size=8k tmpfs \"$XDG_CACHE_HOME\"", true}),
    [](const ::testing::TestParamInfo<FullCache>& info) { return std::string(info.param.name); });

void clickAt(const QString& display, int x, int y)
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(onDisplay(display));
    xdotool.start("xdotool", {"mousemove", QString::number(x), QString::number(y), "click", "1"});
    ASSERT_TRUE(ProcessorDeadline::waitForFinished(xdotool));
}

bool showsEditionColour(const QString& display, const QPoint& point)
{
    QProcess xwd;
    xwd.setProcessEnvironment(onDisplay(display));
    xwd.start("sh", {"-c", "xwd -root -silent | xwdtopnm 2>/dev/null"});
    ProcessorDeadline::waitForFinished(xwd);
    const QImage screen = QImage::fromData(xwd.readAllStandardOutput(), "PPM");
    return screen.valid(point) && screen.pixel(point) == editionColour;
}

// Fills the file system of folder, as the process pid sees it, to its last
// byte.
void fillFileSystem(qint64 pid, const QString& folder)
{
    QFile filler(QStringLiteral("/proc/%1/root%2/filler").arg(pid).arg(folder));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) << filler.errorString().toStdString();
    const QByteArray block(64 * 1024, 'x');
    while (filler.write(block) > 0) {
    }
    EXPECT_EQ(filler.write("x", 1), -1);
}

// The cache folder's file system fills up once the program runs, drawing
// through OpenGL on the software renderer, whose driver would keep its
// shader cache there with the cache's index mapped into memory: opening
// every page from the drawer, each drawing what the pages before did not,
// keeps it running. Each step waits for what the user would see.
TEST_F(Program, CacheFolderFilledAfterTheStartEndsNothing)
{
    const QStringList launcher = mountNamespace(m_home.filePath("data"));
    if (launcher.isEmpty())
        GTEST_SKIP() << "this process cannot mount a file system of its own";
    const VirtualDisplay display;
    ASSERT_TRUE(display.reached());
    drawThroughSoftwareOpenGl(display.name());
    start("mount -t tmpfs -o size=6m tmpfs \"$XDG_CACHE_HOME\"", launcher);
    readUntil("qml: App loaded in");
    ASSERT_TRUE(showsUnlessEnded(display.name(), toolBarPoint)) << "no window within 30 s of its processor time";
    fillFileSystem(m_program.processId(), m_home.filePath("cache"));

    int closed = 0;
    for (const int y : drawerEntries) {
        openPage(display.name(), y, closed++);
        // The program does not end while the page draws.
        ASSERT_TRUE(runsOn()) << "after the entry at " << y;
    }
    stop();
}

struct StoredLanguage
{
    const char* stored;
    // The system's language, for the system's language stored ("ss").
    const char* system;
};

std::ostream& operator<<(std::ostream& out, const StoredLanguage& item) { return out << item.stored; }

class LanguageWithoutCatalogue : public Program, public ::testing::WithParamInterface<StoredLanguage>
{
};

// A stored language that this program has no catalogue for, as another
// edition offers, or the system's language where that has none: the main
// window opens in the default language, with one message that names the
// language stored and the one shown.
TEST_P(LanguageWithoutCatalogue, StartsInTheDefaultLanguage)
{
    setLanguage(GetParam().stored);
    if (GetParam().system)
        m_environment.insert("LC_ALL", GetParam().system);
    const QStringList lines = runUntil("qml: Error shown: ");
    const std::string output = lines.join('\n').toStdString();
    int at = -1;
    for (const QString& start : {QString("\"Loading translator ((pl_PL, Polish, Latin, Poland)) failed\""),
                                 QString("\"Loading translator with default language (de_CH, German, Latin, "
                                         "Switzerland) succeeded\""),
                                 QString("\"Installing translator succeeded\""), QString("qml: App loaded in")}) {
        at = lineStarting(lines, start, at);
        EXPECT_GE(at, 0) << start.toStdString() << "\n" << output;
    }
    EXPECT_EQ(lines.filter(QRegularExpression("^qml: Error shown: ")),
              QStringList(QStringLiteral("qml: Error shown: Für die gespeicherte Sprache %1 hat das Programm keine "
                                         "Übersetzung. Es zeigt seine Standardsprache de_ch.")
                              .arg(GetParam().stored)))
        << output;
}

INSTANTIATE_TEST_SUITE_P(Stored, LanguageWithoutCatalogue,
    ::testing::Values(StoredLanguage{"pl_pl", nullptr}, StoredLanguage{"ss", "pl_PL.UTF-8"}),
    [](const ::testing::TestParamInfo<StoredLanguage>& info) { return std::string(info.param.stored); });

// The X window of the display whose title starts with start (a dialog's
// title is followed by the program's name); empty while there is none.
QString windowTitled(const QString& display, const QString& start)
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(onDisplay(display));
    xdotool.start("xdotool", {"search", "--onlyvisible", "--name", "^" + start});
    ProcessorDeadline::waitForFinished(xdotool);
    return QString::fromLatin1(xdotool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).value(0);
}

// The programs that this one starts for the user get the user's environment
// and handling of signals, not the switches that the program sets for
// itself: the download page that an obsolete version opens goes to the
// system's launcher (here one of the test's, first in PATH, which writes down
// what it got) without the cache switches and with SIGXFSZ not ignored.
TEST_F(Program, ProgramsItStartsGetTheUsersEnvironmentAndSignals)
{
    const QString bin = m_home.filePath("bin");
    const QString launched = m_home.filePath("launched.txt");
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile launcher(bin + "/xdg-open");
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    launcher.write("#!/bin/sh\n{ echo \"address=$1\"; env; grep '^SigIgn:' /proc/self/status; } > \"$0.part\"\n"
                   "mv \"$0.part\" \"" + launched.toUtf8() + "\"\n");
    launcher.close();
    launcher.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_environment.insert("PATH", bin + ":" + m_environment.value("PATH"));
    m_environment.insert("QUARIX_USERS_OWN", "kept");
    // The answer comes after the program's default time-out: the stored
    // one holds.
    m_server.setDefaultResponse({200, {{"Content-Type", "application/json"}},
        R"({"Windows":{"latest":"9.0.0","min":"9.0.0","download":"https://download.example/quarix"}})", 16000});
    const VirtualDisplay display;
    ASSERT_TRUE(display.reached());
    drawThroughSoftwareOpenGl(display.name());

    start(QString(), QStringList());
    readUntil("qml: App loaded in");
    QString dialog;
    const auto obsolete = [&] {
        dialog = windowTitled(display.name(), "Software obsolet");
        return !dialog.isEmpty();
    };
    ASSERT_TRUE(waitUnlessEnded(obsolete, 30))
        << "no dialog \"Software obsolet\" within 30 s of the program's processor time\n"
        << (m_output + m_program.readAll()).toStdString();
    // The program takes OK once it has drawn the main window under the
    // dialog, which a sanitized start does in seconds of processor time.
    ASSERT_TRUE(showsUnlessEnded(display.name(), toolBarPoint)) << "no tool bar within 30 s of its processor time";
    QProcess xdotool;
    xdotool.setProcessEnvironment(onDisplay(display.name()));
    xdotool.start("xdotool", {"windowfocus", "--sync", dialog, "key", "Return"});
    ASSERT_TRUE(ProcessorDeadline::waitForFinished(xdotool)) << "the dialog took no focus";
    // The program may end before the launcher it started has written.
    const ProcessorDeadline limit(m_program.processId(), 30);
    while (!QFile::exists(launched) && !limit.hasExpired())
        QTest::qWait(250);
    ASSERT_TRUE(QFile::exists(launched))
        << "no download page opened within 30 s of the program's processor time after OK\n"
        << (m_output + m_program.readAll()).toStdString();
    EXPECT_TRUE(m_program.waitForFinished(endBackstop)) << "the program still runs 10 minutes after OK";

    QFile file(launched);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList got = QString::fromUtf8(file.readAll()).split('\n');
    EXPECT_TRUE(got.contains("address=https://download.example/quarix")) << got.join('\n').toStdString();
    EXPECT_TRUE(got.contains("QUARIX_USERS_OWN=kept"));
    EXPECT_TRUE(got.filter(QRegularExpression("^(QML_DISABLE_DISK_CACHE|MESA_SHADER_CACHE_DISABLE)=")).isEmpty())
        << got.join('\n').toStdString();
    const QString ignored = got.filter(QRegularExpression("^SigIgn:")).value(0).mid(7).trimmed();
    bool read = false;
    const qulonglong mask = ignored.toULongLong(&read, 16);
    ASSERT_TRUE(read) << ignored.toStdString();
    EXPECT_EQ(mask & (1ULL << (SIGXFSZ - 1)), 0ULL) << "SIGXFSZ ignored: " << ignored.toStdString();
}

// Drawn through OpenGL on the software renderer, whose driver keeps its
// shader cache with its index mapped into memory, the program keeps no shader
// cache in the cache folder, neither the driver's nor Qt's scene graph's: a
// disk that filled up during a session would end it with SIGBUS.
TEST_F(Program, KeepsNoShaderCacheWhenDrawingThroughOpenGl)
{
    const VirtualDisplay display;
    ASSERT_TRUE(display.reached());
    drawThroughSoftwareOpenGl(display.name());
    start(QString(), QStringList());
    readUntil("qml: App loaded in");
    ASSERT_TRUE(showsUnlessEnded(display.name(), toolBarPoint)) << "no window within 30 s of its processor time";
    openPage(display.name(), drawerEntries[0], 0);
    openPage(display.name(), drawerEntries[4], 1);
    stop();
    QStringList caches;
    QDirIterator entries(m_home.filePath("cache"), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        if (entries.fileName().contains("shader", Qt::CaseInsensitive))
            caches << entries.filePath();
    }
    EXPECT_EQ(caches, QStringList());
}

} // namespace
