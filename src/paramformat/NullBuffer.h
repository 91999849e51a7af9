#ifndef QUARIX_PARAMFORMAT_NULLBUFFER_H
#define QUARIX_PARAMFORMAT_NULLBUFFER_H

#include <streambuf>

namespace mrbase::debug {

// A stream buffer without storage that accepts and discards every character.
class NullBuffer : public std::streambuf
{
public:
    ~NullBuffer() override;

protected:
    int_type overflow(int_type c) override;
};

} // namespace mrbase::debug

#endif
