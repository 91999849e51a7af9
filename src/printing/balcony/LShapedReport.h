#ifndef QUARIX_PRINTING_BALCONY_LSHAPEDREPORT_H
#define QUARIX_PRINTING_BALCONY_LSHAPEDREPORT_H

#include "model/LShapedGeometry.h"
#include "printing/Report.h"

namespace zeb::printing {

// The PDF report of the inside and outside corner balconies. The page sets
// geometry with the other data objects before it prints; the report does not
// own it. The class name is the translation context of the view captions.
class LShapedReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(zeb::interface::LShapedGeometry* geometry READ geometry WRITE setGeometry)

public:
    explicit LShapedReport(QObject* parent = nullptr);

    interface::LShapedGeometry* geometry() const { return m_geometry; }
    void setGeometry(interface::LShapedGeometry* value) { m_geometry = value; }

    void build(PrintJob& job) override;
    // Project, material, loads, connector settings and geometry are set.
    bool isComplete() const override;

private:
    interface::LShapedGeometry* m_geometry = nullptr;
};

} // namespace zeb::printing

#endif
