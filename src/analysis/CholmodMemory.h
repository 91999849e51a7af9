#ifndef QUARIX_ANALYSIS_CHOLMODMEMORY_H
#define QUARIX_ANALYSIS_CHOLMODMEMORY_H

#include <cstddef>

namespace zeb::fem {

// CHOLMOD's blocks of a new factor on huge pages (PageAdvice), where the
// kernel gives them (hugePagesGiven); elsewhere all of CHOLMOD's blocks are
// the C library's, whose heap keeps the pages of a freed factor for the next
// one, where a mapping of its own would fault all of its small pages afresh
// for every new pattern. The analysis of
// a pattern and the first factorisation into its factor allocate CHOLMOD's
// largest blocks, all of them fresh: the factor (15 MiB on the 12 x 3 m
// loggia at 15 cm) and two copies of the pattern (1.5 MiB each). While a
// FreshFactor lives, every block of the calling thread from `threshold` on
// gets a mapping of its own, whole huge pages rounded up from its size, which
// is returned to the system when the block is freed: taken from the C
// library's heap, a huge page would stay in it after the block and grow the
// peak of the calculation. Every other block is the C library's as before, so
// that a recalculation, which factorises into the kept factor (SpareFactor),
// finds its work space in the heap again.
//
// CHOLMOD allocates through SuiteSparse's memory functions, which all CHOLMOD
// users of the process share: use() points them here, once per process. A
// block allocated before that is freed as before.
class CholmodMemory
{
public:
    static constexpr std::size_t threshold = std::size_t{1} << 20;

    // Makes CHOLMOD allocate, reallocate and free through this class; calls
    // after the first change nothing. Safe from several threads.
    static void use();

    // Whether the kernel gives this process transparent huge pages: their
    // setting (/sys/kernel/mm/transparent_hugepage/enabled) is not "never",
    // and the process is not excluded from them (PR_SET_THP_DISABLE).
    static bool hugePagesGiven();

    // The blocks of the calling thread on huge pages while it lives, where
    // the kernel gives them when it is made.
    class FreshFactor
    {
    public:
        FreshFactor();
        ~FreshFactor();
        FreshFactor(const FreshFactor&) = delete;
        FreshFactor& operator=(const FreshFactor&) = delete;

    private:
        bool outer_;
    };

    // malloc, realloc and free for CHOLMOD: nullptr when no memory is left,
    // never an exception.
    static void* allocate(std::size_t bytes);
    static void* reallocate(void* block, std::size_t bytes);
    static void release(void* block);
};

} // namespace zeb::fem

#endif
