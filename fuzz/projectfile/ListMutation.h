#ifndef QUARIX_FUZZ_PROJECTFILE_LISTMUTATION_H
#define QUARIX_FUZZ_PROJECTFILE_LISTMUTATION_H

#include <random>
#include <string>

// Changes the shape of one list of a project text as a hand edit or a
// damaged file does: the list loses one of its elements, gains a copy of
// one, or is emptied; an empty list gains a 0. A list is what stands between "{" and its "}", its
// elements are separated by blanks and may be lists themselves. Byte
// mutations seldom change a list of a file that stays whole otherwise; this
// does in every step.
class ListMutation
{
public:
    // Mutates a list of text picked at random; false, with text unchanged,
    // when text holds no closed list.
    static bool apply(std::string& text, std::minstd_rand& random);
};

#endif
