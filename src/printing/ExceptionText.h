#ifndef QUARIX_PRINTING_EXCEPTIONTEXT_H
#define QUARIX_PRINTING_EXCEPTIONTEXT_H

#include <QString>

namespace zeb::printing {

// The message of the exception being handled; call it inside a catch block.
QString currentExceptionText();

} // namespace zeb::printing

#endif
