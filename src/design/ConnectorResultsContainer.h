#ifndef QUARIX_DESIGN_CONNECTORRESULTSCONTAINER_H
#define QUARIX_DESIGN_CONNECTORRESULTSCONTAINER_H

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVersionNumber>

#include <cstddef>
#include <istream>
#include <ostream>
#include <vector>

namespace zeb::interface {

class ConnectorIntervalsContainer;
class ConnectorSettings;

// The design results of one connector variant for every boundary and every
// connector interval of a balcony page. Each page holds two: the default
// container and the one of the RVF connector (isRVF), whose section keys end
// in "F" so that both sections stand in one project file.
//
// Per boundary b, ribNumbers[b] and capacities[b] carry one entry per
// connector interval (free, blocked and corner intervals included); the six
// per-interval numbers (resistances per rib, moment, force, reinforcement
// outside and inside) follow the length of ribNumbers[b]. failed[b] lists the
// indices of the intervals for which no connector fits, in the order in which
// they failed. types, bent and selectedRibNumbers hold the user's choices per
// interval. Every stored number is finite.
//
// The design moment and force of an interval are the values of largest
// magnitude over the design situations; per interval the container also
// keeps the other end of each (the design situation's code that gives it,
// see DesignSituation) and whether the moment hogs at every point in every
// situation, which decides whether a bent lower chord may be chosen.
//
// A boundary index must be below numBoundaries and an interval index below
// the lengths of ribNumbers[b] and capacities[b]. The C++ members raise
// std::out_of_range otherwise; the QML slots and invokables raise a
// JavaScript Error "invalid vector subscript" instead and change nothing.
class ConnectorResultsContainer : public QObject
{
    Q_OBJECT
    // Read: the number of boundaries. Write: see setNumBoundaries.
    Q_PROPERTY(int numBoundaries READ numBoundaries WRITE setNumBoundaries NOTIFY numBoundariesChanged)
    Q_PROPERTY(bool isRVF READ isRVF WRITE setIsRVF NOTIFY isRVFChanged)

public:
    template <typename T>
    using Lists = std::vector<std::vector<T>>;

    explicit ConnectorResultsContainer(QObject* parent = nullptr);

    int numBoundaries() const;
    // Resizes every list to count boundaries (a negative count counts as 0):
    // the numeric lists of the remaining boundaries stay, new boundaries are
    // empty. Every write, also one of the current count, empties failed,
    // types, bent and selectedRibNumbers. Emits numBoundariesChanged when the
    // count changes.
    void setNumBoundaries(int count);

    bool isRVF() const { return m_isRVF; }
    void setIsRVF(bool value);

    // Sizes the six per-interval number lists of boundary b to n entries;
    // existing values stay, new ones are 0.
    void resizeIntervals(unsigned b, std::size_t n);

    // Stores the design of interval i of boundary b and returns its capacity
    // (utilisation, 1.0 = 100 %). length is the interval length (m),
    // ribFactor the required number of ribs as a real number (at least 0),
    // the resistances per rib and the design moment and force are SI, the
    // reinforcement areas as the caller delivers them; log is the calculation
    // log, left without a line end.
    //
    // The rib number follows the interval's length class: a full element
    // (settings->isFull) takes at least 2 ribs and fails beyond 10, a half
    // element twice the ribs needed and fails beyond 5 needed, any other
    // length one rib per 100 mm and fails when it needs more. A failed
    // interval is listed in failed[b] and its values are stored all the same.
    // A new result discards the choices (types, bent, selectedRibNumbers) of
    // boundary b. A zero rib factor gives the capacity 0.
    //
    // A resistance per rib that is not finite (the load has no component in
    // that direction, so its rib factor was 0) is stored as 0. Any other
    // argument that is not finite, a negative or too large rib factor or
    // length, and a missing settings object raise std::invalid_argument;
    // nothing is stored or logged then.
    double setResult(unsigned b, unsigned i, double length, double ribFactor, double maxMomentPerRib,
        double maxForcePerRib, double moment, double force, double reinforcement, double reinforcementInside,
        const ConnectorSettings* settings, std::ostream& log);

    // The other ends of interval i of boundary b over the design situations.
    struct OtherEnds
    {
        double moment = 0.0;
        int momentSituation = 0;
        double force = 0.0;
        int forceSituation = 0;
        bool hogging = false;
        // The moment of the situation that gives the other end of the force.
        double forceMoment = 0.0;
    };
    // Stores them after the interval's result (which sets them as of a
    // single situation: the design values themselves, hogging where the
    // moment is not positive). The moment beside the other force is kept in
    // memory only: no file holds it, and a section read takes the design
    // moment for it until the page calculates again. Values that are not finite and situation
    // codes outside 0..7 raise std::invalid_argument.
    void setOtherEnds(unsigned b, unsigned i, const OtherEnds& ends);

    // Interval i of boundary b carries no connector: every value of it is 0
    // and it is no failed interval, so that no earlier design of it is kept,
    // shown or saved.
    void setFree(unsigned b, unsigned i);

