/*
 * Maps keys to the caller's variables and moves values between them and a text. Parsing goes entry
 * by entry and stores a value only once the rest of its line is known to belong to the section: a
 * value with more text behind it travels as a Pending into the next step, which commits or refuses
 * it. Missing keys are found through the read flag of each mutator, and the sorted map fixes the
 * order of reports and written lines.
 */
#include "paramformat/Properties.h"

#include "paramformat/SkipComments.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <limits>

namespace mrbase::io::cmdl {

namespace {

bool isStopCharacter(int c)
{
    return (c >= '0' && c <= '9') || c == '(' || c == '+' || c == '-';
}

// The parts of an output stream's format state that writing a key changes.
class FormatState
{
public:
    explicit FormatState(const std::ostream& os)
        : m_flags(os.flags())
        , m_width(os.width())
        , m_precision(os.precision())
        , m_fill(os.fill())
        , m_tie(os.tie())
    {
    }

    void restore(std::ostream& os) const
    {
        os.flags(m_flags);
        os.width(m_width);
        os.precision(m_precision);
        os.fill(m_fill);
        os.tie(m_tie);
    }

private:
    std::ios_base::fmtflags m_flags;
    std::streamsize m_width;
    std::streamsize m_precision;
    char m_fill;
    std::ostream* m_tie;
};

} // namespace

void Properties::insert(const std::string& key, MutatorPtr mutator)
{
    if (!m_mutators.emplace(key, std::move(mutator)).second) {
        std::cerr << "(WW) Properties parser called multiple times for " << key << std::endl;
    }
}

int Properties::parse(std::istream& is)
{
    m_unreadableKey.clear();
    Pending pending;
    while (!is.fail()) {
        const int next = skipComments(is).peek();
        if (isStopCharacter(next)) {
            // A pending value shares its line with this stop character, so it was not whole: in
            // "width 12 5" the 5 causes the 12 to be refused.
            if (pending.mutator)
                refuseValue(pending.key);
            return next;
        }
        pending = parseEntry(is, pending);
    }
    return std::char_traits<char>::eof();
}

Properties::Pending Properties::parseEntry(std::istream& is, const Pending& pending)
{
    std::string key;
    // At the end of the input this extraction sets failbit, which ends the loop in parse.
    if (!(is >> key)) {
        return {};
    }
    const auto found = m_mutators.find(key);
    if (found == m_mutators.end()) {
        if (pending.mutator)
            refuseValue(pending.key);
        is.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return {};
    }
    // A registered key proves the value before it whole. Committing comes before the read flag is
    // tested, so a key repeated on one line is still reported, and before the next read, so a
    // failure there cannot lose the earlier value.
    if (pending.mutator)
        pending.mutator->commit();
    detail_::Mutator& mutator = *found->second;
    if (mutator.wasRead()) {
        std::cerr << "(WW) The variable '" << key << "' has already been read and will be overwritten"
                  << std::endl;
    }
    try {
        mutator.read(is);
    } catch (const std::exception&) {
        reportUnreadable(key);
        throw;
    }
    // The raw pointer stays valid because the map keeps owning the mutator.
    if (!endsLine(is))
        return {key, &mutator};
    mutator.commit();
    return {};
}

// Only blanks, a comment or the line end may follow a value on its line,
// or another entry of this section.
bool Properties::endsLine(std::istream& is)
{
    // The end is tested first because peeking again at a stream already at its end would set
    // failbit. Skipping the carriage return lets lines ending in "\r\n" count as ended.
    while (!is.eof() && (is.peek() == ' ' || is.peek() == '\t' || is.peek() == '\r'))
        is.get();
    if (is.eof())
        return true;
    const int next = is.peek();
    return next == std::char_traits<char>::eof() || next == '\n' || next == '#';
}

void Properties::reportUnreadable(const std::string& key)
{
    m_unreadableKey = key;
    std::cerr << "(WW) The value of '" << key << "' cannot be read" << std::endl;
}

void Properties::refuseValue(const std::string& key)
{
    reportUnreadable(key);
    detail_::throwReadFailure();
}

bool Properties::read(std::istream& is, std::ostream& report)
{
    parse(is);
    bool complete = true;
    // The read flag is never reset, so values from an earlier parse by the same object count as
    // found.
    for (const auto& [key, mutator] : m_mutators) {
        if (mutator->wasRead()) {
            continue;
        }
        if (complete) {
            report << "(WW) Could not find these values: " << '\n';
            complete = false;
        }
        report << key << '\n';
    }
    return complete;
}

std::vector<std::string> Properties::missingKeys() const
{
    std::vector<std::string> missing;
    for (const auto& [key, mutator] : m_mutators) {
        if (!mutator->wasRead())
            missing.push_back(key);
    }
    return missing;
}

bool Properties::isRead(const std::string& key) const
{
    const auto found = m_mutators.find(key);
    return found != m_mutators.end() && found->second->wasRead();
}

void Properties::write(std::ostream& os, std::uint64_t minKeyWidth) const
{
    const auto width = static_cast<std::streamsize>(keyColumnWidth(minKeyWidth));
    const FormatState callers(os);
    for (const auto& [key, mutator] : m_mutators) {
        os.setf(std::ios_base::left, std::ios_base::adjustfield);
        os.width(width);
        os << key;
        // The left adjustment must serve the key alone; the value is written in the caller's
        // format.
        callers.restore(os);
        mutator->write(os, "");
        os << '\n' << std::flush;
    }
    callers.restore(os);
}

// Keys of 5 and 9 characters with a minimum of 6 give a column of 10.
std::uint64_t Properties::keyColumnWidth(std::uint64_t minKeyWidth) const
{
    std::uint64_t longest = 0;
    for (const auto& entry : m_mutators) {
        longest = std::max<std::uint64_t>(longest, entry.first.size());
    }
    return std::max(longest, minKeyWidth) + 1;
}

} // namespace mrbase::io::cmdl
