#ifndef QUARIX_MODEL_BALCONYLOAD_H
#define QUARIX_MODEL_BALCONYLOAD_H

#include <QObject>
#include <QVariant>
#include <QVersionNumber>

#include <istream>
#include <ostream>
#include <vector>

namespace zeb::interface {

// Loads of one slab: the concrete's density, floor build-up and live load
// over the whole slab, and per boundary a line load and a line moment that
// act only where the boundary is marked as loaded.
class BalconyLoad : public QObject
{
    Q_OBJECT
    // Resizes the loaded flags and both per-boundary lists; no signal.
    Q_PROPERTY(int numBoundaries READ numBoundaries WRITE setNumBoundaries)
    // kg/m³; the calculation derives the slab's own weight from it.
    Q_PROPERTY(double deadWeight READ deadWeight WRITE setDeadWeight NOTIFY deadWeightChanged)
    // kN/m²
    Q_PROPERTY(double coverWeight READ coverWeight WRITE writeCoverWeight NOTIFY coverWeightChanged)
    // kN/m²
    Q_PROPERTY(double liveLoad READ liveLoad WRITE writeLiveLoad NOTIFY liveLoadChanged)
    // One bool per boundary: line load and moment may act there.
    Q_PROPERTY(QVariant loadedBoundary READ loadedBoundary WRITE setLoadedBoundary NOTIFY loadedBoundaryChanged)

public:
    explicit BalconyLoad(QObject* parent = nullptr);

    // The length of the line-load list.
    int numBoundaries() const;
    double deadWeight() const { return m_deadWeight; }
    double coverWeight() const { return m_coverWeight; }
    double liveLoad() const { return m_liveLoad; }
    QVariant loadedBoundary() const;

    // A negative count counts as 0. Kept entries keep their values; new
    // flags are false, new loads and moments 0.
    void setNumBoundaries(int count);
    void setDeadWeight(double value);
    void writeCoverWeight(double value);
    void writeLiveLoad(double value);
    // Replaces the flags whole when they differ in length or in any element;
    // their length is not tied to numBoundaries.
    void setLoadedBoundary(const QVariant& value);

    Q_INVOKABLE double getCoverWeight() const { return m_coverWeight; }
    Q_INVOKABLE double getLiveLoad() const { return m_liveLoad; }
    // kN/m on a loaded boundary, else 0 (also for an index outside the lists).
    Q_INVOKABLE double getBoundaryLoad(int num) const;
    // kNm/m on a loaded boundary, else 0 (also for an index outside the lists).
    Q_INVOKABLE double getBoundaryMoment(int num) const;
    // Store whether or not the boundary is loaded and emit boundaryLoadChanged
    // on a change; an index outside the lists is ignored.
    Q_INVOKABLE void setBoundaryLoad(int num, double val);
    Q_INVOKABLE void setBoundaryMoment(int num, double val);
    // Store without comparison and without a signal.
    Q_INVOKABLE void setCoverWeight(double val);
    Q_INVOKABLE void setLiveLoad(double val);

    // Appends the loads section ("Belastung"); the loaded flags and the
    // boundary count are the page's and not stored.
    void writeSection(std::ostream& os) const;
    // Reads the loads section of a whole project text and emits the four
    // signals. A missing key gives false: the surface loads read are kept.
    // Line loads or moments of another count than numBoundaries, or an
    // unreadable value, change nothing and give false.
    bool readSection(std::istream& text, QVersionNumber fileVersion);

signals:
    void deadWeightChanged(double deadWeight);
    void coverWeightChanged(double coverWeight);
    void liveLoadChanged(double liveLoad);
    void loadedBoundaryChanged();
    void boundaryLoadChanged();

private:
    bool isLoaded(int num) const;
    bool isBoundary(int num) const;
    void changeBoundaryValue(std::vector<double>& values, int num, double val);

    double m_deadWeight = 0.0;
    double m_coverWeight = 0.0;
    double m_liveLoad = 0.0;
    std::vector<bool> m_loadedBoundary;
    std::vector<double> m_loads;
    std::vector<double> m_moments;
};

} // namespace zeb::interface

#endif
