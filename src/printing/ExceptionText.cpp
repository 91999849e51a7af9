/*
 * Turns the exception being handled into text by rethrowing it and catching it by type.
 */
#include "printing/ExceptionText.h"

#include <exception>

namespace zeb::printing {

QString currentExceptionText()
{
    try {
        // With no exception being handled, this ends the program through std::terminate.
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

} // namespace zeb::printing
