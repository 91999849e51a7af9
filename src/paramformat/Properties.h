#ifndef QUARIX_PARAMFORMAT_PROPERTIES_H
#define QUARIX_PARAMFORMAT_PROPERTIES_H

#include "paramformat/Mutator.h"
#include "paramformat/ParameterList.h"
#include "paramformat/TypedMutator.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mrbase::io::cmdl {

// Binds the keys of one section of the key/value text format to variables of
// the caller, reads a text into them and writes them as aligned lines
// "key   value". Build one on the stack, add every key, then call write or
// read once. The variables must outlive that call; they are never owned.
//
// Grammar of a section: entries "key value" separated by whitespace, in any
// order and any number per line; a value may start on the line after its key.
// A "#" where a key is expected starts a comment up to the end of the line.
// A key that is not registered skips the rest of its line, so the keys of
// other sections in the same text are passed over. A key starting with a
// digit, "(", "+" or "-" ends the section. A value is read whole: on its
// line only blanks, a comment or further entries of this section may follow
// it, so "12abc", "1,5" or "P W" never read as 12, 1 or "P".
class Properties
{
public:
    // Registers key for variable. A key registered already keeps its first
    // variable and type; the second registration is reported on the standard
    // error stream and ignored.
    template <typename T>
    void add(const std::string& key, T* variable)
    {
        insert(key, std::make_shared<detail_::TypedMutator<T>>(variable));
    }

    // Reads entries until the input ends or a key starts with a stop
    // character. Returns that character, left unread in the stream, or
    // std::char_traits<char>::eof() when the stream failed (at the end of the
    // input). A key met a second time is reported on the standard error stream
    // and its later value is kept. A value that cannot be read, or is
    // followed on its line by text that is no entry of this section, throws
    // std::runtime_error after a line naming its key on the standard error
    // stream; that variable stays as it was, those read earlier keep their
    // new values.
    int parse(std::istream& is);

    // Parses, then returns true when every registered key was read. Otherwise
    // writes "(WW) Could not find these values: " and the missing keys in key
    // order, one per line, to report and returns false.
    bool read(std::istream& is, std::ostream& report);

    // True when key is registered and a value for it was read.
    bool isRead(const std::string& key) const;
    // The registered keys not read, in key order.
    std::vector<std::string> missingKeys() const;
    // The key whose value the last parse could not read; empty when none.
    const std::string& unreadableKey() const { return m_unreadableKey; }

    // Writes one line per key in ascending byte order: the key left-adjusted
    // in a column one wider than the longer of minKeyWidth and the longest
    // key, one blank, then the value in the caller's formatting. The stream's
    // format state is the same afterwards.
    void write(std::ostream& os, std::uint64_t minKeyWidth) const;

private:
    using MutatorPtr = std::shared_ptr<detail_::Mutator>;

    void insert(const std::string& key, MutatorPtr mutator);
    // A value read whose line goes on: it is stored only once the rest of
    // its line has turned out to be entries of this section.
    struct Pending
    {
        std::string key;
        detail_::Mutator* mutator = nullptr;
    };

    // Reads one entry; pending is the value that stands before it on the
    // same line, if any. Returns the entry's value when more text follows it
    // on its line.
    Pending parseEntry(std::istream& is, const Pending& pending);
    static bool endsLine(std::istream& is);
    void reportUnreadable(const std::string& key);
    [[noreturn]] void refuseValue(const std::string& key);
    std::uint64_t keyColumnWidth(std::uint64_t minKeyWidth) const;

    std::map<std::string, MutatorPtr> m_mutators;
    std::string m_unreadableKey;
};

} // namespace mrbase::io::cmdl

#endif
