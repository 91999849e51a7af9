#ifndef QUARIX_DESIGN_CALCULATORSTATUS_H
#define QUARIX_DESIGN_CALCULATORSTATUS_H

#include <QObject>

namespace zeb::interface {

// The outcome codes of a balcony calculation. The Calculator derives from
// this class, so QML reads them as the Calculator's enumeration, while the
// steps of a calculation return them without knowing the Calculator.
class CalculatorStatus : public QObject
{
    Q_OBJECT

public:
    enum Status {
        SUCCESS = 0,
        // The plate analysis, or a later step, ended with an exception.
        ERROR_SOLVER = -1,
        // The plate system could not be solved beside an interval far
        // shorter than the mesh size: its elements are too slender.
        ERROR_SHORT_INTERVAL = -2,
        // A boundary's connector intervals do not add up to its length.
        ERROR_INTERVAL_COVER = -3,
        // The mesh would have more cells than an analysis may have, or than
        // the grid can number.
        ERROR_MESH_TOO_FINE = -4,
        // An interval's support kind is none of the five.
        ERROR_BOUNDARY_TYPE = -10,
        // Returned as ERROR_RIGID_BODY - n for n free rigid-body motions.
        ERROR_RIGID_BODY = -100,
        // Returned as ERROR_STORAGE - n when the reactions do not fit a
        // boundary's n intervals.
        ERROR_STORAGE = -1000,
        // A rib check failed, or the slab cannot take a connector's moment.
        ERROR_CAPACITY = -10000
    };
    Q_ENUM(Status)

protected:
    using QObject::QObject;
};

} // namespace zeb::interface

#endif
