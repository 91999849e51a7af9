#ifndef QUARIX_APP_STARTUPSPLASH_H
#define QUARIX_APP_STARTUPSPLASH_H

#include <QPixmap>
#include <QSplashScreen>

class QWidget;

namespace zeb::app {

// The splash picture with the copyright and version line, shown while the
// program registers its types and loads its first QML file.
class StartupSplash
{
public:
    explicit StartupSplash(QWidget* parent);

    void show();
    void finish(QWidget* window);

    static QString message();

private:
    QPixmap m_pixmap;
    QSplashScreen m_screen;
};

} // namespace zeb::app

#endif
