/*
 * Keeps the fatal assertion out of the mapper template, so that GenericMapper.h need not include
 * the assertion header.
 */
#include "uvo/interface/GenericMapper.h"

#include "vomra2/grid/FatalAssertion.h"

namespace uvo::grid::detail {

void shapeNotMapped()
{
    vomra2::fatalAssertion("false", "offset_", "uvo/interface/generic_mapper", 124,
                           "The given ReferenceElementType is not mapped by this Mapper");
}

} // namespace uvo::grid::detail
