#ifndef QUARIX_APP_SHOWNFILEDIALOG_H
#define QUARIX_APP_SHOWNFILEDIALOG_H

#include <QObject>
#include <QUrl>

namespace zeb::app {

// Qt's own file dialog, shown as a widget for a QML FileDialog, while it is
// shown. QML's FileDialog offers no way to propose a file: the widget keeps
// the name typed last and, each time it opens, swaps the name's last suffix
// for the name filter's ("Haus.v2" comes back as "Haus.qxt"). QML reaches it
// as the singleton ShownFileDialog.
class ShownFileDialog : public QObject
{
    Q_OBJECT

public:
    explicit ShownFileDialog(QObject* parent = nullptr);

    static ShownFileDialog* instance();

public slots:
    // Shows the local file in the file dialog now shown: its folder, while
    // that exists, and its name as the user would type it. False, proposing
    // nothing, while no such dialog is shown (a platform's own dialog keeps
    // its own name).
    bool propose(const QUrl& file) const;
};

} // namespace zeb::app

#endif
