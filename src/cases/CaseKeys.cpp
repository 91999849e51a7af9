/*
 * Writes the title lines of a case's section and reads its keys, turning what the binder does into
 * one of three outcomes. A failed read is printed and also noted in ReadFailureRecord, with the
 * first missing or the unreadable key.
 */
#include "cases/CaseKeys.h"

#include "sections/ReadFailureRecord.h"

#include <exception>
#include <iostream>
#include <sstream>

namespace zeb::interface {

void writeCaseTitle(std::ostream& text, const QString& title)
{
    text << "# \n# " << title.toStdString() << "\n# \n";
}

CaseKeysRead readCaseKeys(mrbase::io::cmdl::Properties& keys, std::istream& text, const char* className)
{
    // Declared outside the try block, so that the catch block can still print what was reported
    // before the exception.
    std::ostringstream report;
    try {
        if (keys.read(text, report))
            return CaseKeysRead::Complete;
        std::cerr << report.str() << std::flush;
        ReadFailureRecord::note(ReadFailure::Kind::MissingKey, keys.missingKeys().front());
        return CaseKeysRead::Incomplete;
    } catch (const std::exception& error) {
        std::cerr << className << " parsing exception '" << error.what() << "'\n" << report.str() << std::endl;
        ReadFailureRecord::note(ReadFailure::Kind::UnreadableKey, keys.unreadableKey());
        return CaseKeysRead::Unreadable;
    }
}

} // namespace zeb::interface
