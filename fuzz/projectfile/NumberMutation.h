#ifndef QUARIX_FUZZ_PROJECTFILE_NUMBERMUTATION_H
#define QUARIX_FUZZ_PROJECTFILE_NUMBERMUTATION_H

#include <random>
#include <string>

// Changes a whole number of a project text, a key's value or an element of
// a list such as a count, an index or a flag, by one up or down, as a hand
// edit of a count or an index does. The numbers are the words of the lines
// of keys, after the key, that are whole numbers; comment lines hold none.
// Byte mutations seldom hit the few whole numbers of a text whose lists hold
// thousands of digits; this does in every step.
class NumberMutation
{
public:
    // Changes a number of text picked at random; false, with text
    // unchanged, when text holds none.
    static bool apply(std::string& text, std::minstd_rand& random);
};

#endif
