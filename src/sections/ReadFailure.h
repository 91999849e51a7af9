#ifndef QUARIX_SECTIONS_READFAILURE_H
#define QUARIX_SECTIONS_READFAILURE_H

#include <string>

namespace zeb::interface {

// Why a section refused a project text, in terms the page can put into a
// sentence of the user's language: what went wrong and with which key (for
// a file of another page, the page type the file names).
struct ReadFailure
{
    enum class Kind {
        None,
        MissingKey,    // a key the section needs is not in the file
        UnreadableKey, // a key's value has the wrong form
        RefusedValue,  // a key's value was read but lies where no page can use it
        FreeBoundary,  // the intervals lay connectors along a boundary the page shows free
        NoLength,      // an interval of a negative length, or a connector of none
        WrongPageType  // the file was saved by another page
    };

    Kind kind = Kind::None;
    std::string key;
};

} // namespace zeb::interface

#endif
