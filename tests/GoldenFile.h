#ifndef QUARIX_TESTS_GOLDENFILE_H
#define QUARIX_TESTS_GOLDENFILE_H

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace quarix::test {

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares text with the reference file at path; on a mismatch writes
// <path>.fail beside it for a diff.
inline void expectGolden(const std::string& path, const std::string& text)
{
    if (readFile(path) == text)
        return;
    std::ofstream(path + ".fail", std::ios::binary) << text;
    ADD_FAILURE() << "text differs from " << path << "; see " << path << ".fail";
}

} // namespace quarix::test

#endif
