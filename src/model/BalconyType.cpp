/*
 * Maps each plate case to its display text in a switch without a default, so a value that matches
 * no case reaches the final return.
 */
#include "model/BalconyType.h"

namespace zeb::interface {

BalconyType::BalconyType(QObject* parent) : QObject(parent) {}

QString BalconyType::toString(Type type) const
{
    switch (type) {
    case RECTANGULAR:
        return tr("Rechteckbalkon");
    case LOGGIA:
        return tr("Loggia");
    case INNERCORNER:
        return tr("Inneneckbalkon");
    case LSHAPE:
        return tr("Außeneckbalkon");
    case UNKNOWN:
        break;
    }
    return QStringLiteral("Unknown");
}

} // namespace zeb::interface
