#ifndef QUARIX_DESIGN_FOREIGNCONNECTOR_H
#define QUARIX_DESIGN_FOREIGNCONNECTOR_H

#include "model/Connector.h"

namespace zeb::interface {

// A connector of another vendor on the comparison page. The same record,
// ordered by vendor, type, version and insulation thickness.
class ForeignConnector : public Connector
{
public:
    // Support FIXED, every number 0, every flag false.
    ForeignConnector(const QString& vendor, const QString& type, const QString& version);

    bool operator<(const ForeignConnector& other) const;
};

} // namespace zeb::interface

#endif