    // Appends the results section: three comment lines around the title
    // "Ergebnisse", then the eighteen keys, which end in "F" in the section of
    // the RVF container.
    void writeSection(std::ostream& out) const;
    // Reads the results section of a whole project text. The count stays
    // where the container holds more boundaries (a file of a page that has
    // gained some since); a container that holds none yet (one no page made)
    // takes the file's. False, with the container unchanged, for a missing
    // key, an unreadable value, lists that do not fit each other and a
    // count above the container's. A file before version 1.2.3 holds no
    // other ends: they are taken as of a single situation. Each list holds
    // at most one inner list per boundary of a page's container and one
    // element per interval a boundary may hold; a longer one is refused as
    // it is read.
    bool readSection(std::istream& in, const QVersionNumber& fileVersion);
    // The same for the results of the intervals that the page's container
    // holds: on each boundary the file holds, every per-interval list holds
    // one entry per interval and each choice list none or one per interval,
    // as the page writes them; a list of another length is refused with its
    // key.
    bool readSection(std::istream& in, const QVersionNumber& fileVersion, const ConnectorIntervalsContainer& intervals);
    // Empties every list of every boundary; the count stays.
    void clearResults();
    // The section last read holds its numbers to six significant digits,
    // as files before version 1.2.2 wrote them: a calculation of the same
    // inputs gives them only to that precision.
    Q_INVOKABLE bool roundedInFile() const { return m_roundedInFile; }

    // The per-interval values of boundary b as lists for QML.
    Q_INVOKABLE QVariant getRibNumbers(uint b) const;
    Q_INVOKABLE QVariant getCapacities(uint b) const;
    Q_INVOKABLE QVariant getMaxMomentsPerRib(uint b) const;
    Q_INVOKABLE QVariant getMaxForcesPerRib(uint b) const;
    Q_INVOKABLE QVariant getMoments(uint b) const;
    Q_INVOKABLE QVariant getForces(uint b) const;
    Q_INVOKABLE QVariant getFailed(uint b) const;
    Q_INVOKABLE QVariant getReinforcement(uint b) const;
    Q_INVOKABLE QVariant getReinforcementInside(uint b) const;
    Q_INVOKABLE QVariant getTypes(uint b) const;
    Q_INVOKABLE QVariant getBent(uint b) const;
    Q_INVOKABLE QVariant getSelectedRibNumbers(uint b) const;
    Q_INVOKABLE QVariant getOtherMoments(uint b) const;
    Q_INVOKABLE QVariant getOtherForces(uint b) const;
    Q_INVOKABLE QVariant getOtherMomentSituations(uint b) const;
    Q_INVOKABLE QVariant getOtherForceSituations(uint b) const;
    Q_INVOKABLE QVariant getOtherForceMoments(uint b) const;
    // Per interval true where a bent lower chord may be chosen.
    Q_INVOKABLE QVariant getHogging(uint b) const;

signals:
    void numBoundariesChanged(int val);
    void isRVFChanged(bool val);

public slots:
    // The section text exactly as a project file holds it.
    QString debug() const;
    // Empties failed[b].
    void clear(uint b);
    // At least one boundary has rib numbers.
    bool hasResults() const;
    // Every boundary's per-interval numbers have as many entries as its rib
    // numbers (failed and the choices are not checked).
    bool checkResults() const;
    bool hasFailed() const;
    bool hasFailed(uint bdr) const;
    void clearFailed();
    // Stores the rib numbers of boundary b and sizes its per-interval numbers to them.
    void setRibNumbers(uint b, QVariant tmp);
    // Stores the capacities of boundary b; a value that is not finite becomes 0.
    void setCapacities(uint b, QVariant tmp);
    void setTypes(uint b, QVariant tmp);
    void setBent(uint b, QVariant tmp);
    void setSelectedRibNumbers(uint b, QVariant tmp);

private:
    // readSection, against the intervals where they are given.
    bool readFitting(std::istream& in, const QVersionNumber& fileVersion, const ConnectorIntervalsContainer* intervals);
    // The section's values, as written or as read before they are applied.
    struct Section;

    template <typename T, typename Convert>
    QVariant get(const Lists<T>& lists, uint b, Convert convert) const;
    template <typename T, typename Convert>
    void set(Lists<T>& lists, uint b, const QVariant& tmp, Convert convert);
    void checkBoundary(unsigned b) const;
    void checkInterval(unsigned b, unsigned i) const;

    bool m_isRVF = false;
    bool m_roundedInFile = false;
    Lists<int> m_ribNumbers;
    Lists<double> m_capacities;
    Lists<int> m_failed;
    Lists<double> m_maxMomentsPerRib;
    Lists<double> m_maxForcesPerRib;
    Lists<double> m_moments;
    Lists<double> m_forces;
    Lists<double> m_reinforcement;
    Lists<double> m_reinforcementInside;
    Lists<QString> m_types;
    Lists<QString> m_bent;
    Lists<int> m_selectedRibNumbers;
    Lists<double> m_otherMoments;
    Lists<double> m_otherForces;
    Lists<int> m_otherMomentSituations;
    Lists<int> m_otherForceSituations;
    Lists<double> m_otherForceMoments;
    Lists<int> m_hogging;
};

} // namespace zeb::interface

#endif
