/*
 * Passes a set of vectors from one system to the next through a process-wide slot under a mutex:
 * keep fills it, take and release empty it.
 */
#include "analysis/SpareSolutions.h"

#include <mutex>
#include <utility>

namespace zeb::fem {
namespace {

struct KeptSolutions
{
    std::mutex mutex;
    std::vector<Eigen::VectorXd> vectors;
};

KeptSolutions& keptSolutions()
{
    static KeptSolutions instance;
    return instance;
}

// The kept vectors, leaving the spare empty.
std::vector<Eigen::VectorXd> takenSolutions()
{
    KeptSolutions& kept = keptSolutions();
    const std::lock_guard<std::mutex> lock(kept.mutex);
    return std::move(kept.vectors);
}

} // namespace

std::vector<Eigen::VectorXd> SpareSolutions::take(std::size_t count, Eigen::Index size)
{
    std::vector<Eigen::VectorXd> vectors = takenSolutions();
    // Only the first length is compared, so the kept vectors must all be of one length.
    if (vectors.size() != count || (count > 0 && vectors.front().size() != size)) {
        // Without clearing, resize would leave the old vectors at their old length.
        vectors.clear();
        vectors.resize(count, Eigen::VectorXd(size));
    }
    return vectors;
}

void SpareSolutions::keep(std::vector<Eigen::VectorXd> vectors)
{
    KeptSolutions& kept = keptSolutions();
    const std::lock_guard<std::mutex> lock(kept.mutex);
    kept.vectors.swap(vectors);
}

void SpareSolutions::release()
{
    takenSolutions();
}

} // namespace zeb::fem
