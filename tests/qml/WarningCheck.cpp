#include "WarningCheck.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace quarix::test {

namespace {

// The heading in the design notes above the list of Qt's own warnings that pass.
const QString unavoidableHeading = QStringLiteral("### Qt's own warnings that no test can avoid");

QtMessageHandler previousHandler = nullptr;

QMutex& mutex()
{
    static QMutex lock;
    return lock;
}

// The warnings printed while no test log was open.
QStringList& unlogged()
{
    static QStringList warnings;
    return warnings;
}

QByteArray bytes(const QString& text)
{
    return text.toLocal8Bit();
}

} // namespace

WarningCheck::WarningCheck(int argc, char** argv, const QString& designNotes)
    : m_log(QDir::tempPath() + QStringLiteral("/qml_tests-warnings-XXXXXX.txt"))
    , m_unavoidable(unavoidable(designNotes))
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

void WarningCheck::collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString line = qFormatLogMessage(type, context, message);
    if (type == QtWarningMsg) {
        QMutexLocker lock(&mutex());
        unlogged().append(line);
    }
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", bytes(line).constData());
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

QStringList WarningCheck::logged() const
{
    QFile file(m_log.fileName());
    QStringList warnings;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("the runner's own log %1 cannot be read").arg(m_log.fileName())};
    // A line of the log starts with the kind of its entry; one that does not
    // continues the message before it.
    static const QRegularExpression entry(QStringLiteral("^(?:[A-Z!]+ *: |   Loc: \\[|Totals: |\\*{9} |Config: )"));
    static const QString warning = QStringLiteral("QWARN  : ");
    bool inWarning = false;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (entry.match(line).hasMatch()) {
            inWarning = line.startsWith(warning);
            if (inWarning)
                warnings << line.mid(warning.size());
        } else if (inWarning) {
            warnings.last() += QLatin1Char('\n') + line;
        }
    }
    return warnings;
}

// An entry's "…" stands for a part that changes from run to run, a count
// for example; the rest is matched as it stands, at the warning's end.
bool WarningCheck::passes(const QString& warning) const
{
    for (const QString& text : m_unavoidable.value_or(QStringList())) {
        QStringList parts = text.split(QStringLiteral("…"));
        for (QString& part : parts)
            part = QRegularExpression::escape(part);
        const QRegularExpression entry(QStringLiteral("(?:^|.* )") + parts.join(QStringLiteral(".*")) + QLatin1Char('$'));
        if (entry.match(warning).hasMatch())
            return true;
    }
    return false;
}

int WarningCheck::verdict(int code) const
{
    QStringList warnings = logged();
    {
        QMutexLocker lock(&mutex());
        for (const QString& line : unlogged())
            warnings << QStringLiteral("(no test running) ") + line;
    }
    int unexpected = 0;
    for (const QString& warning : warnings) {
        if (passes(warning))
            continue;
        std::printf("FAIL!  : a warning that no test expects: %s\n", bytes(warning).constData());
        ++unexpected;
    }
    if (!m_unavoidable) {
        std::printf("FAIL!  : the list of Qt's own warnings that pass could not be read (see above)\n");
        ++unexpected;
    }
    if (unexpected == 0)
        return code;
    std::printf("The run fails on the warnings above: a test that expects a warning names it with ignoreWarning;"
                " Qt's own that no test can avoid are listed under \"%s\" in docs/design-notes.md.\n",
                bytes(unavoidableHeading).constData());
    std::fflush(stdout);
    return code != 0 ? code : 1;
}

} // namespace quarix::test
