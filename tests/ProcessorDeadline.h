#ifndef QUARIX_TESTS_PROCESSORDEADLINE_H
#define QUARIX_TESTS_PROCESSORDEADLINE_H

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>

#include <unistd.h>

namespace quarix::test {

// The limit of a wait for what a program shows, counted in the processor
// time that the program spends while the test waits. Beside other work the
// program gets only a share of a core, and a limit on the clock failed a
// start that was merely slow; what the program has to do before it shows
// something costs the same processor time however busy the machine is. A
// program that waits for something that never comes spends none: for it the
// clock ends the wait after ten times the limit.
class ProcessorDeadline
{
public:
    ProcessorDeadline(qint64 pid, int seconds)
        : m_pid(pid)
        , m_limit(seconds * ::sysconf(_SC_CLK_TCK))
        , m_begun(spent(pid))
        , m_backstop(qint64(seconds) * 10000)
    {
    }

    bool hasExpired() const { return spent(m_pid) - m_begun >= m_limit || m_backstop.hasExpired(); }

    // Waits for a program that the test started (pdftotext, pdfimages) to
    // end, within seconds of its processor time: beside other work a tool
    // that needs a second took over thirty on the clock. False when it did
    // not start or the limit ran out.
    static bool waitForFinished(QProcess& process, int seconds = 60)
    {
        if (!process.waitForStarted(-1))
            return false;
        const ProcessorDeadline deadline(process.processId(), seconds);
        while (process.state() != QProcess::NotRunning) {
            if (!process.waitForFinished(100) && deadline.hasExpired())
                return false;
        }
        return true;
    }

    // The processor time, user and system, in clock ticks that the process
    // has spent so far, all of its threads; 0 once it has ended.
    static qint64 spent(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray line = stat.readAll();
        // The fields after the program's name, which may hold blanks and
        // parentheses, from the third on: utime and stime are the 14th and
        // 15th.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return 0;
        return fields[11].toLongLong() + fields[12].toLongLong();
    }

private:
    qint64 m_pid;
    qint64 m_limit;
    qint64 m_begun;
    QDeadlineTimer m_backstop;
};

} // namespace quarix::test

#endif
