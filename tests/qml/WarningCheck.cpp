#include "WarningCheck.h"

#include "ExpectedMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <memory>

namespace quarix::test {

namespace {

// The heading in the design notes above the list of Qt's own warnings that pass.
const QString unavoidableHeading = QStringLiteral("### Qt's own warnings that no test can avoid");

QtMessageHandler previousHandler = nullptr;
// The test log's handler while this check's stands in front of it.
QtMessageHandler testLogHandler = nullptr;
// The check whose handler stands in front.
const WarningCheck* inFront = nullptr;

QMutex& mutex()
{
    static QMutex lock;
    return lock;
}

// The messages printed while no test log was open.
std::vector<WarningCheck::Message>& unlogged()
{
    static std::vector<WarningCheck::Message> messages;
    return messages;
}

const QString warningKind = QStringLiteral("a warning");
const QString criticalKind = QStringLiteral("a critical message");

// The test file given with -input, as the failures name it.
QString testFile(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-input") == 0)
            return QFileInfo(QString::fromLocal8Bit(argv[i + 1])).fileName();
    }
    return QStringLiteral("the test files");
}

QByteArray bytes(const QString& text)
{
    return text.toLocal8Bit();
}

} // namespace

WarningCheck::WarningCheck(int argc, char** argv, const QString& designNotes)
    : m_log(QDir::tempPath() + QStringLiteral("/qml_tests-warnings-XXXXXX.txt"))
    , m_unavoidable(unavoidable(designNotes))
    , m_testFile(testFile(argc, argv))
{
    m_log.open();
    m_log.close();
    bool output = false;
    for (int i = 1; i < argc; ++i)
        output = output || qstrcmp(argv[i], "-o") == 0;
    m_storage.push_back(argv[0]);
    for (const QString& argument : {QStringLiteral("-o"), m_log.fileName() + QStringLiteral(",txt")})
        m_storage.push_back(bytes(argument));
    // Without a log of the caller's, the run prints on the standard output as before.
    if (!output) {
        m_storage.push_back("-o");
        m_storage.push_back("-,txt");
    }
    m_storage.push_back("-maxwarnings");
    m_storage.push_back("0");
    for (int i = 1; i < argc; ++i)
        m_storage.push_back(argv[i]);
    for (QByteArray& argument : m_storage)
        m_arguments.push_back(argument.data());
    m_arguments.push_back(nullptr);
    previousHandler = qInstallMessageHandler(&WarningCheck::collect);
}

WarningCheck::~WarningCheck()
{
    qInstallMessageHandler(previousHandler);
}

void WarningCheck::takeFront(QQmlEngine* engine)
{
    if (testLogHandler)
        return;
    // Qt's TestResult opens the test log once per run; the first TestCase
    // would open it while its file loads, with no way in between.
    QQmlComponent component(engine);
    component.setData("import QtTest 1.2\nTestResult {}\n", QUrl());
    const std::unique_ptr<QObject> result(component.create());
    if (!result || !QMetaObject::invokeMethod(result.get(), "startLogging")) {
        std::fprintf(stderr, "Qt's test log could not be started: %s\n", bytes(component.errorString()).constData());
        return;
    }
    inFront = this;
    testLogHandler = qInstallMessageHandler(&WarningCheck::collect);
}

void WarningCheck::giveFront()
{
    if (!testLogHandler)
        return;
    qInstallMessageHandler(testLogHandler);
    testLogHandler = nullptr;
    inFront = nullptr;
}

void WarningCheck::relay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString log = inFront->m_log.fileName();
    const qint64 before = QFileInfo(log).size();
    testLogHandler(type, context, message);
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return;
    if (!QTest::currentTestFunction() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    if (QFileInfo(log).size() == before)
        return;
    const bool passes = type == QtCriticalMsg ? ExpectedMessages::instance()->expectsCritical(message)
                                              : inFront->unavoidableWarning(message);
    if (passes)
        return;
    const QString failure = QStringLiteral("printed %1 that no test expects: %2")
        .arg(type == QtWarningMsg ? warningKind : criticalKind, message);
    const QByteArray file = context.file ? QByteArray(context.file) : bytes(inFront->m_testFile);
    QTest::qFail(bytes(failure).constData(), file.constData(), context.line);
}

void WarningCheck::collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (testLogHandler) {
        relay(type, context, message);
        return;
    }
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker lock(&mutex());
        unlogged().push_back({type == QtWarningMsg ? warningKind : criticalKind, QString(), message});
    }
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", bytes(qFormatLogMessage(type, context, message)).constData());
}

