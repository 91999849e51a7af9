#ifndef QUARIX_ANALYSIS_TABLEWRITER_H
#define QUARIX_ANALYSIS_TABLEWRITER_H

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace zeb::fem {

// A plain-text table of three left-aligned columns of fixed width: one title
// row, then rows of numbers. Every cell is its text padded to the column's
// width (a longer text is written in full) followed by the separator.
//
// Life cycle: construct on a stream that outlives the writer -> header ->
// rows. A row may come in several calls; the line ends with the third cell.
class TableWriter
{
public:
    TableWriter(std::ostream& out, const std::array<int, 3>& widths, std::string separator);

    // Writes the titles as one line and flushes. std::runtime_error "Header
    // size does not fit table" unless the table has three columns.
    void header(std::array<std::string, 3> titles);

    // Writes the values as the next cells of the current row, in the stream's
    // number format; ends the line and flushes after the last column.
    // std::runtime_error "Too many arguments to function call", before any of
    // them is written, when they do not fit into the cells left in the row.
    template <class... Values>
    void row(Values... values)
    {
        static_assert(sizeof...(values) > 0, "a row call writes at least one cell");
        checkFits_(sizeof...(values));
        if (column_ == 0)
            *out_ << std::left;
        (cell_(static_cast<double>(values)), ...);
    }

private:
    void checkFits_(std::size_t count) const;
    void cell_(double value);
    void endLine_();

    std::ostream* out_;
    std::vector<int> widths_;
    std::size_t column_ = 0;
    std::string separator_;
};

} // namespace zeb::fem

#endif
