#ifndef QUARIX_SETTINGS_MAINWINDOW_H
#define QUARIX_SETTINGS_MAINWINDOW_H

#include <QObject>

class QSettings;

namespace zeb::settings {

// Geometry of the main window as it was when the program last closed, and
// the about texts and brand values the window shows.
class MainWindow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(int x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(int y READ y WRITE setY NOTIFY yChanged)
    // Qt's window visibility numbering: 2 windowed, 4 maximised.
    Q_PROPERTY(int visibility READ visibility WRITE setVisibility NOTIFY visibilityChanged)

public:
    explicit MainWindow(QObject* parent = nullptr);

    int width() const;
    int height() const;
    int x() const;
    int y() const;
    int visibility() const;
    void setWidth(int value);
    void setHeight(int value);
    void setX(int value);
    void setY(int value);
    void setVisibility(int value);

    void load(QSettings& store);
    void save(QSettings& store) const;
    // Back to 1200 x 800 at the origin, windowed; emits every signal.
    void reset();

public slots:
    // HTML fragments for the about dialog: the maker's and the edition firm's address.
    QString aboutMR() const;
    QString about() const;
    QString company() const;
    QString logoPath() const;
    QString color() const;

signals:
    void widthChanged();
    void heightChanged();
    void xChanged();
    void yChanged();
    void visibilityChanged();

private:
    void assignDefaults();

    int m_width;
    int m_height;
    int m_x;
    int m_y;
    int m_visibility;
};

} // namespace zeb::settings

#endif
