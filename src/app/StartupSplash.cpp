/*
 * Wraps a QSplashScreen that paints a text over a picture from the resources, until finish() lets
 * Qt close it for the given window.
 */
#include "app/StartupSplash.h"

#include "settings/Identity.h"

namespace zeb::app {

// m_pixmap is declared before m_screen, so the picture is loaded before the screen takes it.
StartupSplash::StartupSplash(QWidget* parent)
    : m_pixmap(QStringLiteral(":/images/SplashScreenQX.jpg"))
    , m_screen(parent ? parent->screen() : nullptr, m_pixmap)
{
}

QString StartupSplash::message()
{
    QString text = appCopyright() + "\n" + QStringLiteral("Version ") + appVersionNumber().toString();
    if (!releaseVersion())
        text += QStringLiteral(", Entwicklerversion - nicht zur Veröffentlichung geeignet");
    return text;
}

void StartupSplash::show()
{
    m_screen.showMessage(message(), Qt::AlignRight | Qt::AlignBottom, Qt::white);
    m_screen.show();
}

void StartupSplash::finish(QWidget* window)
{
    m_screen.finish(window);
}

} // namespace zeb::app
