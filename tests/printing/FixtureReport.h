#ifndef QUARIX_TESTS_PRINTING_FIXTUREREPORT_H
#define QUARIX_TESTS_PRINTING_FIXTUREREPORT_H

#include "printing/PrintJob.h"
#include "printing/Report.h"

#include <functional>

namespace quarix::test {

// A report that prints the blocks it is given. onBuild runs first in the
// build, to set the job's date or to fail; complete stands for the data
// pointers a real report tests.
class FixtureReport : public zeb::printing::Report
{
public:
    void build(zeb::printing::PrintJob& job) override
    {
        if (onBuild)
            onBuild(job);
        job.blocks() = blocks;
    }

    bool isComplete() const override { return complete; }

    zeb::printing::BlockList blocks;
    bool complete = true;
    std::function<void(zeb::printing::PrintJob&)> onBuild;
};

} // namespace quarix::test

#endif
