#ifndef QUARIX_PRINTING_STYLESHEET_H
#define QUARIX_PRINTING_STYLESHEET_H

#include <QString>

namespace zeb::printing {

// The default style sheet of every report page, header and footer document:
// black text, small paragraph spacing, the padding of layout, result and list
// cells, and the tiny white hidden line. Colours of titles and rules and the
// report font are set elsewhere.
QString styleSheet();

} // namespace zeb::printing

#endif
