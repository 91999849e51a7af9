#ifndef QUARIX_CASES_ATTIKATOKENS_H
#define QUARIX_CASES_ATTIKATOKENS_H

#include <QString>

namespace zeb::interface {

// The parapet connector types of this edition: a base token, "_" and a
// version token ("H_UR"). Project files store them, so they are defined
// here once. No token is a prefix of another and none holds "_" or a blank.

// The parapet element with two ribs.
inline QString tokenParapet()
{
    return QStringLiteral("Y");
}

// The shear-type element.
inline QString tokenShear()
{
    return QStringLiteral("H");
}

// The shear-type element installed transversely.
inline QString tokenTransverse()
{
    return QStringLiteral("Z");
}

inline QString tokenVersion1()
{
    return QStringLiteral("UR");
}

inline QString tokenVersion2()
{
    return QStringLiteral("US");
}

} // namespace zeb::interface

#endif
