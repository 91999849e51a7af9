#ifndef QUARIX_PRINTING_CONNECTOR_CONNECTORRESULTS_H
#define QUARIX_PRINTING_CONNECTOR_CONNECTORRESULTS_H

#include "printing/ContentBlock.h"

#include <QObject>

namespace zeb::interface {
class Connector;
}

namespace zeb::printing {

// The results section ("Ergebnisse") of the line-load case, bracket and parapet
// reports for the one connector the user chose: designation and utilisation
// (the parapet: the admissible axis distance, from the connector's distance
// capacity as the parapet page shows it), the checks of the U-profile
// and of the welded rib reinforcement in two columns kept level, the slab's
// bending reinforcement and, for cantilever connectors, the camber. The class
// name is the translation context of the texts; a builder makes one for its
// call, the operation keeps no state.
//
// The parapet's and the line-load case's forces and moments are per connector
// element: divided by the multiplicity when it is 1 or more. Beside them the
// line-load case prints its resistances, always as magnitudes; the parapet,
// whose design values are per metre, the action one connector takes at the
// admissible axis distance. No "nan" or "inf" is printed: a value that is not
// finite leaves its row out, and where the right column needs a row to stay
// level, a value that cannot be computed (a zero utilisation, no axis
// distance) leaves a blank row and a utilisation that is not finite a spacer
// row. Where the bracket's or the parapet's moment is the least one, that of
// a shear force across the insulation, a line below the columns says so.
class ConnectorResults : public QObject
{
    Q_OBJECT

public:
    enum Case { Konsole = 0, Attika = 1, Krag = 2 };

    // Appends one block. connector must be non-null; caseNumber is a Case.
    void addResults(BlockList& blocks, const interface::Connector* connector, int caseNumber) const;
};

} // namespace zeb::printing

#endif
