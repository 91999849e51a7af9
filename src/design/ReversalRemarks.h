#ifndef QUARIX_DESIGN_REVERSALREMARKS_H
#define QUARIX_DESIGN_REVERSALREMARKS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace zeb::interface {

class BalconyLoad;
class Connector;
class ConnectorListModel;
struct DesignSituation;
struct VariableActions;

// The remarks under a balcony's connector list on the signs of its design
// values: the design force and moment of a connector whose other end over
// the design situations has the other sign, with that end and its factors;
// and the connectors that an upward shear force (positive) lifts, for which
// the connector data give no resistance. Rich text, one paragraph each, none
// where nothing reverses or lifts. Ends that print as 0.00 do not count.
// A connector's mark and its number ("Nr.&nbsp;3") never break apart.
//
// A connector whose design shear force itself lifts shows no shear
// resistance and no utilisation: the mark stands in their place and again
// before the remark on lifting shear forces, which gives the downward shear
// force of another situation, where there is one, with the resistance the
// connector data give to it.
class ReversalRemarks
{
    Q_DECLARE_TR_FUNCTIONS(ReversalRemarks)

public:
    // The situations are named by the actions that loads carries; without
    // loads, by all of them.
    static QStringList of(const ConnectorListModel& model, const BalconyLoad* loads);
    // The factors of a situation, e.g. "γG = 0.80, ohne Verkehrslast,
    // Randmomente mit γQ = 1.50"; an action the slab does not carry is not
    // named.
    static QString situationText(const DesignSituation& situation, const VariableActions& carried);
    // "–¹" for a designed connector whose design shear force lifts the slab,
    // else empty.
    static QString noShearResistance(const Connector& record);
};

} // namespace zeb::interface

#endif
