/*
 * Remembers the main window's size, position and visibility, and builds the texts and brand values
 * shown in it. Geometry moves between the members and a QSettings store through load and save,
 * with setters that signal changes and a reset that signals every value. The about texts hold no
 * state: they are put together from the identity functions on each call.
 */
#include "settings/MainWindow.h"

#include "settings/Identity.h"
#include "sections/ChangedValue.h"

#include <QSettings>

namespace zeb::settings {
namespace {

const QString group = QStringLiteral("MainWindowSetting");
// Shared by load and assignDefaults, so a first start and a reset open the window at the same
// size.
constexpr int defaultWidth = 1200;
constexpr int defaultHeight = 800;
constexpr int windowed = 2;

QString link(const QString& scheme, const QString& target)
{
    // The target appears twice, as the address behind the scheme and as the visible text, so the
    // reader sees it without "mailto:" or the like. It goes in unescaped and must therefore hold
    // no quotes or angle brackets.
    return "<a href='" + scheme + target + "'>" + target + "</a>";
}

} // namespace

MainWindow::MainWindow(QObject* parent)
    : QObject(parent)
{
    // The geometry members have no initialisers; this gives them values before the first load.
    assignDefaults();
}

int MainWindow::width() const { return m_width; }

int MainWindow::height() const { return m_height; }

int MainWindow::x() const { return m_x; }

int MainWindow::y() const { return m_y; }

int MainWindow::visibility() const { return m_visibility; }

void MainWindow::setWidth(int value)
{
    if (assignChanged(m_width, value))
        emit widthChanged();
}

void MainWindow::setHeight(int value)
{
    if (assignChanged(m_height, value))
        emit heightChanged();
}

void MainWindow::setX(int value)
{
    if (assignChanged(m_x, value))
        emit xChanged();
}

void MainWindow::setY(int value)
{
    if (assignChanged(m_y, value))
        emit yChanged();
}

void MainWindow::setVisibility(int value)
{
    if (assignChanged(m_visibility, value))
        emit visibilityChanged();
}

void MainWindow::load(QSettings& store)
{
    // Emits nothing, so a window bound before load keeps its earlier geometry.
    store.beginGroup(group);
    // The default applies only to a missing key. A stored text that is no number turns into 0, not
    // 1200, and no range is checked here.
    m_width = store.value(QStringLiteral("width"), defaultWidth).toInt();
    m_height = store.value(QStringLiteral("height"), defaultHeight).toInt();
    m_x = store.value(QStringLiteral("x"), 0).toInt();
    m_y = store.value(QStringLiteral("y"), 0).toInt();
    m_visibility = store.value(QStringLiteral("visibility"), windowed).toInt();
    store.endGroup();
}

void MainWindow::save(QSettings& store) const
{
    store.beginGroup(group);
    store.setValue(QStringLiteral("width"), m_width);
    store.setValue(QStringLiteral("height"), m_height);
    store.setValue(QStringLiteral("x"), m_x);
    store.setValue(QStringLiteral("y"), m_y);
    store.setValue(QStringLiteral("visibility"), m_visibility);
    store.endGroup();
}

void MainWindow::reset()
{
    // All five values are set before the first signal, so a slot on widthChanged already reads the
    // default height.
    assignDefaults();
    emit widthChanged();
    emit heightChanged();
    emit xChanged();
    emit yChanged();
    emit visibilityChanged();
}

void MainWindow::assignDefaults()
{
    m_width = defaultWidth;
    m_height = defaultHeight;
    m_x = 0;
    m_y = 0;
    m_visibility = windowed;
}

// The fragment ends with a closing tag that has no opening one; the about
// dialog renders it as it is.
QString MainWindow::aboutMR() const
{
    // The country goes through tr and is thus looked up in this class's translation context,
    // whereas makerCountry uses the context "zeb".
    return app::organizationName() + "<br/>" + app::makerStreet() + "<br/>" + app::makerPostcodeTown() + ", "
           + tr("Österreich") + "<br/>" + link(QStringLiteral("http://"), app::makerWebSite()) + "<br/>"
           + link(QStringLiteral("mailto:"), app::makerMail()) + "<br/>" + "</html>";
}

QString MainWindow::about() const
{
    // Gives four lines: company, street, then postcode, town and country together, and last the
    // web link.
    return app::customerCompany() + "<br/>" + app::customerStreet() + "<br/>" + app::customerPostcode() + " "
           + app::customerTown() + ", " + app::customerCountry() + "<br/>"
           + link(QStringLiteral("https://"), app::customerWebSite());
}

QString MainWindow::company() const { return app::customerCompany(); }

QString MainWindow::logoPath() const { return app::logoPath(); }

QString MainWindow::color() const { return app::brandColor(); }

} // namespace zeb::settings
