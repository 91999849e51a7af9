#ifndef QUARIX_SECTIONS_BASEUNIT_H
#define QUARIX_SECTIONS_BASEUNIT_H

#include <QMetaType>
#include <QObject>
#include <QString>

namespace zeb::interface {

// One display unit: how it is written and how a value converts to and from SI.
// A conversion always multiplies by one of the two stored factors, never
// divides, so that round numbers stay exact decimal constants.
struct BaseUnit
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString altName MEMBER altName CONSTANT)
    Q_PROPERTY(QString siName MEMBER siName CONSTANT)
    Q_PROPERTY(int decimals MEMBER decimals CONSTANT)
    Q_PROPERTY(double fromSI MEMBER fromSI CONSTANT)
    Q_PROPERTY(double toSI MEMBER toSI CONSTANT)

public:
    // Rich text, superscripts as HTML ("kN/m<sup>2</sup>").
    QString name;
    // Plain text, superscripts as Unicode characters ("kN/m²").
    QString altName;
    // The SI unit that toSI converts to.
    QString siName;
    int decimals = 0;
    // display value = SI value * fromSI
    double fromSI = 1.0;
    // SI value = display value * toSI
    double toSI = 1.0;
};

} // namespace zeb::interface

Q_DECLARE_METATYPE(zeb::interface::BaseUnit)

#endif
