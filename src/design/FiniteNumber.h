#ifndef QUARIX_DESIGN_FINITENUMBER_H
#define QUARIX_DESIGN_FINITENUMBER_H

#include "paramformat/ValueRule.h"

#include <initializer_list>
#include <istream>
#include <ostream>

namespace zeb::interface {

// A number of the results section that is always finite. Files of earlier
// program versions hold "nan" or "inf" tokens (with a sign or a suffix such
// as "-nan(ind)") where a resistance per rib was 0/0; they read as 0, so those
// results still load. A value that is not finite is written as 0.
struct FiniteNumber
{
    double value = 0.0;
};

// True when every value is finite: a result that overflowed or divided by
// zero is refused rather than stored.
bool allFinite(std::initializer_list<double> values);

// Reads a number or a non-finite token; sets the fail bit for anything else.
void readFiniteNumber(std::istream& is, FiniteNumber& number);
void writeFiniteNumber(std::ostream& os, const FiniteNumber& number);

} // namespace zeb::interface

namespace mrbase::io::cmdl::detail_ {

template <>
struct ValueRule<zeb::interface::FiniteNumber>
{
    static constexpr const char* name = "double";
    static void read(std::istream& is, zeb::interface::FiniteNumber& number)
    {
        zeb::interface::readFiniteNumber(is, number);
    }
    static void write(std::ostream& os, const zeb::interface::FiniteNumber& number)
    {
        zeb::interface::writeFiniteNumber(os, number);
    }
};

} // namespace mrbase::io::cmdl::detail_

#endif
