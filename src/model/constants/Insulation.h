#ifndef QUARIX_MODEL_CONSTANTS_INSULATION_H
#define QUARIX_MODEL_CONSTANTS_INSULATION_H

#include <QMetaType>
#include <QObject>

namespace zeb::interface::constants {

// Insulation element, mm. The property name "lenth" is what the QML code reads.
class Insulation
{
    Q_GADGET
    Q_PROPERTY(int lenth READ lenth CONSTANT)

public:
    int lenth() const { return 1000; }
};

} // namespace zeb::interface::constants

Q_DECLARE_METATYPE(zeb::interface::constants::Insulation)

#endif
