#ifndef QUARIX_TESTS_QML_CONSOLELOG_H
#define QUARIX_TESTS_QML_CONSOLELOG_H

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QStringList>
#include <QtGlobal>

namespace quarix::test {

// The lines the program writes to the console, for QML tests that check
// them (Qt 5's TestCase can only ignore warnings). Every line still reaches
// the handler that was installed before, the test's own output. One object
// for the whole run; QML reaches it as the singleton ConsoleLog of the module
// QuarixTest. The test log installs its handler anew for every test file, so
// each file's engine attaches the collector again when it first asks.
class ConsoleLog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList lines READ lines)

public:
    static ConsoleLog* instance()
    {
        static auto* log = new ConsoleLog();
        return log;
    }

    // Puts the collector in front of the handler installed now.
    void attach()
    {
        QtMessageHandler previous = qInstallMessageHandler(&ConsoleLog::collect);
        if (previous != &ConsoleLog::collect)
            m_previous = previous;
    }

    QStringList lines() const
    {
        QMutexLocker lock(&mutex());
        return m_lines;
    }

    Q_INVOKABLE void clear()
    {
        QMutexLocker lock(&mutex());
        m_lines.clear();
    }

private:
    ConsoleLog() = default;

    static QMutex& mutex()
    {
        static QMutex lock;
        return lock;
    }

    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        ConsoleLog* log = instance();
        {
            QMutexLocker lock(&mutex());
            log->m_lines.append(message);
        }
        if (log->m_previous)
            log->m_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    QStringList m_lines;
};

} // namespace quarix::test

#endif
