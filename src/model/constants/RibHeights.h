#ifndef QUARIX_MODEL_CONSTANTS_RIBHEIGHTS_H
#define QUARIX_MODEL_CONSTANTS_RIBHEIGHTS_H

#include <QMetaType>
#include <QObject>
#include <QVariantList>

#include <vector>

namespace zeb::interface::constants {

// The rib heights a balcony connector is made with, and which of them a slab
// holds. Every rib-height choice of the pages lists these rows (Ravelo.rib),
// and a file's rib height of an interval is checked against them
// (RibHeightRule).
class RibHeights
{
    Q_GADGET
    Q_PROPERTY(QVariantList rows READ rowsVariant CONSTANT)
    Q_PROPERTY(int supportWidthV1 READ supportWidthV1 CONSTANT)
    Q_PROPERTY(int supportWidthV2 READ supportWidthV2 CONSTANT)

public:
    // mm, lowest first.
    static const std::vector<int>& rows();
    QVariantList rowsVariant() const;

    // The support widths the two variants of the shear type need, mm: a
    // rib above the lowest needs a support as wide as the narrower.
    int supportWidthV1() const { return 200; }
    int supportWidthV2() const { return 250; }

    // Whether a slab holds a rib of ribHeight (mm) with the concrete cover
    // above and below: at its support (thicknessIn) and, without a level
    // step, inside the building (thicknessPlate); above the lowest row only
    // on a support as wide as the narrower variant needs.
    static bool holds(double ribHeight, int thicknessIn, int thicknessPlate, int supportWidth, int levelStep);
    // For QML: holds.
    Q_INVOKABLE bool fits(double ribHeight, int thicknessIn, int thicknessPlate, int supportWidth,
        int levelStep) const;
};

} // namespace zeb::interface::constants

Q_DECLARE_METATYPE(zeb::interface::constants::RibHeights)

#endif
