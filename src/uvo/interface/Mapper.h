#ifndef QUARIX_UVO_INTERFACE_MAPPER_H
#define QUARIX_UVO_INTERFACE_MAPPER_H

#include <cstdint>

namespace uvo::grid {

// Base of the mappers, which give the entities of some reference shapes of a
// view consecutive indices. The derived mapper is known at compile time, so
// index() needs no virtual call; the destructor is the only virtual operation.
template <class GridTraits, class Derived>
class Mapper
{
public:
    virtual ~Mapper() = default;

    // The entity's consecutive index, 0 <= index < size().
    template <class Entity>
    std::uint32_t index(const Entity& entity) const
    {
        return static_cast<const Derived&>(*this).offset_(entity);
    }
};

} // namespace uvo::grid

#endif
