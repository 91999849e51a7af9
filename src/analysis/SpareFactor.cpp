/*
 * Hands one Cholesky factor from a calculation to the next through a process-wide slot guarded by
 * a mutex. keep stores the factor with a key hashed from its matrix's pattern; take empties the
 * slot and passes the factor on only when the asking matrix gives an equal key. The matrix's
 * values stay out of the key, so new numbers on the same pattern still match.
 */
#include "analysis/SpareFactor.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <string_view>
#include <utility>

namespace zeb::fem {
namespace {

using Matrix = SpareFactor::Matrix;

// A fingerprint of a matrix's pattern and kind.
struct Key
{
    Eigen::Index rows = 0;
    Eigen::Index entries = 0;
    int kind = 0;
    std::size_t starts = 0;
    std::size_t indices = 0;

    bool operator==(const Key& other) const
    {
        return rows == other.rows && entries == other.entries && kind == other.kind && starts == other.starts
            && indices == other.indices;
    }
};

template <class T>
std::size_t hashOf(const T* values, Eigen::Index count)
{
    const std::string_view bytes(reinterpret_cast<const char*>(values), static_cast<std::size_t>(count) * sizeof(T));
    return std::hash<std::string_view>{}(bytes);
}

Key keyOf(const Matrix& matrix, int kind)
{
    // There is one start more than outer vectors, the last marking the end: 3 vectors give 4
    // starts.
    return {matrix.rows(), matrix.nonZeros(), kind, hashOf(matrix.outerIndexPtr(), matrix.outerSize() + 1),
        hashOf(matrix.innerIndexPtr(), matrix.nonZeros())};
}

struct Spare
{
    std::mutex mutex;
    std::unique_ptr<SpareFactor::Cholesky> factor;
    Key key;
};

Spare& spare()
{
    static Spare instance;
    return instance;
}

// The kept factor and its key, leaving the spare empty.
std::pair<std::unique_ptr<SpareFactor::Cholesky>, Key> taken()
{
    Spare& kept = spare();
    const std::lock_guard<std::mutex> lock(kept.mutex);
    return {std::move(kept.factor), kept.key};
}

} // namespace

std::unique_ptr<SpareFactor::Cholesky> SpareFactor::take(const Matrix& matrix, int kind)
{
    auto [factor, key] = taken();
    if (!(key == keyOf(matrix, kind)))
        factor.reset();
    // A structured binding is not moved implicitly on return, and a unique_ptr cannot be copied.
    return std::move(factor);
}

void SpareFactor::keep(std::unique_ptr<Cholesky> factor, const Matrix& matrix, int kind)
{
    const Key key = keyOf(matrix, kind);
    Spare& kept = spare();
    const std::lock_guard<std::mutex> lock(kept.mutex);
    // After the swap the parameter owns the replaced factor, which is freed once the lock is
    // released.
    kept.factor.swap(factor);
    kept.key = key;
}

void SpareFactor::release()
{
    taken();
}

} // namespace zeb::fem
