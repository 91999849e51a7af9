/*
 * Builds the single table of display units and joins values to their unit names.
 */
#include "sections/Units.h"

namespace zeb::interface {

Units* Units::instance()
{
    static Units* const units = new Units;
    return units;
}

// The last two numbers of each row are reciprocals: the factor from SI to display, then the one
// back. For length, 2.5 m times 1000 gives 2500 mm, and 2500 times 0.001 gives 2.5 m. Change both
// together.
Units::Units()
    : length{"mm", "mm", "m", 0, 1000.0, 0.001},
      force{"kN", "kN", "N", 2, 0.001, 1000.0},
      moment{"kNm", "kNm", "Nm", 2, 0.001, 1000.0},
      lineLoad{"kN/m", "kN/m", "N/m", 2, 0.001, 1000.0},
      lineMoment{"kNm/m", "kNm/m", "Nm/m", 2, 0.001, 1000.0},
      surfaceLoad{"kN/m<sup>2</sup>", "kN/m²", "N/m²", 2, 0.001, 1000.0},
      weight{"kg/m<sup>3</sup>", "kg/m³", "kg/m³", 0, 1.0, 1.0},
      youngsModulus{"N/mm<sup>2</sup>", "N/mm²", "N/m²", 3, 0.000001, 1000000.0},
      stiffnessSpring{"kN/m<sup>2</sup>", "kN/m²", "N/m²", 3, 0.001, 1000.0},
      stiffnessRotation{"kNm/m", "kNm/m", "Nm/m", 3, 0.001, 1000.0},
      stiffnessColumn{"kN/m", "kN/m", "N/m", 3, 0.001, 1000.0},
      yieldStress{"N/mm<sup>2</sup>", "N/mm²", "N/m²", 3, 0.000001, 1000000.0},
      area{"cm<sup>2</sup>", "cm²", "m²", 2, 10000.0, 0.0001}
{
}

QString withUnit(const QString& value, const QString& unit)
{
    return value + QChar(0x00A0) + unit;
}

} // namespace zeb::interface
