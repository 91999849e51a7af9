#ifndef QUARIX_PRINTING_COLUMNUNIT_H
#define QUARIX_PRINTING_COLUMNUNIT_H

namespace zeb::printing {

// The column unit of report tables: the pixels of one centimetre at Qt's
// default logical resolution, lround(dpi x 0.39370147); 38 at 96 dpi. Read
// anew at every call, since the resolution may change with the screen.
long columnUnit();

} // namespace zeb::printing

#endif
