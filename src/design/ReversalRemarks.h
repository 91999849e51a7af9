#ifndef QUARIX_DESIGN_REVERSALREMARKS_H
#define QUARIX_DESIGN_REVERSALREMARKS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace zeb::interface {

class ConnectorListModel;
struct DesignSituation;

// The remarks under a balcony's connector list on the signs of its design
// values: the design force and moment of a connector whose other end over
// the design situations has the other sign, with that end and its factors;
// and the connectors that an upward shear force (positive) lifts, for which
// the connector data give no resistance. Rich text, one paragraph each, none
// where nothing reverses or lifts. Ends that print as 0.00 do not count.
class ReversalRemarks
{
    Q_DECLARE_TR_FUNCTIONS(ReversalRemarks)

public:
    static QStringList of(const ConnectorListModel& model);
    // The factors of a situation, e.g. "γG = 0.80, ohne Verkehrslast,
    // Randmomente mit γQ = 1.50".
    static QString situationText(const DesignSituation& situation);
};

} // namespace zeb::interface

#endif
