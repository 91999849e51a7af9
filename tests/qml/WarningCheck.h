#ifndef QUARIX_TESTS_QML_WARNINGCHECK_H
#define QUARIX_TESTS_QML_WARNINGCHECK_H

#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QtGlobal>

class QQmlEngine;

#include <optional>
#include <vector>

namespace quarix::test {

// Fails a run of the Qt Quick Tests on a warning or a critical message
// (console.error, qCritical) that no test expects: Qt 5's TestCase only
// prints one. A test that expects a warning names it by its exact text with
// ignoreWarning; Qt's test log swallows such a warning and prints every other
// one. A test that expects a critical message names it by its exact text with
// ExpectedMessages.critical (ExpectedMessages.h). The runner keeps a second
// test log of its own, a text file beside the one on the standard output (-o
// twice), and reads the messages it holds once the run is over: each is
// printed as a failure of the test function that printed it, by the
// function's name. A message printed while no test log is open or no test
// function runs (the test file loading, the engine ending after the last
// test) reaches the handler installed here, before the test log puts its own
// in front, and fails the run with the test file's name. Qt's own warnings
// that no test can avoid pass, each by its whole exact text: the list lies in
// docs/design-notes.md, with the reason of each.
//
// Qt 5's Quick Test only prints a message and counts the function that
// printed it passed. While the test log is open this check's handler stands
// in front of the log's own (takeFront) and calls QTest::qFail while the
// function runs, so the function is reported FAIL and counted failed; the
// verdict then fails the run on the same messages, and on those that came
// outside any function or from another thread, by the file's name.
class WarningCheck
{
public:
    // The runner's arguments with the second log and no bound on the
    // messages logged; installs the handler.
    WarningCheck(int argc, char** argv, const QString& designNotes);
    ~WarningCheck();
    WarningCheck(const WarningCheck&) = delete;
    WarningCheck& operator=(const WarningCheck&) = delete;

    int argc() const { return static_cast<int>(m_arguments.size()) - 1; }
    char** argv() { return m_arguments.data(); }

    // The run's exit code, failed where a message passed that no test
    // expects; each such message is printed with the function or the file
    // that printed it.
    int verdict(int code) const;

    // Starts Qt's test log and puts this check's handler in front of the
    // log's own, so that a message no test expects fails the test function
    // running when it comes, in the run's totals too. The log starts once per
    // run, with the first engine; later calls do nothing.
    void takeFront(QQmlEngine* engine);
    // Gives the front back to the test log before it ends: the log puts the
    // handler it stood in front of back itself.
    void giveFront();

    // A test file has ended with that many objects still half-made after the
    // runner finished what it could (none unless a test left some).
    void fileEnded(int halfMade) { m_halfMadeAtEnd += halfMade; }

    // The exact texts of the warnings of Qt's own that pass: the code spans
    // that start the items of the list under the heading that names them in
    // the design notes; none where the notes or the heading are missing.
    static std::optional<QStringList> unavoidable(const QString& designNotes);

    // A warning or critical message: its kind, the test function that
    // printed it as the log names it (none outside any function) and its text.
    struct Message
    {
        QString kind;
        QString origin;
        QString text;
    };

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message);
    // Hands a message on to the test log and fails the running function
    // where the log printed it (it swallows those a test ignores) and
    // nothing lets it pass.
    static void relay(QtMsgType type, const QMessageLogContext& context, const QString& message);
    // The warnings and critical messages of the second log.
    std::vector<Message> logged() const;
    bool passes(const Message& message) const;
    // Whether a warning is one of Qt's own that pass.
    bool unavoidableWarning(const QString& text) const;
    // Whether a warning is the engine's count of objects in the making at its
    // end, while no test file ended with one half-made.
    bool countOutlivingItsObjects(const QString& text) const;

    QTemporaryFile m_log;
    std::vector<QByteArray> m_storage;
    std::vector<char*> m_arguments;
    std::optional<QStringList> m_unavoidable;
    QString m_testFile;
    int m_halfMadeAtEnd = 0;
};

} // namespace quarix::test

#endif
