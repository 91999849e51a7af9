#ifndef QUARIX_MODEL_CONNECTORBOUNDARIES_H
#define QUARIX_MODEL_CONNECTORBOUNDARIES_H

#include <vector>

namespace zeb::interface {

// Which boundaries of each balcony page carry connectors: the one table that
// the project-file reader, the calculator, the pages and their tests ask.
// Boundaries are numbered as the geometry numbers them (four for the
// rectangular slab, six for the L shape); every other boundary of the slab
// is free, and the plan draws it so.
//
//   page          balcony type  boundaries with connectors  containers' boundaries
//   Rechteckbalkon RECTANGULAR  0                           1
//   Loggia         LOGGIA       0, 1, 3                     4
//   Inneneckbalkon INNERCORNER  0, 1                        2
//   Außeneckbalkon LSHAPE       0, 1                        2
//
// A balcony type of no page (UNKNOWN, a geometry made without a page) sets
// no boundary free: there every boundary may carry connectors.
class ConnectorBoundaries
{
public:
    // The boundaries of the page of balconyType that carry connectors, in
    // ascending order; empty for a type of no page.
    static std::vector<int> of(int balconyType);
    // Whether boundary carries connectors on the page of balconyType: one of
    // its boundaries above, any boundary for a type of no page.
    static bool carries(int balconyType, int boundary);
    // How many boundaries the page's interval, reaction and result
    // containers hold: one more than the highest boundary with connectors;
    // 0 for a type of no page.
    static int containerCount(int balconyType);
};

} // namespace zeb::interface

#endif
