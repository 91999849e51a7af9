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

    mrbase::io::cmdl::ParameterList<mrbase::io::cmdl::ParameterList<mrbase::io::cmdl::ParameterString>> names;
    mrbase::io::cmdl::ParameterList<mrbase::io::cmdl::ParameterList<bool>> status;
    mrbase::io::cmdl::ParameterList<mrbase::io::cmdl::ParameterList<Count>> count;
    mrbase::io::cmdl::ParameterList<mrbase::io::cmdl::ParameterList<double>> data;

    void bind(mrbase::io::cmdl::Properties& keys)
    {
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

    // The first n records, each made by recordOf from its row; nothing when
    // a list holds fewer than n entries or an entry fewer values than the
    // record takes.
    template <typename Record>
    std::optional<std::vector<Record>> records(unsigned n, Widths widths, Record (*recordOf)(const Row&)) const
    {
        if (names.values.size() < n || status.values.size() < n || count.values.size() < n
            || data.values.size() < n)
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
