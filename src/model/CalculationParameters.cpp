/*
 * Holds three stiffnesses and a flag that decides whether they or the application settings' values
 * answer the getters. The setters store and signal; the getters choose their source anew at each
 * call. writeSection saves what the getters give, while readSection fills the members directly
 * through bound pointers and then emits the signals itself. Reading back a file saved with the
 * flag set therefore leaves the settings' values of the time of saving in the members.
 */
#include "model/CalculationParameters.h"

#include "settings/AppSettings.h"
#include "settings/Stiffness.h"
#include "model/QmlError.h"
#include "sections/ChangedValue.h"
#include "sections/SectionReader.h"
#include "sections/SectionText.h"
#include "sections/SectionWriter.h"

namespace zeb::interface {

using settings::assignChanged;

CalculationParameters::CalculationParameters(QObject* parent)
    : QObject(parent)
{
    resetStiffnesses();
}

const settings::Stiffness& CalculationParameters::defaults()
{
    // Dereferenced unchecked, and the constructor already comes through here, so the settings and
    // their stiffness object must exist before the first object of this class.
    return *AppSettings::instance()->stiffness();
}

void CalculationParameters::setSpringStiffness(double value)
{
    // The order matters: when acceptFinite refuses the value, assignChanged is not called, so the
    // member stays and no signal goes out.
    if (acceptFinite(this, value, "springStiffness") && assignChanged(m_springStiffness, value))
        emit springStiffnessChanged(m_springStiffness);
}

void CalculationParameters::setRotationStiffness(double value)
{
    if (acceptFinite(this, value, "rotationStiffness") && assignChanged(m_rotationStiffness, value))
        emit rotationStiffnessChanged(m_rotationStiffness);
}

void CalculationParameters::setColumnStiffness(double value)
{
    if (acceptFinite(this, value, "columnStiffness") && assignChanged(m_columnStiffness, value))
        emit columnStiffnessChanged(m_columnStiffness);
}

void CalculationParameters::setUseDefaultStiffnesses(bool value)
{
    // Only the flag signals. The three properties show the object's own values, which the flag
    // does not touch, although the getters may answer differently from now on.
    if (assignChanged(m_useDefaultStiffnesses, value))
        emit useDefaultStiffnessesChanged(m_useDefaultStiffnesses);
}

double CalculationParameters::getSpringStiffness() const
{
    return m_useDefaultStiffnesses ? defaults().spring() : m_springStiffness;
}

double CalculationParameters::getRotationStiffness() const
{
    return m_useDefaultStiffnesses ? defaults().rotation() : m_rotationStiffness;
}

double CalculationParameters::getColumnStiffness() const
{
    return m_useDefaultStiffnesses ? defaults().column() : m_columnStiffness;
}

void CalculationParameters::resetStiffnesses()
{
    const settings::Stiffness& stiffness = defaults();
    setSpringStiffness(stiffness.spring());
    setRotationStiffness(stiffness.rotation());
    setColumnStiffness(stiffness.column());
}

void CalculationParameters::writeSection(std::ostream& os) const
{
    SectionWriter section(tr("Berechnungs-Parameter"));
    // With an own column stiffness of 5 and 8 in the settings, the file gets 8 while the flag is
    // set and 5 otherwise.
    section.add("columnStiffness", getColumnStiffness());
    section.add("rotationStiffness", getRotationStiffness());
    section.add("springStiffness", getSpringStiffness());
    section.add("useDefaultStiffnesses", m_useDefaultStiffnesses);
    section.write(os);
}

bool CalculationParameters::readSection(std::istream& text, QVersionNumber fileVersion)
{
    SectionReader section("CalculationParameters", "Calculation parameters failed to read: ");
    section.bind("columnStiffness", &m_columnStiffness);
    section.bind("rotationStiffness", &m_rotationStiffness);
    section.bind("springStiffness", &m_springStiffness);
    section.bind("useDefaultStiffnesses", &m_useDefaultStiffnesses);
    const SectionReader::Outcome outcome = section.read(text);

    if (isLegacyFileVersion(fileVersion)) {
        // The outcome of the read does not count for a legacy file; the stiffnesses come from the
        // settings.
        resetStiffnesses();
    } else if (outcome != SectionReader::Outcome::Complete) {
        if (outcome == SectionReader::Outcome::Incomplete)
            section.reportFailure();
        return false;
    }
    // Emitted without comparison, because the reader bypassed the setters. After a legacy reset a
    // listener may hear the same value twice.
    emit springStiffnessChanged(m_springStiffness);
    emit rotationStiffnessChanged(m_rotationStiffness);
    emit columnStiffnessChanged(m_columnStiffness);
    emit useDefaultStiffnessesChanged(m_useDefaultStiffnesses);
    return true;
}

} // namespace zeb::interface
