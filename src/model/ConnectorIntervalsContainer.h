#ifndef QUARIX_MODEL_CONNECTORINTERVALSCONTAINER_H
#define QUARIX_MODEL_CONNECTORINTERVALSCONTAINER_H

#include "model/BalconyGeometry.h"
#include "model/BoundaryType.h"
#include "model/ConnectorSettings.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVersionNumber>

#include <cstddef>
#include <istream>
#include <ostream>
#include <vector>

namespace zeb::interface {

class RibHeightRule;

// The connector intervals laid out along each supported boundary, in their
// order along it: length (mm), support kind, whether a user-chosen rib height
// replaces the default one, and the rib height (mm). A plain store: it
// converts nothing and emits no signals.
//
// The QML slots never let an exception escape into the engine: a boundary
// index at or past the count ("invalid vector subscript") or an unknown
// support-kind token ("Unknown connector type") raises a JavaScript Error,
// and nothing changes.
class ConnectorIntervalsContainer : public QObject
{
    Q_OBJECT
    // Read: the number of length lists. Write: resizes all four lists, new
    // boundaries empty; no signal.
    Q_PROPERTY(int numBoundaries READ numBoundaries WRITE setNumBoundaries)

public:
    template <typename T>
    using Lists = std::vector<std::vector<T>>;

    // The most intervals one boundary holds when read: no interval the pages
    // lay out is shorter than the shortest gap they leave between
    // connectors, 10 mm, so no more fit along the longest boundary.
    static constexpr std::size_t maxIntervals = BalconyGeometry::longestBoundary / 10;

    explicit ConnectorIntervalsContainer(QObject* parent = nullptr);

    int numBoundaries() const;
    // A negative count counts as 0.
    void setNumBoundaries(int count);

    // The lists as the calculation reads them, one inner list per boundary.
    const Lists<double>& lengths() const { return m_lengths; }
    const Lists<BoundaryType>& types() const { return m_types; }
    const Lists<bool>& alts() const { return m_alts; }
    const Lists<double>& ribHeights() const { return m_ribHeights; }

    // Appends the connector-intervals section ("Ränder").
    void writeSection(std::ostream& os) const;
    // Reads the connector-intervals section of a whole project text. The
    // boundary count stays where the file holds fewer boundaries, those it
    // lacks being empty; a container that holds none yet (one no page made)
    // takes the file's count. Lists that disagree in their number of
    // boundaries or, on one boundary, in their number of intervals, and a
    // file of more boundaries than the container holds, are refused: nothing
    // is stored and the result is false, as for a missing key or an
    // unreadable value. Each list holds at most one inner list per boundary
    // of a page's container and maxIntervals in each; a longer one is
    // refused as it is read. A negative length, a connector's length of 0,
    // and a flag of an interval's own rib height other than 0 and 1, are
    // refused with their key; an interval without a connector may have no
    // length, as the arrangement editor leaves one.
    bool readSection(std::istream& text, QVersionNumber fileVersion);
    // The same for the container of the page of balconyType, which also
    // refuses, with the key "lengths", intervals on a boundary that carries
    // no connectors there (ConnectorBoundaries): the page shows that
    // boundary free and never lays out, shows or saves intervals there, but
    // the calculation would stand the slab on them.
    bool readSection(std::istream& text, QVersionNumber fileVersion, int balconyType);

    // A boundary whose connectors' rib heights fitRibHeights changed: the
    // connectors' rib heights in their order along it, before and after.
    struct RibHeightChange
    {
        int boundary;
        std::vector<double> before;
        std::vector<double> after;
    };
    // Gives every interval the rib height the rule fits it (RibHeightRule):
    // a file holds rib heights of its own, which the page shows and designs
    // only as the rule gives them. The boundaries changed, in their order.
    std::vector<RibHeightChange> fitRibHeights(const RibHeightRule& rule);
    // For QML: fitRibHeights for the settings and the slab as they stand;
    // each change as {boundary, before: [mm], after: [mm]}.
    Q_INVOKABLE QVariantList fitRibHeights(zeb::interface::ConnectorSettings* settings,
        zeb::interface::BalconyGeometry* geometry);

public slots:
    QVariant getLengths(unsigned nb) const;
    // The support kinds as their tokens.
    QVariant getTypes(unsigned nb) const;
    QVariant getAlts(unsigned nb) const;
    QVariant getRibHeights(unsigned nb) const;
    // Each replaces one list of boundary nb whole; the others stay.
    void setLengths(unsigned nb, const QVariant& tmp);
    void setTypes(unsigned nb, const QVariant& tmp);
    void setAlts(unsigned nb, const QVariant& tmp);
    void setRibHeights(unsigned nb, const QVariant& tmp);
    // The section text exactly as a project file holds it.
    QString debug() const;

private:
    template <typename T, typename Convert>
    QVariant get(const Lists<T>& lists, unsigned nb, Convert convert) const;
    template <typename T, typename Convert>
    void set(Lists<T>& lists, unsigned nb, const QVariant& tmp, Convert convert);

    Lists<double> m_lengths;
    Lists<BoundaryType> m_types;
    Lists<bool> m_alts;
    Lists<double> m_ribHeights;
};

} // namespace zeb::interface

#endif
