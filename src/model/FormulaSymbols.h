#ifndef QUARIX_MODEL_FORMULASYMBOLS_H
#define QUARIX_MODEL_FORMULASYMBOLS_H

#include <QString>

// The formula symbols that label physical quantities in the pages and the
// reports: HTML fragments of a letter with an optional <sub> subscript. A
// symbol holding "%1" is a template whose argument extends the subscript,
// e.g. designMoment.arg(",y"). They are never translated, are made once
// before main runs and never change, so any thread may read them.
namespace zeb::interface::formula {

// A length (script small l) with a subscript
extern const QString lengthI;
// A width with a subscript
extern const QString widthI;
// Characteristic line load on a boundary
extern const QString boundaryLoadI;
// Characteristic line moment on a boundary
extern const QString boundaryMomentI;
// A thickness or height with a subscript
extern const QString thickI;
// Concrete cover
extern const QString concreteCover;
// Concrete cover at the top
extern const QString concreteCoverTop;
// Concrete cover at the bottom
extern const QString concreteCoverBot;
// Height of the insulation body
extern const QString epsHeight;
// Specific weight of the slab (rho as a character reference)
extern const QString specificWeight;
// The same rho as a plain character, for drawings of plain text
extern const QString specificWeightAlt;
// Floor build-up (characteristic permanent load)
extern const QString coverWeight;
// Characteristic live load
extern const QString liveLoad;
// A load with a subscript (direction or case)
extern const QString liveLoadI;
// A moment with a subscript
extern const QString liveMomentI;
// Value of a line load
extern const QString lineLoadValue;
// Position of a line load
extern const QString lineLoadPos;
// Spring stiffness of the connection
extern const QString stiffnessSpring;
// Rotational stiffness of the connection
extern const QString stiffnessRotation;
// Column stiffness
extern const QString stiffnessColumn;
// An applied moment (subscript: axis and load kind)
extern const QString appliedMoment;
// An applied force (subscript: axis and load kind)
extern const QString appliedForce;
// Design shear force
extern const QString designForce;
// Design normal force
extern const QString designNormalForce;
// Design moment
extern const QString designMoment;
// Characteristic shear force
extern const QString characteristicForce;
// Characteristic moment
extern const QString characteristicMoment;
// Shear resistance
extern const QString resistingForce;
// Moment resistance
extern const QString resistingMoment;
// Reinforcement area
extern const QString reinforcementArea;
// Design tensile force of the reinforcement
extern const QString reinforcementForce;
// Rib height (plain letters, no markup)
extern const QString ribHeight;
// Partial safety factor
extern const QString safetyFactor;
// Design yield stress of the steel
extern const QString yieldStress;
// Camber (recommended extra elevation at the free edge)
extern const QString elevation;
// Summation sign
extern const QString sum;

} // namespace zeb::interface::formula

#endif
