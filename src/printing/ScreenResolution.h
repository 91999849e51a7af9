#ifndef QUARIX_PRINTING_SCREENRESOLUTION_H
#define QUARIX_PRINTING_SCREENRESOLUTION_H

// Report HTML measures in pixels of the screen's default logical resolution,
// which the page documents scale to the printer. Both values are read anew at
// every call, since the resolution may change with the screen.
namespace zeb::printing {

// Qt's default logical resolution in dots per inch: 96 under Qt::AA_Use96Dpi,
// else the primary screen's.
int defaultDpi();

// The column unit of report tables: the pixels of one centimetre,
// lround(dpi x 0.39370147); 38 at 96 dpi.
long columnUnit();

} // namespace zeb::printing

#endif
