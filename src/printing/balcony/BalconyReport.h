#ifndef QUARIX_PRINTING_BALCONY_BALCONYREPORT_H
#define QUARIX_PRINTING_BALCONY_BALCONYREPORT_H

#include "model/RectangularGeometry.h"
#include "printing/Report.h"

namespace zeb::printing {

// The PDF report of the rectangular balcony, the loggia and the inside corner balcony. The page sets
// geometry with the other data objects before it prints; the report does not
// own it. The class name is the translation context of the view captions.
class BalconyReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(zeb::interface::RectangularGeometry* geometry READ geometry WRITE setGeometry)

public:
    explicit BalconyReport(QObject* parent = nullptr);

    interface::RectangularGeometry* geometry() const { return m_geometry; }
    void setGeometry(interface::RectangularGeometry* value) { m_geometry = value; }

    void build(PrintJob& job) override;
    // Project, material, loads, connector settings and geometry are set.
    bool isComplete() const override;

private:
    interface::RectangularGeometry* m_geometry = nullptr;
};

} // namespace zeb::printing

#endif
