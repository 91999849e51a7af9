#ifndef QUARIX_ANALYSIS_MESHTOOFINEEXCEPTION_H
#define QUARIX_ANALYSIS_MESHTOOFINEEXCEPTION_H

#include <stdexcept>

namespace zeb::fem {

// Thrown when the mesh size would make more cells than a limit allows: more
// than an analysis may have (maxCells), or a count or mesh size beyond what
// the grid's int indices can number. The text names the limit.
class MeshTooFineException : public std::length_error
{
public:
    using std::length_error::length_error;
};

} // namespace zeb::fem

#endif
