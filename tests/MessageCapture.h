#ifndef QUARIX_TESTS_MESSAGECAPTURE_H
#define QUARIX_TESTS_MESSAGECAPTURE_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quarix::test {

// Collects the texts of Qt's debug, warning and error output while it lives,
// instead of printing them. One capture at a time.
class MessageCapture
{
public:
    MessageCapture()
        : m_previous(qInstallMessageHandler(&MessageCapture::collect))
    {
        active() = this;
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(m_previous);
        active() = nullptr;
    }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const QStringList& messages() const { return m_messages; }

private:
    static MessageCapture*& active()
    {
        static MessageCapture* capture = nullptr;
        return capture;
    }
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        active()->m_messages.append(message);
    }

    QtMessageHandler m_previous;
    QStringList m_messages;
};

} // namespace quarix::test

#endif
