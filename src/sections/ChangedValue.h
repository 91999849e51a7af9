#ifndef QUARIX_SECTIONS_CHANGEDVALUE_H
#define QUARIX_SECTIONS_CHANGEDVALUE_H

namespace zeb::settings {

// Stores value into member and tells whether that changed anything, so a
// setter emits its signal only on a real change. Doubles compare exactly.
template <typename T>
bool assignChanged(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace zeb::settings

#endif
