#ifndef QUARIX_TESTS_QML_EXPECTEDMESSAGES_H
#define QUARIX_TESTS_QML_EXPECTEDMESSAGES_H

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QStringList>

namespace quarix::test {

// The critical messages (console.error, qCritical) a test expects, each by its
// exact text: Qt 5's ignoreWarning marks warnings only. Each expectation lets
// one such message of the run pass (WarningCheck.h). QML reaches it as the
// singleton ExpectedMessages of the module QuarixTest.
class ExpectedMessages : public QObject
{
    Q_OBJECT

public:
    static ExpectedMessages* instance()
    {
        static auto* expected = new ExpectedMessages();
        return expected;
    }

    Q_INVOKABLE void critical(const QString& text)
    {
        QMutexLocker lock(&m_mutex);
        m_critical << text;
    }

    // Whether a critical message of this text is expected; the expectation stays.
    bool expectsCritical(const QString& text)
    {
        QMutexLocker lock(&m_mutex);
        return m_critical.contains(text.section(QLatin1Char('\n'), 0, 0));
    }

    // Whether a critical message of this text was expected; the expectation is used up.
    // A console.assert prints the stack below its text: the first line is compared.
    bool takeCritical(const QString& text)
    {
        QMutexLocker lock(&m_mutex);
        return m_critical.removeOne(text.section(QLatin1Char('\n'), 0, 0));
    }

private:
    ExpectedMessages() = default;

    QMutex m_mutex;
    QStringList m_critical;
};

} // namespace quarix::test

#endif
