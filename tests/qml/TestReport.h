#ifndef QUARIX_TESTS_QML_TESTREPORT_H
#define QUARIX_TESTS_QML_TESTREPORT_H

#include "printing/HtmlBlock.h"
#include "printing/PageBreakBlock.h"
#include "printing/PrintJob.h"
#include "printing/Report.h"

#include <memory>
#include <string>

namespace quarix::test {

// A report of the given number of pages, each with its number, for the pages'
// print paths: it answers with the print slot's real codes. QML creates it as
// TestReport of the module QuarixTest.
class TestReport : public zeb::printing::Report
{
    Q_OBJECT
    Q_PROPERTY(int pages MEMBER m_pages)
    // Stands for the data objects a real report needs.
    Q_PROPERTY(bool complete MEMBER m_complete)

public:
    explicit TestReport(QObject* parent = nullptr)
        : Report(parent)
    {
    }

    void build(zeb::printing::PrintJob& job) override
    {
        for (int page = 1; page <= m_pages; ++page) {
            job.blocks().push_back(std::make_shared<zeb::printing::HtmlBlock>("<p>Seite " + std::to_string(page) + "</p>"));
            job.blocks().push_back(std::make_shared<zeb::printing::PageBreakBlock>());
        }
    }

    bool isComplete() const override { return m_complete; }

private:
    int m_pages = 1;
    bool m_complete = true;
};

} // namespace quarix::test

#endif
