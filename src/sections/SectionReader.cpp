/*
 * Runs the bound keys over a text, turns the result into an outcome and takes the bound variables
 * back when a value cannot be used. Keys must be bound before read. bind captures each variable's
 * value at that moment, so restore returns to the value at binding, even after several reads.
 */
#include "sections/SectionReader.h"

#include "sections/ReadFailureRecord.h"

#include <exception>
#include <iostream>
#include <sstream>

namespace zeb::interface {

SectionReader::SectionReader(std::string className, std::string failureLine)
    : m_className(std::move(className))
    , m_failureLine(std::move(failureLine))
{
}

SectionReader::Outcome SectionReader::read(std::istream& text)
{
    std::ostringstream scratch;
    try {
        const bool complete = m_keys.read(text, scratch);
        m_missingKeys = scratch.str();
        return complete ? Outcome::Complete : Outcome::Incomplete;
    } catch (const std::exception& error) {
        std::cerr << m_className << " parsing exception '" << error.what() << "'\n"
                  << scratch.str() << std::endl;
        ReadFailureRecord::note(ReadFailure::Kind::UnreadableKey, m_keys.unreadableKey());
        restore();
        return Outcome::Unreadable;
    }
}

bool SectionReader::readAll(std::istream& text)
{
    const Outcome outcome = read(text);
    // An unreadable value was already reported and undone inside read, so only missing keys are
    // left to report here.
    if (outcome == Outcome::Incomplete) {
        reportFailure();
        std::cerr << m_missingKeys << std::flush;
    }
    return outcome == Outcome::Complete;
}

void SectionReader::reportFailure() const
{
    const std::vector<std::string> missing = m_keys.missingKeys();
    if (!missing.empty())
        ReadFailureRecord::note(ReadFailure::Kind::MissingKey, missing.front());
    std::cerr << m_failureLine << std::endl;
}

void SectionReader::refuse(const std::string& key)
{
    refuse(key, ReadFailure::Kind::RefusedValue);
}

void SectionReader::refuse(const std::string& key, ReadFailure::Kind kind)
{
    // Noted before reportFailure, because the record keeps the first reason and a missing key
    // would otherwise take its place.
    ReadFailureRecord::note(kind, key);
    reportFailure();
    restore();
}

void SectionReader::restore()
{
    for (const auto& giveBack : m_restore)
        giveBack();
}

} // namespace zeb::interface
