#ifndef QUARIX_SECTIONS_SECTIONREADER_H
#define QUARIX_SECTIONS_SECTIONREADER_H

#include "paramformat/Properties.h"
#include "sections/ReadFailure.h"

#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace zeb::interface {

// Reads the keys of one section from a whole project text into the variables
// bound to them; the keys of other sections are passed over. Failures are
// reported on the standard error stream in the section's own words, and with
// their kind and key to the thread's ReadFailureRecord.
//
// A value that cannot be read (wrong form, unknown token, list too long)
// makes the whole section unreadable: every bound variable gets back the
// value it had before the read, so a data object bound directly is left as
// it was.
class SectionReader
{
public:
    enum class Outcome {
        Complete,   // every key was read
        Incomplete, // keys are missing; the values that were read are kept
        Unreadable  // a value could not be read; nothing is kept
    };

    // className names the reader in the exception line; failureLine is the
    // line that reportFailure writes.
    SectionReader(std::string className, std::string failureLine);

    template <typename T>
    void bind(const std::string& key, T* variable)
    {
        m_keys.add(key, variable);
        m_restore.emplace_back([variable, before = *variable] { *variable = before; });
    }

    // Reads the whole text. Writes the exception line and the scratch report
    // for an unreadable value; a missing key is only told by the outcome.
    Outcome read(std::istream& text);
    // read, plus the failure line and the missing keys when keys are
    // missing; true only when complete.
    bool readAll(std::istream& text);
    // Writes the failure line and a line feed to the standard error stream;
    // the record hears of the first key missing, if any.
    void reportFailure() const;
    // Refuses the value read for key: reports the failure with that key and
    // restores every bound variable.
    void refuse(const std::string& key);
    // The same for a value refused for a reason of its own (a kind of
    // refused value).
    void refuse(const std::string& key, ReadFailure::Kind kind);
    // Gives every bound variable back its value from before the read.
    void restore();

private:
    std::string m_className;
    std::string m_failureLine;
    // The binder's list of the keys the last read did not find.
    std::string m_missingKeys;
    mrbase::io::cmdl::Properties m_keys;
    std::vector<std::function<void()>> m_restore;
};

} // namespace zeb::interface

#endif
