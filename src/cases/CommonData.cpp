#include "cases/CommonData.h"

#include "paramformat/Properties.h"
#include "projectfile/ChangedValue.h"

#include <sstream>

namespace zeb::interface {

using settings::assignChanged;

namespace {

template <typename T>
bool assignObject(QPointer<T>& member, T* value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

CommonData::CommonData(QObject* parent)
    : QObject(parent)
{
}

void CommonData::setUseDesignLoads(bool value)
{
    if (assignChanged(m_useDesignLoads, value))
        emit useDesignLoadsChanged(m_useDesignLoads);
}

void CommonData::setConnUpDown(int value)
{
    if (assignChanged(m_connUpDown, value))
        emit connUpDownChanged(m_connUpDown);
}

void CommonData::setPlateWall(bool value)
{
    if (assignChanged(m_plateWall, value))
        emit plateWallChanged(m_plateWall);
}

void CommonData::setComputed(bool value)
{
    if (assignChanged(m_computed, value))
        emit computedChanged();
}

void CommonData::setDebug(bool value)
{
    if (assignChanged(m_debug, value))
        emit debugChanged();
}

void CommonData::setDebugFile(const QString& value)
{
    if (assignChanged(m_debugFile, value))
        emit debugFileChanged();
}

void CommonData::setModel(ConnectorListModel* value)
{
    if (assignObject(m_model, value))
        emit modelChanged();
}

void CommonData::setConnectorSettings(ConnectorSettings* value)
{
    if (assignObject(m_connectorSettings, value))
        emit connectorSettingsChanged();
}

void CommonData::setMaterial(Material* value)
{
    if (assignObject(m_material, value))
        emit materialChanged();
}

QString CommonData::debug()
{
    std::ostringstream text;
    writeSection(text);
    return QString::fromStdString(text.str());
}

void CommonData::addCommonProperties(mrbase::io::cmdl::Properties& binder)
{
    binder.add("useDesignLoads", &m_useDesignLoads);
    binder.add("connUpDown", &m_connUpDown);
    binder.add("plateWall", &m_plateWall);
    binder.add("computed", &m_computed);
}

} // namespace zeb::interface
