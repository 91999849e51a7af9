/*
 * Holds one field as three write-once parts. A flag beside each part tells set from unset, so a
 * dimension of 0 or an empty list still counts as set.
 */
#include "postproc/Data.h"

#include <iostream>
#include <stdexcept>

namespace vtu {

void Data::setDim(std::int32_t dim)
{
    if (dimSet_)
        return reportAlreadySet("setDim");
    dim_ = dim;
    dimSet_ = true;
}

void Data::setDescriptor(const std::string& descriptor)
{
    if (descriptorSet_)
        return reportAlreadySet("setDescriptor");
    descriptor_ = descriptor;
    descriptorSet_ = true;
}

void Data::setRealData(const std::vector<double>& realData)
{
    if (realDataSet_)
        return reportAlreadySet("setRealData");
    realData_ = realData;
    realDataSet_ = true;
}

std::int32_t Data::getDim() const
{
    // throwNotSet does not return, so the initial 0 is never handed out as a dimension.
    if (!dimSet_)
        throwNotSet("getDim");
    return dim_;
}

std::string Data::getDescriptor() const
{
    if (!descriptorSet_)
        throwNotSet("getDescriptor");
    return descriptor_;
}

// Returns a reference into this object, valid only while the object lives.
const std::vector<double>& Data::getRealData() const
{
    if (!realDataSet_)
        throwNotSet("getRealData");
    return realData_;
}

// Does not throw: the caller carries on with the first value.
void Data::reportAlreadySet(const char* setter)
{
    std::cerr << "vtu::Data::" << setter << ": Entry already set!" << std::endl;
}

void Data::throwNotSet(const char* getter)
{
    throw std::runtime_error(std::string("vtu::Data::") + getter + ": Entry has not been set!");
}

} // namespace vtu
