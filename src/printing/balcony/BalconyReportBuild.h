#ifndef QUARIX_PRINTING_BALCONY_BALCONYREPORTBUILD_H
#define QUARIX_PRINTING_BALCONY_BALCONYREPORTBUILD_H

#include <QString>

namespace zeb::interface {
class BalconyGeometry;
}

namespace zeb::printing {

class PrintJob;
class Report;

// The content of a plate-balcony report, the same for every shape, into the
// job's block list: project, specifications, views, connector arrangement,
// reaction plots, connector results, sketches, bill of materials and laying
// list, under the report's five show flags. With the laying list the
// arrangement moves behind the bill of materials, on a page of its own.
// One spacer object stands between the sections. The captions of the two
// views come translated in the context of the report's class.
//
// The completeness test of the report covers all it reads but the
// calculation parameters and the connector model; without either it throws
// std::runtime_error "Report objects missing" and the job's list stays empty.
void buildBalconyReport(PrintJob& job, const Report& report, const interface::BalconyGeometry* geometry,
    const QString& sideCaption, const QString& topCaption);

} // namespace zeb::printing

#endif
