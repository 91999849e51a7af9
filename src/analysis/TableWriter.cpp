/*
 * Formats cells straight onto the stream, with column_ as the only state that changes between
 * calls: checkFits_ tests against it, cell_ advances it and endLine_ returns it to 0.
 */
#include "analysis/TableWriter.h"

#include <iomanip>
#include <stdexcept>
#include <utility>

namespace zeb::fem {

TableWriter::TableWriter(std::ostream& out, const std::array<int, 3>& widths, std::string separator)
    : out_(&out), widths_(widths.begin(), widths.end()), separator_(std::move(separator))
{
}

void TableWriter::header(std::array<std::string, 3> titles)
{
    if (widths_.size() != titles.size())
        throw std::runtime_error("Header size does not fit table");
    // setw holds for one output only, so the separator is not padded.
    for (std::size_t i = 0; i < titles.size(); ++i)
        *out_ << std::left << std::setw(widths_[i]) << titles[i] << separator_;
    endLine_();
}

void TableWriter::checkFits_(std::size_t count) const
{
    // With one cell written, two more fit (3 < 3 is false) but three throw (3 < 4).
    if (widths_.size() < column_ + count)
        throw std::runtime_error("Too many arguments to function call");
}

void TableWriter::cell_(double value)
{
    *out_ << std::setw(widths_[column_]) << value << separator_;
    if (++column_ == widths_.size())
        endLine_();
}

void TableWriter::endLine_()
{
    *out_ << '\n' << std::flush;
    column_ = 0;
}

} // namespace zeb::fem
