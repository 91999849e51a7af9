#ifndef QUARIX_POSTPROC_DATA_H
#define QUARIX_POSTPROC_DATA_H

#include <cstdint>
#include <string>
#include <vector>

namespace vtu {

// One named field waiting to be written as a DataArray: its name, its number
// of components and its values, component after component for each item (the
// value of component k of item m is element m * dim + k).
//
// Life cycle: created empty by Exporter::appendData; each of the three parts
// is set exactly once (a second set is reported on the standard error stream
// and changes nothing); the exporter reads all three when it writes the file.
class Data
{
public:
    Data() = default;

    // A repeated call writes "vtu::Data::setDim: Entry already set!" (and
    // likewise for the other two) to the standard error stream. Nothing is
    // validated: any dimension, name and list are accepted.
    void setDim(std::int32_t dim);
    void setDescriptor(const std::string& descriptor);
    void setRealData(const std::vector<double>& realData);

    // A part never set throws std::runtime_error
    // "vtu::Data::getDim: Entry has not been set!" (likewise for the others).
    std::int32_t getDim() const;
    std::string getDescriptor() const;
    const std::vector<double>& getRealData() const;

private:
    static void reportAlreadySet(const char* setter);
    [[noreturn]] static void throwNotSet(const char* getter);

    bool dimSet_ = false;
    bool descriptorSet_ = false;
    bool realDataSet_ = false;
    std::int32_t dim_ = 0;
    std::string descriptor_;
    std::vector<double> realData_;
};

} // namespace vtu

#endif
