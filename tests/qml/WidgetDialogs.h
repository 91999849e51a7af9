#ifndef QUARIX_TESTS_QML_WIDGETDIALOGS_H
#define QUARIX_TESTS_QML_WIDGETDIALOGS_H

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

namespace quarix::test {

// The dialogs that the program shows as widgets when it runs with them (the
// test runner's -widgets), seen and driven as a user would: the folder a file
// dialog shows, the files it lists there, the name it proposes, a name typed
// into it, a button of a message box pressed. QML reaches it as the singleton WidgetDialogs of the
// module QuarixTest.
class WidgetDialogs : public QObject
{
    Q_OBJECT

public:
    static WidgetDialogs* instance()
    {
        static auto* dialogs = new WidgetDialogs();
        return dialogs;
    }

    // The folder the shown file dialog shows; empty while none is shown.
    Q_INVOKABLE QString shownFolder() const
    {
        const QFileDialog* dialog = shown();
        return dialog ? dialog->directory().absolutePath() : QString();
    }

    // The names it lists in that folder, as far as it has read them.
    Q_INVOKABLE QStringList listedFiles() const
    {
        const QFileDialog* dialog = shown();
        const auto* view = dialog ? dialog->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
        QStringList names;
        if (!view)
            return names;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
        return names;
    }

    // Types name into the file name line and presses the dialog's accept
    // button; false while no file dialog is shown. The name replaces the
    // files selected in the list, as it does for a user, whose typing has the
    // line in focus.
    Q_INVOKABLE bool typeAndAccept(const QString& name) const
    {
        QFileDialog* dialog = shown();
        auto* line = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        auto* list = dialog ? dialog->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
        if (!line || !list)
            return false;
        list->selectionModel()->clear();
        line->setText(name);
        return pressFileDialogButton(QDialogButtonBox::AcceptRole);
    }

    // The name the shown file dialog's file name line holds, the one its
    // accept button takes; empty while none is shown.
    Q_INVOKABLE QString proposedName() const
    {
        const QFileDialog* dialog = shown();
        const auto* line = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        return line ? line->text() : QString();
    }

    // Presses the file dialog's accept button, taking the name it proposes;
    // false while none is shown.
    Q_INVOKABLE bool accept() const { return pressFileDialogButton(QDialogButtonBox::AcceptRole); }

    // Presses the file dialog's cancel button; false while none is shown.
    Q_INVOKABLE bool cancel() const { return pressFileDialogButton(QDialogButtonBox::RejectRole); }

    // Presses the button that has text in the next message box shown within
    // five seconds. Qt's file dialog asks whether to replace a file in an
    // event loop of its own, which a press from QML would wait for.
    Q_INVOKABLE void pressWhenShown(const QString& text)
    {
        auto* timer = new QTimer(this);
        const QDeadlineTimer deadline(5000);
        connect(timer, &QTimer::timeout, this, [this, timer, text, deadline]() {
            if (press(text) || deadline.hasExpired())
                timer->deleteLater();
        });
        timer->start(20);
    }

    // Presses the button of the shown message box that has text; false
    // while no message box with such a button is shown.
    Q_INVOKABLE bool press(const QString& text) const
    {
        auto* box = shown<QMessageBox>();
        for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>()) {
            if (button->text().remove('&') == text) {
                button->click();
                return true;
            }
        }
        return false;
    }

    // Presses Escape in the shown message box; false while none is shown.
    Q_INVOKABLE bool pressEscape() const
    {
        auto* box = shown<QMessageBox>();
        if (!box)
            return false;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
        return true;
    }

    // Closes the shown message box as its window's close button does; false
    // while none is shown.
    Q_INVOKABLE bool closeWindow() const
    {
        auto* box = shown<QMessageBox>();
        if (!box)
            return false;
        box->close();
        return true;
    }

    // The shown message box as its user reads it: title, text, paragraph,
    // details and the texts of its buttons, a button to show the details
    // among them; empty while none is shown.
    Q_INVOKABLE QVariantMap shownMessage() const
    {
        const auto* box = shown<QMessageBox>();
        if (!box)
            return {};
        QStringList buttons;
        for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(box))
                buttons.append(button->text().remove('&'));
        }
        return {{"title", box->windowTitle()}, {"text", box->text()}, {"informativeText", box->informativeText()},
            {"detailedText", box->detailedText()}, {"buttons", buttons}};
    }

private:
    WidgetDialogs() = default;

    static bool pressFileDialogButton(QDialogButtonBox::ButtonRole role)
    {
        QFileDialog* dialog = shown();
        const auto* box = dialog ? dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
        for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>()) {
            if (box->buttonRole(button) == role) {
                button->click();
                return true;
            }
        }
        return false;
    }

    template <typename Dialog = QFileDialog>
    static Dialog* shown()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<Dialog*>(widget);
            if (dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }
};

} // namespace quarix::test

#endif
