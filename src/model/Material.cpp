/*
 * Stores the slab's concrete and steel values, signals their changes and reads and writes them as
 * a project section. Each setter stores through assignChanged() and emits only if that reports a
 * change; the numeric ones ask acceptFinite() first. readSection() does not use the setters: it
 * binds the number members directly and emits for every property after a full read. writeSection()
 * uses the same six keys, while debug() prints a separate, readable form.
 */
#include "model/Material.h"

#include "model/QmlError.h"
#include "sections/ChangedValue.h"
#include "sections/SectionReader.h"
#include "sections/SectionText.h"
#include "sections/SectionWriter.h"

#include <sstream>

namespace zeb::interface {

using mrbase::io::cmdl::ParameterString;
using settings::assignChanged;

Material::Material(QObject* parent)
    : QObject(parent)
{
}

void Material::setConcreteType(const QString& value)
{
    if (assignChanged(m_concreteType, value))
        emit concreteTypeChanged(m_concreteType);
}

void Material::setEModulConcrete(double value)
{
    // The order of the two calls matters: a value that acceptFinite() refuses is neither stored
    // nor announced.
    if (acceptFinite(this, value, "eModulConcrete") && assignChanged(m_eModulConcrete, value))
        emit eModulConcreteChanged(m_eModulConcrete);
}

void Material::setYieldStressConcrete(double value)
{
    if (acceptFinite(this, value, "yieldStressConcrete") && assignChanged(m_yieldStressConcrete, value))
        emit yieldStressConcreteChanged(m_yieldStressConcrete);
}

void Material::setAvgTensileStrengthConcrete(double value)
{
    if (acceptFinite(this, value, "avgTensileStrengthConcrete") && assignChanged(m_avgTensileStrengthConcrete, value))
        emit avgTensileStrengthConcreteChanged(m_avgTensileStrengthConcrete);
}

void Material::setSteelType(const QString& value)
{
    if (assignChanged(m_steelType, value))
        emit steelTypeChanged(m_steelType);
}

void Material::setYieldStressSteel(double value)
{
    if (acceptFinite(this, value, "yieldStressSteel") && assignChanged(m_yieldStressSteel, value))
        emit yieldStressSteelChanged(m_yieldStressSteel);
}

QString Material::debug() const
{
    std::ostringstream text;
    // Numbers print with the stream's default six significant digits, so 14.1666667 appears as
    // 14.1667; use writeSection() for text that is to be read back. The two yield stress lines are
    // told apart only by the Concrete or Steel line above them.
    text << "Concrete: " << m_concreteType.toStdString() << '\n'
         << "yield stress = " << m_yieldStressConcrete << '\n'
         << "avg. tensile strength = " << m_avgTensileStrengthConcrete << '\n'
         << "E-Modul = " << m_eModulConcrete << '\n'
         << "Steel:    " << m_steelType.toStdString() << '\n'
         << "yield stress = " << m_yieldStressSteel << '\n';
    return QString::fromStdString(text.str());
}

void Material::writeSection(std::ostream& os) const
{
    SectionWriter section(tr("Material"));
    // The keys are fixed text, unlike the title, which goes through tr(). They must match those
    // bound in readSection(), and a name written with quotedText() is turned back by textOf()
    // there.
    section.add("concreteE", m_eModulConcrete);
    section.add("concreteTensileStrength", m_avgTensileStrengthConcrete);
    section.add("concreteType", quotedText(m_concreteType));
    section.add("concreteYieldStress", m_yieldStressConcrete);
    section.add("steelType", quotedText(m_steelType));
    section.add("steelYieldStress", m_yieldStressSteel);
    section.write(os);
}

bool Material::readSection(std::istream& text, QVersionNumber)
{
    // Both names are read into locals, so a failed read leaves the stored names as they were.
    ParameterString concrete;
    ParameterString steel;
    SectionReader section("Material", "Material failed to read: ");
    section.bind("concreteE", &m_eModulConcrete);
    section.bind("concreteTensileStrength", &m_avgTensileStrengthConcrete);
    section.bind("concreteType", &concrete);
    section.bind("concreteYieldStress", &m_yieldStressConcrete);
    section.bind("steelType", &steel);
    section.bind("steelYieldStress", &m_yieldStressSteel);
    // Returning here skips the emits too, so a failed read sends no signal.
    if (!section.readAll(text))
        return false;

    // Both names are set before the first emit; a slot on concreteTypeChanged that also reads the
    // steel type gets the loaded one.
    m_concreteType = textOf(concrete);
    m_steelType = textOf(steel);
    emit concreteTypeChanged(m_concreteType);
    emit eModulConcreteChanged(m_eModulConcrete);
    emit yieldStressConcreteChanged(m_yieldStressConcrete);
    emit avgTensileStrengthConcreteChanged(m_avgTensileStrengthConcrete);
    emit steelTypeChanged(m_steelType);
    emit yieldStressSteelChanged(m_yieldStressSteel);
    return true;
}

} // namespace zeb::interface
