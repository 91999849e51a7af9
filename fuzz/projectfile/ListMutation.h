#ifndef QUARIX_FUZZ_PROJECTFILE_LISTMUTATION_H
#define QUARIX_FUZZ_PROJECTFILE_LISTMUTATION_H

#include <random>
#include <string>

// Changes the shape of lists of a project text as a hand edit or a damaged
// file does: a list loses one of its elements, gains a copy of one, or is
// emptied; an empty list gains a 0. A list is what stands between "{" and
// its "}", its elements are separated by blanks and may be lists
// themselves. Half of the changes take a key's whole value, whose elements
// are the boundaries where it is a list of lists, the others any list of the
// text, the far more inner lists among them. Half of the changes touch one
// list. The others make the same
// change to the list at the same place in every key of the section (the
// lines between two comment lines), as an edit that adds or removes a
// boundary or an interval throughout does: the lists of the section keep
// fitting each other, and only what they hold together is new. Byte
// mutations seldom change a list of a file that stays whole otherwise; this
// does in every step.
class ListMutation
{
public:
    // Mutates a list of text picked at random, or each list at its place in
    // the section; false, with text unchanged, when text holds no closed
    // list.
    static bool apply(std::string& text, std::minstd_rand& random);
};

#endif
