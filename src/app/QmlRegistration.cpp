/*
 * Makes the program's classes, shared objects and value types known to QML, in three modules at
 * version 1.0. registerQmlTypes covers elements that pages create themselves,
 * registerQmlSingletons the objects that a page reaches by name. Both pass a NameList through the
 * register helpers, which writes the registered names to the caller's log when the function ends.
 * Both must run before an engine loads a page that imports these modules.
 */
#include "app/QmlRegistration.h"

#include "settings/AppSettings.h"
#include "settings/Logger.h"
#include "app/Matomo.h"
#include "app/ShownFileDialog.h"
#include "app/SoftwareUpdater.h"
#include "settings/StandardPaths.h"
#include "settings/Stiffness.h"
#include "settings/SystemInfo.h"
#include "settings/User.h"
#include "cases/AttikaData.h"
#include "cases/KonsoleData.h"
#include "cases/KragData.h"
#include "design/Calculator.h"
#include "design/ComparisonListModel.h"
#include "design/ConnectorListModel.h"
#include "design/ConnectorResultsContainer.h"
#include "model/BalconyLoad.h"
#include "model/BalconyType.h"
#include "model/CalculationParameters.h"
#include "model/Connector.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorName.h"
#include "model/ConnectorSettings.h"
#include "model/Constants.h"
#include "model/DataChanges.h"
#include "model/LShapedGeometry.h"
#include "model/Material.h"
#include "model/Project.h"
#include "model/RectangularGeometry.h"
#include "model/SupportReactions.h"
#include "model/Symbols.h"
#include "model/TextModules.h"
#include "printing/DrawingFiles.h"
#include "printing/balcony/BalconyReport.h"
#include "printing/balcony/LShapedReport.h"
#include "printing/connector/AttikaReport.h"
#include "printing/connector/KonsoleReport.h"
#include "printing/connector/KragReport.h"
#include "projectfile/TextFileIO.h"
#include "sections/Units.h"

#include <QApplication>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>

