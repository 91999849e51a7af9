#ifndef QUARIX_TESTS_QML_URLLOG_H
#define QUARIX_TESTS_QML_URLLOG_H

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace quarix::test {

// Catches the addresses the program hands to the system's browser or file
// viewer, so that tests see them and nothing is started. QML reaches it as
// the singleton UrlLog of the module QuarixTest.
class UrlLog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList urls READ urls)

public:
    static UrlLog* instance()
    {
        static auto* log = new UrlLog();
        return log;
    }

    QStringList urls() const { return m_urls; }

    Q_INVOKABLE void clear() { m_urls.clear(); }

    // While refusing, no program takes the addresses, as on a system without
    // a browser or PDF viewer: the offscreen platform opens nothing itself.
    Q_INVOKABLE void setRefusing(bool refusing)
    {
        for (const char* scheme : schemes) {
            if (refusing)
                QDesktopServices::unsetUrlHandler(scheme);
            else
                QDesktopServices::setUrlHandler(scheme, this, "open");
        }
    }

public slots:
    void open(const QUrl& url) { m_urls.append(url.toString()); }

private:
    static constexpr const char* schemes[] = {"http", "https", "file", "mailto"};

    UrlLog() { setRefusing(false); }

    QStringList m_urls;
};

} // namespace quarix::test

#endif
