#ifndef QUARIX_CASES_CONNECTORLISTS_H
#define QUARIX_CASES_CONNECTORLISTS_H

#include "paramformat/ParameterList.h"
#include "paramformat/ParameterString.h"
#include "paramformat/Properties.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace zeb::interface {

// The four connector lists of a case's section, one entry per connector
// record: its two names (vendor, prefix), its flags, its counts and its
// numbers. Each case turns its records into rows and back; the lists know
// nothing of what a flag or a number means.
template <typename Count>
struct ConnectorLists
{
    // One record as the lists hold it.
    struct Row
    {
        QString vendor;
        QString prefix;
        std::vector<bool> flags;
        std::vector<Count> counts;
        std::vector<double> numbers;
    };

    // How many flags, counts and numbers a record takes from its entries.
    struct Widths
    {
        std::size_t flags;
        std::size_t counts;
        std::size_t numbers;
    };

    // The most records a file holds. The lists stand in the file before
    // numConnectors, so they are bounded by a fixed number above any that
    // an analysis lists: the bracket at most 35 configurations, the
    // line-load case at most 17 rows with standard elements, else one per
    // rib count (1 to 8) and element count whose elements fit side by side
    // in the widest case the page takes, 12 m: 326 pairs.
    static constexpr std::size_t maxRecords = 1000;

    mrbase::io::cmdl::ParameterList<mrbase::io::cmdl::ParameterList<mrbase::io::cmdl::ParameterString>> names;
    mrbase::io::cmdl::ParameterList<mrbase::io::cmdl::ParameterList<bool>> status;
    mrbase::io::cmdl::ParameterList<mrbase::io::cmdl::ParameterList<Count>> count;
    mrbase::io::cmdl::ParameterList<mrbase::io::cmdl::ParameterList<double>> data;

    // Binds the four keys; a list of more than maxRecords entries, or an
    // entry of more values than a record takes, is refused as it is read.
    void bind(mrbase::io::cmdl::Properties& keys, Widths widths)
    {
        names.bound(maxRecords, 2);
        status.bound(maxRecords, widths.flags);
        count.bound(maxRecords, widths.counts);
        data.bound(maxRecords, widths.numbers);
        keys.add("connectorNames", &names);
        keys.add("connectorStatus", &status);
        keys.add("connectorCount", &count);
        keys.add("connectorData", &data);
    }

    void append(const Row& row)
    {
        using mrbase::io::cmdl::ParameterString;
        names.values.emplace_back(std::vector<ParameterString>{
            ParameterString(row.vendor.toStdString()), ParameterString(row.prefix.toStdString())});
        status.values.emplace_back(row.flags);
        count.values.emplace_back(row.counts);
        data.values.emplace_back(row.numbers);
    }

    // True when every list holds n entries, as every file the program wrote
    // holds numConnectors, computed or not.
    bool hold(unsigned n) const
    {
        return names.values.size() == n && status.values.size() == n && count.values.size() == n
            && data.values.size() == n;
    }

    // The n records, each made by recordOf from its row; nothing when the
    // lists do not hold n entries or an entry holds fewer values than the
    // record takes.
    template <typename Record>
    std::optional<std::vector<Record>> records(unsigned n, Widths widths, Record (*recordOf)(const Row&)) const
    {
        if (!hold(n))
            return std::nullopt;
        std::vector<Record> records;
        for (unsigned i = 0; i < n; ++i) {
            const auto& name = names.values[i].values;
            Row row{{}, {}, status.values[i].values, count.values[i].values, data.values[i].values};
            if (name.size() < 2 || row.flags.size() < widths.flags || row.counts.size() < widths.counts
                || row.numbers.size() < widths.numbers)
                return std::nullopt;
            row.vendor = QString::fromStdString(name[0].text);
            row.prefix = QString::fromStdString(name[1].text);
            records.push_back(recordOf(row));
        }
        return records;
    }
};

} // namespace zeb::interface

#endif
