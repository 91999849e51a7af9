#include "app/ShownFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace zeb::app {
namespace {

QFileDialog* shownFileDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

ShownFileDialog::ShownFileDialog(QObject* parent)
    : QObject(parent)
{
}

ShownFileDialog* ShownFileDialog::instance()
{
    static ShownFileDialog* const dialog = new ShownFileDialog();
    return dialog;
}

// QFileDialog::selectFile unselects the files selected in the list, which
// the dialog would take before the name, but leaves the name line alone while
// it has the focus, as it may once the dialog shows: the name goes into the
// line as well.
bool ShownFileDialog::propose(const QUrl& file) const
{
    QFileDialog* dialog = shownFileDialog();
    auto* nameLine = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!nameLine)
        return false;
    const QFileInfo info(file.toLocalFile());
    dialog->selectFile(info.dir().exists() ? info.absoluteFilePath() : info.fileName());
    nameLine->setText(info.fileName());
    return true;
}

} // namespace zeb::app
