#ifndef QUARIX_TESTS_QML_WARNINGCHECK_H
#define QUARIX_TESTS_QML_WARNINGCHECK_H

#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace quarix::test {

// Fails a run of the Qt Quick Tests on a warning that no test expects: Qt 5's
// TestCase only prints one. A test that expects a warning names it by its
// exact text with ignoreWarning; Qt's test log swallows such a warning and
// prints every other one. The runner keeps a second test log of its own, a
// text file beside the one on the standard output (-o twice), and reads the
// warnings it holds once the run is over. A warning printed while no test
// log is open (the test file loading, the engine ending after the last test)
// reaches the handler installed here, before the test log puts its own in
// front. Qt's own warnings that no test can avoid, each by its exact text,
// pass: the list lies in docs/design-notes.md, with the reason of each.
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

    // The run's exit code, failed where a warning passed that no test
    // expects; each such warning is printed.
    int verdict(int code) const;

    // The exact texts of the warnings of Qt's own that pass: the code spans
    // that start the items of the list under the heading that names them in
    // the design notes; none where the notes or the heading are missing.
    static std::optional<QStringList> unavoidable(const QString& designNotes);

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message);
    // The warnings of the second log: each as the log prints it, the test
    // function that printed it first.
    QStringList logged() const;
    bool passes(const QString& warning) const;

    QTemporaryFile m_log;
    std::vector<QByteArray> m_storage;
    std::vector<char*> m_arguments;
    std::optional<QStringList> m_unavoidable;
};

} // namespace quarix::test

#endif
