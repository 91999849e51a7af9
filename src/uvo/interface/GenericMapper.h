#ifndef QUARIX_UVO_INTERFACE_GENERICMAPPER_H
#define QUARIX_UVO_INTERFACE_GENERICMAPPER_H

#include "uvo/interface/Mapper.h"
#include "vomra2/grid/ElementType.h"

#include <array>
#include <cstdint>

namespace uvo::grid {

namespace detail {
// The fatal assertion of a mapper asked for a shape it does not map.
[[noreturn]] void shapeNotMapped();
} // namespace detail

// Numbers the entities of the listed reference shapes (values of
// mrbase::grid::ReferenceElementType) consecutively, the shapes one after the
// other in list order: an entity of the k-th listed shape gets the counts of
// the shapes before it plus its index within its shape. With one shape the
// index is the entity's own `index`; with several the entity also names its
// element `type`. GenericMapper<IndexSet, TRIA, QUAD> numbers all triangles
// first, then all quadrilaterals.
template <class IndexSetType, std::uint64_t... shapes>
class GenericMapper : public Mapper<typename IndexSetType::GridTraits, GenericMapper<IndexSetType, shapes...>>
{
    static_assert(sizeof...(shapes) > 0, "a mapper maps at least one shape");

public:
    explicit GenericMapper(const IndexSetType& indexSet) : indexSet_(&indexSet) {}

    // Number of mapped entities: the sum of the listed shapes' counts.
    std::uint32_t size() const
    {
        std::uint32_t total = 0;
        for (std::uint64_t shape : shapeList)
            total += count_(shape);
        return total;
    }

    // The entity's consecutive index. With several shapes, an entity of a
    // shape that is not listed is a fatal assertion.
    template <class Entity>
    std::uint32_t offset_(const Entity& entity) const
    {
        if constexpr (sizeof...(shapes) == 1) {
            return static_cast<std::uint32_t>(entity.index);
        } else {
            const std::uint64_t shape = mrbase::grid::referenceElementTypeOf(entity.type);
            std::uint32_t before = 0;
            for (std::uint64_t listed : shapeList) {
                if (listed == shape)
                    return before + static_cast<std::uint32_t>(entity.index);
                before += count_(listed);
            }
            detail::shapeNotMapped();
        }
    }

private:
    static constexpr std::array<std::uint64_t, sizeof...(shapes)> shapeList = {shapes...};

    std::uint32_t count_(std::uint64_t shape) const
    {
        return indexSet_->size(static_cast<mrbase::grid::ReferenceElementType>(shape));
    }

    const IndexSetType* indexSet_;
};

} // namespace uvo::grid

#endif
