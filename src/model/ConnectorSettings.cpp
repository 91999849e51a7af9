/*
 * Holds a page's connector choices, announces their changes and carries them to and from project
 * text. The setters share assign(), which stores and signals only a differing value. readSection()
 * goes round it: it binds the members directly and, after a full read, emits every property's
 * signal whether or not the value changed. writeSection() uses the same nine keys, and debug()
 * reuses it to build a string. The remaining queries compute from the stored values on each call
 * and cache nothing.
 */
#include "model/ConnectorSettings.h"

#include "model/Constants.h"
#include "sections/SectionReader.h"
#include "sections/SectionText.h"
#include "sections/SectionWriter.h"

#include <sstream>

namespace zeb::interface {

ConnectorSettings::ConnectorSettings(QObject* parent)
    : QObject(parent)
{
}

// The signal comes in as a member pointer, so one body serves every setter. Storing comes before
// emitting: a slot that calls the getter already sees the new value. The early return also keeps
// two properties bound to each other from signalling back and forth.
template <typename T, typename Signal>
void ConnectorSettings::assign(T& member, const T& value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    emit(this->*changed)(member);
}

void ConnectorSettings::setOutside(bool value)
{
    assign(m_outside, value, &ConnectorSettings::outsideChanged);
}

void ConnectorSettings::setFireProtection(bool value)
{
    assign(m_fireProtection, value, &ConnectorSettings::fireProtectionChanged);
}

void ConnectorSettings::setSimplySupported(bool value)
{
    assign(m_simplySupported, value, &ConnectorSettings::simplySupportedChanged);
}

void ConnectorSettings::setCustomEPSHeight(bool value)
{
    assign(m_customEPSHeight, value, &ConnectorSettings::customEPSHeightChanged);
}

void ConnectorSettings::setHeight(int value)
{
    assign(m_height, value, &ConnectorSettings::heightChanged);
}

void ConnectorSettings::setThickness(int value)
{
    assign(m_thickness, value, &ConnectorSettings::thicknessChanged);
}

void ConnectorSettings::setProfileDist(int value)
{
    assign(m_profileDist, value, &ConnectorSettings::profileDistChanged);
}

void ConnectorSettings::setProfileDistAlt(int value)
{
    assign(m_profileDistAlt, value, &ConnectorSettings::profileDistAltChanged);
}

void ConnectorSettings::setType(const QString& value)
{
    assign(m_type, value, &ConnectorSettings::typeChanged);
}

int ConnectorSettings::fullLength() const
{
    const Constants* constants = Constants::instance();
    // Takes the delta of fireProtection, not of the rib-type or Konsole entry beside it in
    // Constants, which are built with another number.
    const int extra = m_fireProtection ? constants->fireProtection.delta() : 0;
    return constants->connectorGeometry.standardTypeWidth() + extra;
}

bool ConnectorSettings::isFull(int length) const
{
    return length == fullLength();
}

bool ConnectorSettings::isHalf(int length) const
{
    // Doubling length avoids the rounding of an integer half: with a full length of 1001, 1001 / 2
    // would give 500 and accept it, while 2 * 500 = 1000 does not match.
    return 2 * length == fullLength();
}

bool ConnectorSettings::twelve() const
{
    return twelve(m_thickness);
}

bool ConnectorSettings::twelve(int thickness)
{
    return thickness == 120;
}

int ConnectorSettings::lever() const
{
    return m_outside ? 0 : m_thickness;
}

int ConnectorSettings::concreteCover(int plateHeight) const
{
    if (m_profileDist <= 0)
        return 0;
    // Integer arithmetic: a plate of 200 with ribs of 120 gives 80 / 2 + 5 = 45. An odd remainder
    // loses its half: 205 gives 85 / 2 = 42, so 47.
    return (plateHeight - m_profileDist) / 2 + 5;
}

QString ConnectorSettings::debug() const
{
    std::ostringstream text;
    writeSection(text);
    return QString::fromStdString(text.str());
}

void ConnectorSettings::writeSection(std::ostream& os) const
{
    SectionWriter section(tr("Anschluss"));
    // Keys must stay spelled as in readSection(), or saved projects no longer load; rvHeight,
    // rvThickness and rvType differ from their property names.
    section.add("customEPSHeight", m_customEPSHeight);
    section.add("fireProtection", m_fireProtection);
    section.add("outside", m_outside);
    section.add("profileDist", m_profileDist);
    section.add("profileDistAlt", m_profileDistAlt);
    section.add("rvHeight", m_height);
    section.add("rvThickness", m_thickness);
    section.add("rvType", quotedText(m_type));
    section.add("simplySupported", m_simplySupported);
    section.write(os);
}

bool ConnectorSettings::readSection(std::istream& text, QVersionNumber)
{
    // The type needs textOf() to become a QString, so it is bound to a local and reaches m_type
    // only after a complete read.
    mrbase::io::cmdl::ParameterString type;
    SectionReader section("ConnectorSettings", "Connector settings to read: ");
    section.bind("customEPSHeight", &m_customEPSHeight);
    section.bind("fireProtection", &m_fireProtection);
    section.bind("outside", &m_outside);
    section.bind("profileDist", &m_profileDist);
    section.bind("profileDistAlt", &m_profileDistAlt);
    section.bind("rvHeight", &m_height);
    section.bind("rvThickness", &m_thickness);
    section.bind("rvType", &type);
    section.bind("simplySupported", &m_simplySupported);
    if (!section.readAll(text))
        return false;

    m_type = textOf(type);
    // Emitted once all members are set, so a slot that reads another property here sees the loaded
    // state, not a mixture.
    emit outsideChanged(m_outside);
    emit fireProtectionChanged(m_fireProtection);
    emit simplySupportedChanged(m_simplySupported);
    emit customEPSHeightChanged(m_customEPSHeight);
    emit heightChanged(m_height);
    emit thicknessChanged(m_thickness);
    emit profileDistChanged(m_profileDist);
    emit profileDistAltChanged(m_profileDistAlt);
    emit typeChanged(m_type);
    return true;
}

} // namespace zeb::interface
