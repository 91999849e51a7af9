#ifndef QUARIX_SECTIONS_UNITS_H
#define QUARIX_SECTIONS_UNITS_H

#include "sections/BaseUnit.h"

#include <QObject>

namespace zeb::interface {

// The program's one table of display units. Inputs and outputs are held in
// these units; calculations multiply by toSI first, defaults given in SI are
// scaled by fromSI. The table never changes after construction.
class Units : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zeb::interface::BaseUnit length MEMBER length CONSTANT)
    Q_PROPERTY(zeb::interface::BaseUnit force MEMBER force CONSTANT)
    Q_PROPERTY(zeb::interface::BaseUnit moment MEMBER moment CONSTANT)
    Q_PROPERTY(zeb::interface::BaseUnit lineLoad MEMBER lineLoad CONSTANT)
    Q_PROPERTY(zeb::interface::BaseUnit lineMoment MEMBER lineMoment CONSTANT)
    Q_PROPERTY(zeb::interface::BaseUnit surfaceLoad MEMBER surfaceLoad CONSTANT)
    Q_PROPERTY(zeb::interface::BaseUnit weight MEMBER weight CONSTANT)
    Q_PROPERTY(zeb::interface::BaseUnit youngsModulus MEMBER youngsModulus CONSTANT)
    Q_PROPERTY(zeb::interface::BaseUnit stiffnessSpring MEMBER stiffnessSpring CONSTANT)
    Q_PROPERTY(zeb::interface::BaseUnit stiffnessRotation MEMBER stiffnessRotation CONSTANT)
    Q_PROPERTY(zeb::interface::BaseUnit stiffnessColumn MEMBER stiffnessColumn CONSTANT)
    Q_PROPERTY(zeb::interface::BaseUnit yieldStress MEMBER yieldStress CONSTANT)
    Q_PROPERTY(zeb::interface::BaseUnit area MEMBER area CONSTANT)

public:
    // The process-wide table, created on the first call and never deleted,
    // so it outlives every QML engine that was handed it.
    static Units* instance();

    const BaseUnit length;
    const BaseUnit force;
    const BaseUnit moment;
    const BaseUnit lineLoad;
    const BaseUnit lineMoment;
    const BaseUnit surfaceLoad;
    // Density of the slab concrete: the same in display and SI units.
    const BaseUnit weight;
    const BaseUnit youngsModulus;
    const BaseUnit stiffnessSpring;
    const BaseUnit stiffnessRotation;
    const BaseUnit stiffnessColumn;
    const BaseUnit yieldStress;
    const BaseUnit area;

private:
    Units();
};

// A value and its unit as the program writes them into a sentence: joined
// by a no-break space (U+00A0), so that no line break parts them, in rich
// text and plain text alike ("12\u00a0m").
QString withUnit(const QString& value, const QString& unit);

} // namespace zeb::interface

#endif
