// Feeds arbitrary text to a section reader that binds a key of every value
// type, then writes back what was read. Whatever the text, reading must end in
// a result or a std::runtime_error: any other exception, a crash, a hang or
// runaway memory is a fault.

#include "model/BoundaryType.h"
#include "paramformat/NullStream.h"
#include "paramformat/Properties.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using mrbase::io::cmdl::ParameterList;
using mrbase::io::cmdl::ParameterString;
using mrbase::io::cmdl::Properties;

template <typename T>
using Lists = ParameterList<ParameterList<T>>;

struct Section
{
    int length = 0;
    unsigned int ribs = 0;
    long long timestamp = 0;
    bool computed = false;
    double deadWeight = 0;
    std::string connectionType;
    ParameterString projectName;
    ParameterList<double> boundaryLoad;
    ParameterList<bool> cornerColumns;
    ParameterList<int> fileVersion;
    Lists<double> lengths;
    Lists<bool> flags;
    Lists<int> alts;
    Lists<unsigned int> counts;
    Lists<std::string> names;
    Lists<ParameterString> texts;
    Lists<zeb::interface::BoundaryType> types;

    void bind(Properties& p)
    {
        p.add("length1", &length);
        p.add("ribs", &ribs);
        p.add("timestamp", &timestamp);
        p.add("projectComputed", &computed);
        p.add("deadWeight", &deadWeight);
        p.add("connectionType", &connectionType);
        p.add("projectName", &projectName);
        p.add("boundaryLoad", &boundaryLoad);
        p.add("cornerColumns", &cornerColumns);
        p.add("fileVersion", &fileVersion);
        p.add("lengths", &lengths);
        p.add("flags", &flags);
        p.add("alts", &alts);
        p.add("counts", &counts);
        p.add("names", &names);
        p.add("texts", &texts);
        p.add("types", &types);
    }
};

// The reader's warnings would flood the fuzzer's output.
bool silenceWarnings()
{
    std::cerr.rdbuf(mrbase::debug::nullStream.rdbuf());
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool silenced = silenceWarnings();
    (void)silenced;
    Section section;
    Properties properties;
    section.bind(properties);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        properties.read(in, mrbase::debug::nullStream);
    } catch (const std::runtime_error&) {
    }
    std::ostringstream out;
    properties.write(out, 30);
    return 0;
}
