#ifndef QUARIX_CASES_CASEKEYS_H
#define QUARIX_CASES_CASEKEYS_H

#include "paramformat/Properties.h"

#include <QString>

#include <istream>
#include <ostream>

namespace zeb::interface {

// Writes the three comment lines that open a case's section: "# ", "# "
// followed by the translated title, "# ".
void writeCaseTitle(std::ostream& text, const QString& title);

enum class CaseKeysRead {
    Complete,   // every key was read
    Incomplete, // a key is missing
    Unreadable  // a value could not be read
};

// Reads the keys of a case's section from a whole project text into the
// variables bound to them. For missing keys it writes the binder's list of
// them to the standard error stream, for an unreadable value it writes
// "<className> parsing exception '<what>'" and the binder's report to the
// standard error stream; the bound variables may then hold part of the
// text, so readers bind temporaries.
CaseKeysRead readCaseKeys(mrbase::io::cmdl::Properties& keys, std::istream& text, const char* className);

} // namespace zeb::interface

#endif
