#ifndef QUARIX_PARAMFORMAT_MUTATOR_H
#define QUARIX_PARAMFORMAT_MUTATOR_H

#include <iosfwd>
#include <string>

namespace mrbase::io::cmdl::detail_ {

// Binds one key of a section to one variable of the caller: reads the
// variable's value from a text and writes it back. The variable is not owned.
class Mutator
{
public:
    virtual ~Mutator();

    // Reads one value and holds it until commit; throws std::runtime_error
    // when the text holds no value of the bound type.
    virtual void read(std::istream& is) = 0;
    // Stores the value read last into the bound variable and marks it read.
    virtual void commit() = 0;
    // Writes prefix, one blank and the value, on the current line.
    virtual void write(std::ostream& os, const std::string& prefix) const = 0;

    // True once a value has been read successfully; never reset.
    bool wasRead() const;

protected:
    void markRead();

private:
    bool m_wasRead = false;
};

} // namespace mrbase::io::cmdl::detail_

#endif
