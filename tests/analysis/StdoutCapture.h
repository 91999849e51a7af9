#ifndef QUARIX_TESTS_ANALYSIS_STDOUTCAPTURE_H
#define QUARIX_TESTS_ANALYSIS_STDOUTCAPTURE_H

#include <gtest/gtest.h>

#include <string>

namespace zeb::fem::test {

// Captures the standard output while it lives, where the solver writes its
// residual line. GoogleTest allows one capture at a time and aborts the
// whole test program at the next one while a capture is left open: the
// destructor ends the capture also when the code under test throws.
class StdoutCapture
{
public:
    StdoutCapture() { testing::internal::CaptureStdout(); }
    ~StdoutCapture()
    {
        if (capturing_) {
            testing::internal::GetCapturedStdout();
        }
    }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Ends the capture and gives what was written; once.
    std::string text()
    {
        capturing_ = false;
        return testing::internal::GetCapturedStdout();
    }

private:
    bool capturing_ = true;
};

} // namespace zeb::fem::test

#endif
