#ifndef QUARIX_MODEL_SUPPORTREACTIONS_H
#define QUARIX_MODEL_SUPPORTREACTIONS_H

#include "model/BalconyGeometry.h"
#include "model/ConnectorIntervalsContainer.h"

#include <QObject>
#include <QVariant>
#include <QVersionNumber>

#include <cstddef>
#include <istream>
#include <ostream>
#include <vector>

namespace zeb::interface {

// What a calculation returns along each supported boundary: the evaluation
// positions (m) and the line forces and line moments there. Over the design
// situations each point's value spans a range: forces and moments hold the
// end of larger magnitude, the other lists the opposite end, which equals
// it where a single situation was computed. A plain store: it converts
// nothing, and tells of a new list by listsChanged.
class SupportReactions : public QObject
{
    Q_OBJECT
    // Read: the number of position lists. Write: resizes all five lists,
    // new boundaries empty; no signal.
    Q_PROPERTY(int numBoundaries READ numBoundaries WRITE setNumBoundaries)

public:
    // One inner list per boundary, one element per evaluation point.
    using Lists = std::vector<std::vector<double>>;

    // The most evaluation points one boundary holds when read: the analysis
    // evaluates three points on each line of the mesh along the boundary.
    // The mesh cuts the boundary at the ends of its intervals and overhangs,
    // and each piece into lines no longer than the mesh size, which a debug
    // calculation takes down to 10 mm: at most longestBoundary / 10 mm lines
    // and one more per interval and overhang.
    static constexpr std::size_t maxPoints
        = 3 * (BalconyGeometry::longestBoundary / 10 + ConnectorIntervalsContainer::maxIntervals + 2);

    explicit SupportReactions(QObject* parent = nullptr);

    int numBoundaries() const;
    // A negative count counts as 0.
    void setNumBoundaries(int count);
    // Empties every list of every boundary; the count stays.
    void clearLists();

    // The lists as the calculation fills them and the reports read them.
    const Lists& positions() const { return m_x; }
    const Lists& forces() const { return m_q; }
    const Lists& moments() const { return m_m; }
    const Lists& otherForces() const { return m_qOther; }
    const Lists& otherMoments() const { return m_mOther; }
    Lists& positions() { return m_x; }
    Lists& forces() { return m_q; }
    Lists& moments() { return m_m; }
    Lists& otherForces() { return m_qOther; }
    Lists& otherMoments() { return m_mOther; }

    // The list of boundary nb as doubles; an empty list past the end.
    Q_INVOKABLE QVariant getX(unsigned nb) const;
    Q_INVOKABLE QVariant getQ(unsigned nb) const;
    Q_INVOKABLE QVariant getM(unsigned nb) const;
    Q_INVOKABLE QVariant getOtherQ(unsigned nb) const;
    Q_INVOKABLE QVariant getOtherM(unsigned nb) const;
    // Makes tmp, as doubles, the list of boundary nb; a force or moment list
    // also its other end, as of a single situation. Only the lists being set
    // grow to nb + 1 boundaries when they are shorter.
    Q_INVOKABLE void setX(unsigned nb, const QVariant& tmp);
    Q_INVOKABLE void setQ(unsigned nb, const QVariant& tmp);
    Q_INVOKABLE void setM(unsigned nb, const QVariant& tmp);
    // The lists of boundary b, as a calculation stores them;
    // std::out_of_range for a boundary past numBoundaries.
    void setBoundary(unsigned b, std::vector<double> positions, std::vector<double> forces,
        std::vector<double> moments, std::vector<double> otherForces, std::vector<double> otherMoments);

    // Appends the support-reactions section ("Auflagerkräfte").
    void writeSection(std::ostream& os) const;
    // Reads the support-reactions section of a whole project text; a file
    // before version 1.2.3 holds no other ends, which then equal the values.
    // The boundary count stays where the file holds fewer boundaries, those
    // it lacks being empty; a container that holds none yet (one no page
    // made) takes the file's count. Lists of another number of boundaries
    // than each other, or of another length on one boundary, and a file of
    // more boundaries than the container holds, are refused: nothing is
    // stored and the result is false, as for a missing key or an unreadable
    // value. Each list holds at most one inner list per boundary of a page's
    // container and maxPoints in each; a longer one is refused as it is read.
    bool readSection(std::istream& text, QVersionNumber fileVersion);

signals:
    // A list took other values: through a setter, a file read or a calculation.
    void listsChanged();

private:
    static QVariant listAt(const Lists& lists, unsigned nb);
    // Whether the list took other values.
    static bool setListAt(Lists& lists, unsigned nb, const QVariant& tmp);

    Lists m_x;
    Lists m_q;
    Lists m_m;
    Lists m_qOther;
    Lists m_mOther;
};

} // namespace zeb::interface

#endif
