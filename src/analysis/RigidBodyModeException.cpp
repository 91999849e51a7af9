/*
 * Composes the message once, in the constructor, so that what() only hands out a pointer into the
 * exception's own string.
 */
#include "analysis/RigidBodyModeException.h"

namespace vomra2mr::karvel::shell {

RigidBodyModeException::RigidBodyModeException(int numModes)
    : message_("Found " + std::to_string(numModes) + " rigid body mode(s)"), numModes_(numModes)
{
}

const char* RigidBodyModeException::what() const noexcept
{
    return message_.c_str();
}

} // namespace vomra2mr::karvel::shell