namespace zeb::app {
namespace {

// QML import statements spell these names, so a changed name, or a type moved to another module,
// needs the same change in the pages.
constexpr const char* backend = "MORVANE.Backend";
constexpr const char* qmlModule = "MORVANE.Qml";
constexpr const char* reports = "MORVANE.Reports";

// Gathers element names and appends them to the caller's string on destruction, so the string must
// outlive the list and shows the names only after the registering function returns. "Logger" and
// "Matomo" give "Logger, Matomo"; nothing is put between the string's earlier text and the first
// name. The helpers take the list by reference, since a copy would append its names a second time.
class NameList
{
public:
    explicit NameList(QString& log) : m_log(log) {}
    ~NameList() { m_log += m_names.join(QStringLiteral(", ")); }
    void add(const char* name) { m_names.append(QString::fromLatin1(name)); }

private:
    QString& m_log;
    QStringList m_names;
};

// The callback QML uses to fetch a singleton. T needs a static instance() that returns a QObject;
// the engine arguments are ignored, so several engines share the one object.
template <typename T>
QObject* provide(QQmlEngine*, QJSEngine*)
{
    QObject* object = T::instance();
    // Without this the engine would own what its provider returns and delete it on ending, leaving
    // instance() with a dangling pointer.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

// Each engine gets a naming object of its own and deletes it when it ends:
// no C++ code holds it, so the engine is its only owner.
QObject* provideConnectorName(QQmlEngine*, QJSEngine*)
{
    auto* names = new interface::ConnectorName();
    QQmlEngine::setObjectOwnership(names, QQmlEngine::JavaScriptOwnership);
    return names;
}

// QML creates one T for each element a page declares, so T must be a QObject with a default
// constructor. The name must start with a capital letter, as QML demands of element names.
template <typename T>
void registerType(NameList& names, const char* module, const char* name)
{
    qmlRegisterType<T>(module, 1, 0, name);
    names.add(name);
}

template <typename T>
void registerSingleton(NameList& names, const char* module, const char* name)
{
    // Only the address of provide<T> is handed over. Registering creates no object; the provider
    // runs when an engine first needs the singleton.
    qmlRegisterSingletonType<T>(module, 1, 0, name, &provide<T>);
    names.add(name);
}

// The values that Units and Constants hand to QML are gadgets. Registered
// here, before any engine exists, rather than when QML first resolves such a
// property on its loader thread: that late registration sometimes left QML
// taking the type for a plain one, and the property read as undefined.
void registerValueTypes()
{
    // A new gadget type that Units or Constants returns needs its own line here.
    qRegisterMetaType<interface::BaseUnit>();
    qRegisterMetaType<interface::constants::ConnectorDistance>();
    qRegisterMetaType<interface::constants::ConnectorGeometry>();
    qRegisterMetaType<interface::constants::FireProtection>();
    qRegisterMetaType<interface::constants::Plate>();
    qRegisterMetaType<interface::constants::ProfileGeometry>();
    qRegisterMetaType<interface::constants::Reinforcement>();
    qRegisterMetaType<interface::constants::RibHeights>();
    qRegisterMetaType<interface::constants::SafetyFactor>();
}

// The pages' file dialogs are Qt's own wherever the program runs with
// widgets, as it always does: the FileDialog of QtQuick.Dialogs would show a
// desktop's own dialog where the platform offers one (Windows, a GTK or KDE
// desktop), and that takes no proposed file.
void registerFileDialog()
{
    // The cast also gives null when no application object exists yet, and the Quick dialog would
    // then be chosen; create the application before registering.
    const bool widgets = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    // Both files go under the one name OwnFileDialog, so pages need not know which they get. The
    // name is not added to the log.
    qmlRegisterType(QUrl(widgets ? QStringLiteral("qrc:/components/dialogs/WidgetFileDialog.qml")
                                 : QStringLiteral("qrc:/components/dialogs/QuickFileDialog.qml")),
        qmlModule, 1, 0, "OwnFileDialog");
}

} // namespace

void registerQmlTypes(QString& log)
{
    NameList names(log);
    // Pages import the report module before any report type is registered in it.
    qmlRegisterModule(reports, 1, 0);
    // The order of these lines decides the order of the names in the log; QML finds the types by
    // module and name.
    registerType<printing::BalconyReport>(names, reports, "BalconyReport");
    registerType<settings::User>(names, qmlModule, "UserSettings");
    registerType<settings::Stiffness>(names, qmlModule, "StiffnessSettings");
    registerType<printing::LShapedReport>(names, reports, "LShapedReport");
    registerType<printing::KragReport>(names, reports, "KragReport");
    registerType<printing::KonsoleReport>(names, reports, "KonsoleReport");
    registerType<printing::AttikaReport>(names, reports, "AttikaReport");
    registerType<interface::TextFileIO>(names, backend, "TextFileIO");
    registerType<interface::SupportReactions>(names, backend, "SupportReactions");
    registerType<interface::SoftwareUpdater>(names, backend, "SoftwareUpdater");
    registerType<interface::RectangularGeometry>(names, backend, "RectangularGeometry");
    registerType<interface::Project>(names, backend, "Project");
    registerType<interface::Material>(names, backend, "Material");
    registerType<interface::LShapedGeometry>(names, backend, "LShapedGeometry");
    registerType<interface::KragData>(names, backend, "KragData");
    registerType<interface::KonsoleData>(names, backend, "KonsoleData");
    registerType<interface::ConnectorSettings>(names, backend, "ConnectorSettings");
    registerType<interface::ConnectorResultsContainer>(names, backend, "ConnectorResultsContainer");
    registerType<interface::ConnectorListModel>(names, backend, "ConnectorListModel");
    registerType<interface::ConnectorIntervalsContainer>(names, backend, "ConnectorIntervalsContainer");
    registerType<interface::Connector>(names, backend, "Connector");
    registerType<interface::ComparisonListModel>(names, backend, "ComparisonListModel");
    registerType<interface::CalculationParameters>(names, backend, "CalculationParameters");
    registerType<interface::Calculator>(names, backend, "Calculator");
    registerType<interface::BalconyType>(names, backend, "BalconyType");
    registerType<interface::BalconyLoad>(names, backend, "BalconyLoad");
    registerType<interface::AttikaData>(names, backend, "AttikaData");
    registerType<interface::DataChanges>(names, backend, "DataChanges");
    registerFileDialog();
}

void registerQmlSingletons(QString& log)
{
    registerValueTypes();
    NameList names(log);
    registerSingleton<Logger>(names, backend, "Logger");
    // This is the same object that C++ code gets from Matomo::instance(), so what a page sets on
    // it holds for the whole program.
    registerSingleton<Matomo>(names, backend, "Matomo");
    registerSingleton<SystemInfo>(names, qmlModule, "SystemInfo");
    registerSingleton<AppSettings>(names, qmlModule, "AppSettings");
    // registerSingleton would share one C++-owned object among the engines. This type has a
    // provider of its own, so it is registered directly and its name added by hand.
    qmlRegisterSingletonType<interface::ConnectorName>(backend, 1, 0, "ConnectorName", &provideConnectorName);
    names.add("ConnectorName");
    registerSingleton<interface::StandardPaths>(names, qmlModule, "StandardPaths");
    registerSingleton<printing::DrawingFiles>(names, backend, "DrawingFiles");
    registerSingleton<ShownFileDialog>(names, qmlModule, "ShownFileDialog");
    registerSingleton<interface::TextModules>(names, backend, "TextModules");
    registerSingleton<interface::Symbols>(names, backend, "Symbols");
    registerSingleton<interface::Constants>(names, backend, "Constants");
    registerSingleton<interface::Units>(names, backend, "Units");
}

} // namespace zeb::app
