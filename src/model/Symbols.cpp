/*
 * Hands out the formula symbols as strings from one shared object. Every accessor returns the
 * constant of the same name from the formula namespace and reads no state of the object, so the
 * text of a symbol is changed there, and users of that constant and of this class stay in
 * agreement.
 */
#include "model/Symbols.h"

#include "model/FormulaSymbols.h"

namespace zeb::interface {

Symbols::Symbols(QObject* parent)
    : QObject(parent)
{
}

Symbols* Symbols::instance()
{
    // Created on the first call, and the language guarantees a single creation even if several
    // threads call at once. It has no parent and is not deleted here, so the pointer stays usable
    // until the program ends. As a QObject it belongs to the thread that made the first call.
    static Symbols* const symbols = new Symbols();
    return symbols;
}

QString Symbols::lengthI() const { return formula::lengthI; }

QString Symbols::widthI() const { return formula::widthI; }

QString Symbols::boundaryLoadI() const { return formula::boundaryLoadI; }

QString Symbols::boundaryMomentI() const { return formula::boundaryMomentI; }

QString Symbols::thickI() const { return formula::thickI; }

// The general cover and the top and bottom ones below are three separate constants; changing one
// leaves the others as they are.
QString Symbols::concreteCover() const { return formula::concreteCover; }

QString Symbols::concreteCoverTop() const { return formula::concreteCoverTop; }

QString Symbols::concreteCoverBot() const { return formula::concreteCoverBot; }

QString Symbols::epsHeight() const { return formula::epsHeight; }

QString Symbols::specificWeight() const { return formula::specificWeight; }

QString Symbols::specificWeightAlt() const { return formula::specificWeightAlt; }

QString Symbols::coverWeight() const { return formula::coverWeight; }

QString Symbols::liveLoad() const { return formula::liveLoad; }

// Returns a constant of its own and is not built from liveLoad, so a new spelling of the symbol
// has to be made in both.
QString Symbols::liveLoadI() const { return formula::liveLoadI; }

QString Symbols::liveMomentI() const { return formula::liveMomentI; }

QString Symbols::lineLoadValue() const { return formula::lineLoadValue; }

QString Symbols::lineLoadPos() const { return formula::lineLoadPos; }

QString Symbols::stiffnessSpring() const { return formula::stiffnessSpring; }

QString Symbols::stiffnessRotation() const { return formula::stiffnessRotation; }

QString Symbols::stiffnessColumn() const { return formula::stiffnessColumn; }

QString Symbols::appliedMoment() const { return formula::appliedMoment; }

QString Symbols::appliedForce() const { return formula::appliedForce; }

QString Symbols::designForce() const { return formula::designForce; }

QString Symbols::designNormalForce() const { return formula::designNormalForce; }

QString Symbols::designMoment() const { return formula::designMoment; }

// The characteristic, design and resisting symbols of force and moment each have their own
// accessor, so a caller picks the variant by name and adds no index itself.
QString Symbols::characteristicForce() const { return formula::characteristicForce; }

QString Symbols::characteristicMoment() const { return formula::characteristicMoment; }

QString Symbols::resistingForce() const { return formula::resistingForce; }

QString Symbols::resistingMoment() const { return formula::resistingMoment; }

QString Symbols::reinforcementArea() const { return formula::reinforcementArea; }

QString Symbols::reinforcementForce() const { return formula::reinforcementForce; }

QString Symbols::ribHeight() const { return formula::ribHeight; }

QString Symbols::safetyFactor() const { return formula::safetyFactor; }

QString Symbols::yieldStress() const { return formula::yieldStress; }

QString Symbols::elevation() const { return formula::elevation; }

QString Symbols::sum() const { return formula::sum; }

} // namespace zeb::interface
