/*
 * Holds the state that the concrete cases share and turns calls from the QML pages into typed
 * calls on them. The property setters store a value and signal only a real change, while
 * storeCommonKeys and the bound keys write the same fields silently for a section read. load and
 * setLoad translate their strings to enums and hand over to the virtual caseLoad and setCaseLoad,
 * inside catchForQml because both the translation and the case may throw.
 */
#include "cases/CommonData.h"

#include "model/QmlError.h"
#include "paramformat/Properties.h"
#include "sections/ChangedValue.h"

#include <sstream>
#include <stdexcept>

namespace zeb::interface {

using settings::assignChanged;

namespace {

// A destroyed object turns the QPointer null by itself, so setting null afterwards compares equal,
// returns false and sends no change signal.
template <typename T>
bool assignObject(QPointer<T>& member, T* value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

// The match is exact and case-sensitive: "live" gives Live, while "Live" throws. Both callers run
// this inside catchForQml.
CommonData::LoadKind loadKind(const QString& kind)
{
    if (kind == QLatin1String("dead"))
        return CommonData::Dead;
    if (kind == QLatin1String("live"))
        return CommonData::Live;
    if (kind == QLatin1String("design"))
        return CommonData::Design;
    throw std::invalid_argument("unknown load kind: " + kind.toStdString());
}

CommonData::LoadQuantity loadQuantity(const QString& quantity)
{
    if (quantity == QLatin1String("force"))
        return CommonData::Force;
    if (quantity == QLatin1String("moment"))
        return CommonData::Moment;
    throw std::invalid_argument("unknown load quantity: " + quantity.toStdString());
}

} // namespace

CommonData::CommonData(QObject* parent)
    : QObject(parent)
{
}

void CommonData::setUseDesignLoads(bool value)
{
    // The field is stored before the signal goes out, so a handler that reads the property sees
    // the new value, and setting the same value again ends there without another signal.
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

// The binder gets the addresses of this object's members, so the object must stay in place until
// the keys have been read. The key names have to match those in addCommonProperties, or a written
// section would not be read back.
void CommonData::CommonKeys::bind(mrbase::io::cmdl::Properties& binder)
{
    binder.add("useDesignLoads", &useDesignLoads);
    binder.add("connUpDown", &connUpDown);
    binder.add("plateWall", &plateWall);
    binder.add("computed", &computed);
}

CommonData::CommonKeys CommonData::commonKeys() const
{
    // The values are matched by position to the fields of CommonKeys. plateWall and computed are
    // both bool, so swapping them would still compile.
    return CommonKeys{m_useDesignLoads, m_connUpDown, m_plateWall, m_computed};
}

void CommonData::storeCommonKeys(const CommonKeys& keys)
{
    m_useDesignLoads = keys.useDesignLoads;
    m_connUpDown = keys.connUpDown;
    m_plateWall = keys.plateWall;
    m_computed = keys.computed;
}

double CommonData::load(const QString& kind, const QString& quantity, int index) const
{
    return catchForQml(this, 0.0, [&] { return caseLoad(loadKind(kind), loadQuantity(quantity), index); });
}

void CommonData::setLoad(const QString& kind, const QString& quantity, int index, double value)
{
    catchForQml(this, [&] { setCaseLoad(loadKind(kind), loadQuantity(quantity), index, value); });
}

} // namespace zeb::interface