std::optional<QStringList> WarningCheck::unavoidable(const QString& designNotes)
{
    QFile file(designNotes);
    QStringList texts;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s cannot be read: the warnings of Qt's own that pass are listed there\n",
                     bytes(designNotes).constData());
        return std::nullopt;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool inList = false;
    bool found = false;
    static const QRegularExpression item(QStringLiteral("^- `([^`]+)`"));
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#'))) {
            inList = line == unavoidableHeading;
            found = found || inList;
        } else if (inList) {
            const QRegularExpressionMatch match = item.match(line);
            if (match.hasMatch())
                texts << match.captured(1);
        }
    }
    if (!found) {
        std::fprintf(stderr, "%s has no heading \"%s\" above the warnings of Qt's own that pass\n",
                     bytes(designNotes).constData(), bytes(unavoidableHeading).constData());
        return std::nullopt;
    }
    return texts;
}

std::vector<WarningCheck::Message> WarningCheck::logged() const
{
    QFile file(m_log.fileName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {{warningKind, QString(), QStringLiteral("the runner's own log %1 cannot be read").arg(m_log.fileName())}};
    // A line of the log starts with the kind of its entry; one that does not
    // continues the message before it. The log prints a warning as QWARN, a
    // critical message as QSYSTEM.
    static const QRegularExpression entry(QStringLiteral("^(?:[A-Z!]+ *: |   Loc: \\[|Totals: |\\*{9} |Config: )"));
    static const QString warning = QStringLiteral("QWARN  : ");
    static const QString critical = QStringLiteral("QSYSTEM: ");
    QStringList entries;
    QStringList kinds;
    bool inMessage = false;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (entry.match(line).hasMatch()) {
            inMessage = line.startsWith(warning) || line.startsWith(critical);
            if (inMessage) {
                kinds << (line.startsWith(warning) ? warningKind : criticalKind);
                entries << line.mid(warning.size());
            }
        } else if (inMessage) {
            entries.last() += QLatin1Char('\n') + line;
        }
    }
    // An entry starts with the test function, "Case::function(tag) "; the
    // log names a message outside any function "Case::UnknownTestFunc()".
    // The text of the QML console's messages follows their category, "qml: ".
    static const QRegularExpression origin(QStringLiteral("^(\\S*::(\\S*?)\\(.*?\\)) (?:qml: )?(.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    std::vector<Message> messages;
    for (int i = 0; i < entries.size(); ++i) {
        const QRegularExpressionMatch match = origin.match(entries[i]);
        if (!match.hasMatch())
            messages.push_back({kinds[i], QString(), entries[i]});
        else if (match.captured(2) == QLatin1String("UnknownTestFunc"))
            messages.push_back({kinds[i], QString(), match.captured(3)});
        else
            messages.push_back({kinds[i], match.captured(1), match.captured(3)});
    }
    return messages;
}

// An entry passes a warning of Qt's own by its whole exact text; an
// expected critical message passes once per expectation.
bool WarningCheck::passes(const Message& message) const
{
    if (message.kind == criticalKind)
        return ExpectedMessages::instance()->takeCritical(message.text);
    return unavoidableWarning(message.text) || countOutlivingItsObjects(message.text);
}

bool WarningCheck::unavoidableWarning(const QString& message) const
{
    return m_unavoidable && m_unavoidable->contains(message);
}

// The engine counts every asynchronous creation it begins until it ends, and
// now and then keeps counting one whose objects are gone: tst_BalconyPages.qml
// ended with nothing left to make and no page left, and its engine still
// reported one to three at its end, in 2 of 7 runs at a load of 75. The
// report passes only where every test file ended with nothing half-made, so
// that a file which leaves an object half-made still fails by it
// (tst_UnfinishedIncubation.qml).
bool WarningCheck::countOutlivingItsObjects(const QString& message) const
{
    static const QRegularExpression report(QStringLiteral(
        R"(^"There are still \\"\d+\\" items in the process of being created at engine destruction\."$)"));
    return m_halfMadeAtEnd == 0 && report.match(message).hasMatch();
}

int WarningCheck::verdict(int code) const
{
    std::vector<Message> messages = logged();
    {
        QMutexLocker lock(&mutex());
        messages.insert(messages.end(), unlogged().begin(), unlogged().end());
    }
    int unexpected = 0;
    for (const Message& message : messages) {
        if (passes(message))
            continue;
        const QString where = message.origin.isEmpty()
            ? QStringLiteral("%1, while no test function ran,").arg(m_testFile) : message.origin;
        std::printf("FAIL!  : %s printed %s that no test expects: %s\n", bytes(where).constData(),
                    bytes(message.kind).constData(), bytes(message.text).constData());
        ++unexpected;
    }
    if (!m_unavoidable) {
        std::printf("FAIL!  : the list of Qt's own warnings that pass could not be read (see above)\n");
        ++unexpected;
    }
    if (unexpected == 0)
        return code;
    std::printf("The run fails on the messages above: a test that expects a warning names it with ignoreWarning,"
                " a critical message with ExpectedMessages.critical; Qt's own warnings that no test can avoid are"
                " listed under \"%s\" in docs/design-notes.md.\n",
                bytes(unavoidableHeading).constData());
    std::fflush(stdout);
    return code != 0 ? code : 1;
}

} // namespace quarix::test
