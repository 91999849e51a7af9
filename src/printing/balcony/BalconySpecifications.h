#ifndef QUARIX_PRINTING_BALCONY_BALCONYSPECIFICATIONS_H
#define QUARIX_PRINTING_BALCONY_BALCONYSPECIFICATIONS_H

#include "printing/ContentBlock.h"

#include <QObject>

#include <string>

namespace zeb::interface {
class BalconyGeometry;
class BalconyLoad;
class CalculationParameters;
class ConnectorSettings;
class Material;
} // namespace zeb::interface

namespace zeb::printing {

// The input data of a balcony report, in two columns: general data and
// connection on the left; geometry, columns and loads on the right. One block
// serves the rectangular and the L-shaped slab. The class name is the
// translation context of the texts; a builder makes one for its call.
//
// The sub-tables return the rows of a two-column table as UTF-8 HTML and
// append nothing. Numbers never follow the locale. The grades are escaped,
// since they come from a project file. Lists of the geometry and the loads
// that disagree in length (or a boundary map pointing outside them) are read
// only where every list involved has the entry; the rest is left out. A value
// that is not finite prints no "nan" or "inf": a line load or moment is left
// out like a zero, any other value leaves its value cell empty.
//
// All pointers must be non-null; the objects are only read.
class BalconySpecifications : public QObject
{
    Q_OBJECT

public:
    // Appends one block: the frame table with its two columns.
    void addSpecifications(BlockList& blocks, const interface::CalculationParameters* parameters,
        const interface::BalconyGeometry* geometry, const interface::Material* material,
        const interface::ConnectorSettings* settings, const interface::BalconyLoad* loads) const;

    // "Allgemeine Angaben": the grades, the insulation thickness and the fire protection.
    std::string generalTable(const interface::Material* material, const interface::ConnectorSettings* settings) const;
    // "Anschluss": connection kind, thicknesses, stiffnesses and the concrete-cover remark.
    std::string connectionTable(const interface::CalculationParameters* parameters,
        const interface::BalconyGeometry* geometry, const interface::ConnectorSettings* settings) const;
    // "Geometrie": lengths, widths and the overhangs that are switched on.
    std::string geometryTable(const interface::BalconyGeometry* geometry) const;
    // "Stützen": the column stiffness and the plan position of every column;
    // empty when the slab has no column.
    std::string columnsTable(const interface::CalculationParameters* parameters,
        const interface::BalconyGeometry* geometry) const;
    // "Belastung": surface loads, the line loads and moments of the loaded
    // boundaries by their shown number, and the safety-factor remark.
    std::string loadsTable(const interface::BalconyGeometry* geometry, const interface::BalconyLoad* loads) const;

    // The concrete cover above and below centred ribs: 0 without a rib
    // height, else half of (height - profileDist), truncated, plus 5.
    static int concreteCover(int height, int profileDist);
};

} // namespace zeb::printing

#endif
