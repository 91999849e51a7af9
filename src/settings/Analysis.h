#ifndef QUARIX_SETTINGS_ANALYSIS_H
#define QUARIX_SETTINGS_ANALYSIS_H

#include <QObject>

class QSettings;

namespace zeb::settings {

// Parameters of the finite-element analysis that the calculators read.
class Analysis : public QObject
{
    Q_OBJECT
    // Mesh size factor of the plate mesh.
    Q_PROPERTY(double meshSize READ meshSize WRITE setMeshSize NOTIFY meshSizeChanged)
    // Poisson's ratio of the slab concrete.
    Q_PROPERTY(double nu READ nu WRITE setNu NOTIFY nuChanged)
    // Whether a calculation with failed intervals still fills the connector list.
    Q_PROPERTY(bool failedIntervals READ failedIntervals WRITE setFailedIntervals NOTIFY failedIntervalsChanged)

public:
    explicit Analysis(QObject* parent = nullptr);

    double meshSize() const;
    double nu() const;
    bool failedIntervals() const;
    void setMeshSize(double value);
    void setNu(double value);
    void setFailedIntervals(bool value);

    // failedIntervals is not read: every start processes failed intervals.
    void load(QSettings& store);
    void save(QSettings& store) const;

public slots:
    // Back to the defaults; emits all three signals.
    void initialize();

signals:
    void meshSizeChanged();
    void nuChanged();
    void failedIntervalsChanged();

private:
    void assignDefaults();

    double m_meshSize;
    double m_nu;
    bool m_failedIntervals;
};

} // namespace zeb::settings

#endif
