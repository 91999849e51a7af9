#include "printing/ScreenResolution.h"

#include <QtGlobal>

#include <cmath>

// QtGui exports this but declares it only in a private header.
Q_DECL_IMPORT int qt_defaultDpi();

namespace zeb::printing {

int defaultDpi()
{
    return qt_defaultDpi();
}

long columnUnit()
{
    // Inches per centimetre as the reports have always counted them, not 1 / 2.54.
    constexpr double inchesPerCentimetre = 0.39370147;
    return std::lround(defaultDpi() * inchesPerCentimetre);
}

} // namespace zeb::printing
