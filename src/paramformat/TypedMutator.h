#ifndef QUARIX_PARAMFORMAT_TYPEDMUTATOR_H
#define QUARIX_PARAMFORMAT_TYPEDMUTATOR_H

#include "paramformat/Mutator.h"
#include "paramformat/ValueRule.h"

#include <istream>
#include <ostream>

namespace mrbase::io::cmdl::detail_ {

// Thrown when the text at a key holds no value of the bound type.
[[noreturn]] void throwReadFailure();

// Reads and writes a variable of type T by the value rule of T.
template <typename T>
class TypedMutator : public Mutator
{
public:
    explicit TypedMutator(T* value)
        : m_value(value)
    {
    }

    // The value is read into a copy and stored only on commit, once it is
    // known to be read whole, so a damaged value leaves the caller's variable
    // as it was.
    void read(std::istream& is) override
    {
        T value = *m_value;
        ValueRule<T>::read(is, value);
        if (is.fail()) {
            throwReadFailure();
        }
        m_read = std::move(value);
    }

    void commit() override
    {
        *m_value = std::move(m_read);
        markRead();
    }

    void write(std::ostream& os, const std::string& prefix) const override
    {
        os << prefix << ' ';
        ValueRule<T>::write(os, *m_value);
    }

private:
    T* m_value;
    T m_read{};
};

} // namespace mrbase::io::cmdl::detail_

#endif
