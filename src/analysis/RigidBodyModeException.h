#ifndef QUARIX_ANALYSIS_RIGIDBODYMODEEXCEPTION_H
#define QUARIX_ANALYSIS_RIGIDBODYMODEEXCEPTION_H

#include <exception>
#include <string>

namespace vomra2mr::karvel::shell {

// Thrown by the plate analysis when its supports leave the slab free to move as a rigid body;
// carries the number of free motions.
class RigidBodyModeException : public std::exception
{
public:
    // The message is "Found <numModes> rigid body mode(s)".
    explicit RigidBodyModeException(int numModes);

    const char* what() const noexcept override;
    int numModes() const { return numModes_; }

private:
    std::string message_;
    int numModes_;
};

} // namespace vomra2mr::karvel::shell

#endif
