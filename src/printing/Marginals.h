#ifndef QUARIX_PRINTING_MARGINALS_H
#define QUARIX_PRINTING_MARGINALS_H

#include <QObject>

#include <string>

namespace zeb::printing {

// Page header and footer of every report page, as UTF-8 HTML. The class name
// is the translation context of their texts; the print run makes one for
// each call. Date, page number and page count stand in the footer as the
// placeholders "%%DATE%%", "%%P%%" and "%%NP%%", which painting fills.
class Marginals : public QObject
{
    Q_OBJECT

public:
    // The edition's logo, 12 mm tall on paper, and the edition firm's
    // address block, over a gray rule.
    std::string header() const;
    // A gray rule, then version, date and "Seite: p/n", then the hidden line.
    std::string footer() const;
};

// An invisible paragraph of tiny white text that names the program, its
// maker and the time at which it was made.
std::string hiddenLine();

} // namespace zeb::printing

#endif
