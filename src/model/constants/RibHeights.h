#ifndef QUARIX_MODEL_CONSTANTS_RIBHEIGHTS_H
#define QUARIX_MODEL_CONSTANTS_RIBHEIGHTS_H

#include <QMetaType>
#include <QObject>
#include <QString>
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

    // Whether the support width bounds the rib height: where the slab meets
    // a wall (connType "PW", connUpDown its direction) or steps to the plate
    // inside (connType "PP", connUpDown the step's direction, 0 for none).
    // A plate meeting a plate at its own level has no support width.
    static bool widthCounts(const QString& connType, int connUpDown);
    // For QML: widthCounts.
    Q_INVOKABLE bool supportWidthCounts(const QString& connType, int connUpDown) const;

    // Whether a slab holds a rib of ribHeight (mm) with the concrete cover
    // above and below: at its support (thicknessIn) and, meeting a plate at
    // its own level, inside the building (thicknessPlate); above the lowest
    // row only on a support as wide as the narrower variant needs, where the
    // width counts (widthCounts).
    static bool holds(double ribHeight, int thicknessIn, int thicknessPlate, int supportWidth,
        const QString& connType, int connUpDown);
    // For QML: holds.
    Q_INVOKABLE bool fits(double ribHeight, int thicknessIn, int thicknessPlate, int supportWidth,
        const QString& connType, int connUpDown) const;
};

} // namespace zeb::interface::constants

Q_DECLARE_METATYPE(zeb::interface::constants::RibHeights)

#endif
