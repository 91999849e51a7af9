#include <cstdlib>

// Aborts, as a program does on a failed check of its own or of the C
// library (a stack smashed, a heap corrupted): tests/abort-leaves-a-stack.sh
// expects AddressSanitizer to report the abort with its stack.
int main()
{
    std::abort();
}
