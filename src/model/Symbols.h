/*
 * Publishes formula symbols to QML as constant string properties of one QObject. QML reads a
 * property by its name, the generated meta-object code calls the getter named after READ, and the
 * getter returns the text by value. CONSTANT means that there is no change signal, so a binding is
 * not evaluated again on account of a symbol. A getter must therefore return the same text on
 * every call for a given object. C++ code can call the same getters directly, through instance()
 * or through an object of its own.
 */
#ifndef QUARIX_MODEL_SYMBOLS_H
#define QUARIX_MODEL_SYMBOLS_H

#include <QObject>
#include <QString>

namespace zeb::interface {

// The formula symbols for QML, as read-only properties in the order of
// their definitions in model/FormulaSymbols.h.
class Symbols : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lengthI READ lengthI CONSTANT)
    Q_PROPERTY(QString widthI READ widthI CONSTANT)
    Q_PROPERTY(QString boundaryLoadI READ boundaryLoadI CONSTANT)
    Q_PROPERTY(QString boundaryMomentI READ boundaryMomentI CONSTANT)
    Q_PROPERTY(QString thickI READ thickI CONSTANT)
    Q_PROPERTY(QString concreteCover READ concreteCover CONSTANT)
    Q_PROPERTY(QString concreteCoverTop READ concreteCoverTop CONSTANT)
    Q_PROPERTY(QString concreteCoverBot READ concreteCoverBot CONSTANT)
    Q_PROPERTY(QString epsHeight READ epsHeight CONSTANT)
    Q_PROPERTY(QString specificWeight READ specificWeight CONSTANT)
    Q_PROPERTY(QString specificWeightAlt READ specificWeightAlt CONSTANT)
    Q_PROPERTY(QString coverWeight READ coverWeight CONSTANT)
    Q_PROPERTY(QString liveLoad READ liveLoad CONSTANT)
    Q_PROPERTY(QString liveLoadI READ liveLoadI CONSTANT)
    Q_PROPERTY(QString liveMomentI READ liveMomentI CONSTANT)
    Q_PROPERTY(QString lineLoadValue READ lineLoadValue CONSTANT)
    Q_PROPERTY(QString lineLoadPos READ lineLoadPos CONSTANT)
    Q_PROPERTY(QString stiffnessSpring READ stiffnessSpring CONSTANT)
    Q_PROPERTY(QString stiffnessRotation READ stiffnessRotation CONSTANT)
    Q_PROPERTY(QString stiffnessColumn READ stiffnessColumn CONSTANT)
    Q_PROPERTY(QString appliedMoment READ appliedMoment CONSTANT)
    Q_PROPERTY(QString appliedForce READ appliedForce CONSTANT)
    Q_PROPERTY(QString designForce READ designForce CONSTANT)
    Q_PROPERTY(QString designNormalForce READ designNormalForce CONSTANT)
    Q_PROPERTY(QString designMoment READ designMoment CONSTANT)
    Q_PROPERTY(QString characteristicForce READ characteristicForce CONSTANT)
    Q_PROPERTY(QString characteristicMoment READ characteristicMoment CONSTANT)
    Q_PROPERTY(QString resistingForce READ resistingForce CONSTANT)
    Q_PROPERTY(QString resistingMoment READ resistingMoment CONSTANT)
    Q_PROPERTY(QString reinforcementArea READ reinforcementArea CONSTANT)
    Q_PROPERTY(QString reinforcementForce READ reinforcementForce CONSTANT)
    Q_PROPERTY(QString ribHeight READ ribHeight CONSTANT)
    Q_PROPERTY(QString safetyFactor READ safetyFactor CONSTANT)
    Q_PROPERTY(QString yieldStress READ yieldStress CONSTANT)
    Q_PROPERTY(QString elevation READ elevation CONSTANT)
    Q_PROPERTY(QString sum READ sum CONSTANT)

public:
    // Public, so objects besides the one from instance() can be built. A parent passed here
    // deletes the object together with itself; without one the creator has to look after it.
    // explicit keeps a plain QObject pointer from turning into a Symbols unnoticed.
    explicit Symbols(QObject* parent = nullptr);

    // The process-wide object. It is never deleted, so it outlives every QML engine.
    static Symbols* instance();

    // The getters carry exactly the names that the Q_PROPERTY lines give after READ. Renaming a
    // getter alone breaks the build in the code generated by moc, but renaming a property shows up
    // only at run time, where QML reads undefined under the old name.
    QString lengthI() const;
    QString widthI() const;
    QString boundaryLoadI() const;
    QString boundaryMomentI() const;
    QString thickI() const;
    QString concreteCover() const;
    QString concreteCoverTop() const;
    QString concreteCoverBot() const;
    QString epsHeight() const;
    QString specificWeight() const;
    QString specificWeightAlt() const;
    QString coverWeight() const;
    QString liveLoad() const;
    QString liveLoadI() const;
    QString liveMomentI() const;
    QString lineLoadValue() const;
    QString lineLoadPos() const;
    QString stiffnessSpring() const;
    QString stiffnessRotation() const;
    QString stiffnessColumn() const;
    QString appliedMoment() const;
    QString appliedForce() const;
    QString designForce() const;
    QString designNormalForce() const;
    QString designMoment() const;
    QString characteristicForce() const;
    QString characteristicMoment() const;
    QString resistingForce() const;
    QString resistingMoment() const;
    QString reinforcementArea() const;
    QString reinforcementForce() const;
    QString ribHeight() const;
    QString safetyFactor() const;
    QString yieldStress() const;
    QString elevation() const;
    // A further symbol needs a getter here as well as a Q_PROPERTY line. Without that line C++ can
    // still call the getter, but QML does not see it, because these getters are neither slots nor
    // Q_INVOKABLE.
    QString sum() const;
};

} // namespace zeb::interface

#endif
