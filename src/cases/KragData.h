#ifndef QUARIX_CASES_KRAGDATA_H
#define QUARIX_CASES_KRAGDATA_H

#include "cases/CommonData.h"
#include "cases/KragAnalysis.h"
#include "cases/KragRecord.h"
#include "design/LoadCombination.h"

#include <array>
#include <vector>

namespace zeb::interface {

// The line-load case ("Schnittkrafteingabe"): a cantilever slab connected
// along an influence width, loaded by a line shear force and a line moment.
// Holds geometry and loads in display units, one record per connector the
// analysis found (in the order of the page's list), and its section of the
// project file.
//
// The records and the model's rows are replaced together, by every analysis
// that gets as far as listing and by every successful read.
class KragData : public CommonData
{
    Q_OBJECT
    // Slab thickness h, mm.
    Q_PROPERTY(int plateThickness READ plateThickness WRITE setPlateThickness NOTIFY plateThicknessChanged)
    // Influence width b along the wall, mm.
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    // Cantilever length l, mm; sets the camber.
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    // Connector with bent-up lower chord: it carries no negative moment.
    Q_PROPERTY(bool bent READ bent WRITE setBent NOTIFY bentChanged)
    // Skip the largest-spacing checks.
    Q_PROPERTY(bool ignoreDistances READ ignoreDistances WRITE setIgnoreDistances NOTIFY ignoreDistancesChanged)
    // The row the user chose in the results list.
    Q_PROPERTY(int selected READ selected WRITE setSelected NOTIFY selectedChanged)
    // The most negative design moment (kNm/m) that refused a bent-up lower
    // chord in the last analysis, 0 when none did, and what turned it
    // negative where another design situation gives a positive moment.
    Q_PROPERTY(double negativeMoment READ negativeMoment NOTIFY negativeMomentChanged)
    Q_PROPERTY(Reversal reversal READ reversal NOTIFY negativeMomentChanged)

public:
    // Whether the variable load acting or left out turns the moment negative.
    enum Reversal { NoReversal, ReversedWithLiveLoad, ReversedWithoutLiveLoad };
    Q_ENUM(Reversal)

    using ConnectorRecord = KragRecord;
    // Index 0 is the line shear force (kN/m), 1 the line moment (kNm/m).
    using Loads = std::array<double, 2>;

    explicit KragData(QObject* parent = nullptr);

    int plateThickness() const { return m_plateThickness; }
    int width() const { return m_width; }
    int length() const { return m_length; }
    bool bent() const { return m_bent; }
    bool ignoreDistances() const { return m_ignoreDistances; }
    int selected() const { return m_selected; }
    double negativeMoment() const { return m_negativeMoment.moment; }
    Reversal reversal() const;
    void setPlateThickness(int value);
    void setWidth(int value);
    void setLength(int value);
    void setBent(bool value);
    void setIgnoreDistances(bool value);
    void setSelected(int value);

    // std::out_of_range for an index other than 0 or 1. A value that is not
    // finite throws std::domain_error "Load must be a finite number" and
    // changes nothing; a change emits loadChanged.
    using CommonData::load;
    using CommonData::setLoad;
    double load(LoadKind kind, int index) const;
    void setLoad(LoadKind kind, int index, double value);

    // The same for QML: an index other than 0 or 1 raises a JavaScript
    // error (without an engine a warning) and changes nothing.
    Q_INVOKABLE double getDeadLoad(int num) const;
    Q_INVOKABLE double getLiveLoad(int num) const;
    Q_INVOKABLE double getDesignLoad(int num) const;
    Q_INVOKABLE void setDeadLoad(int num, double val);
    Q_INVOKABLE void setLiveLoad(int num, double val);
    Q_INVOKABLE void setDesignLoad(int num, double val);

    // The design shear force and moment per metre (kN/m, kNm/m, index as
    // the loads) that the analysis takes, each with how it was combined.
    std::array<LoadCombination, 2> designLoads() const;

    const std::vector<ConnectorRecord>& records() const { return m_records; }
    // Appends the record and its connector, built from the connector
    // settings, to the page's list. Requires model and connector settings.
    void addConnector(const ConnectorRecord& record);

    // Section "Schnittkrafteingabe".
    void writeSection(std::ostream& text) override;
    // Without a model or connector settings nothing is read. A section that
    // cannot be read completely (a missing key, a malformed value, a list
    // shorter than its entries) leaves object, model and records as they
    // were and writes "Krag data failure to read: " (or the parsing
    // exception) to the standard error stream. Without results the case is
    // not computed.
    bool readSection(std::istream& text, QVersionNumber fileVersion, bool withResults) override;

    // The number of connectors listed; 0 without member objects, without
    // load or without a feasible connector; -1 for a negative moment on a
    // bent-up lower chord in any design situation (negativeMoment), -2 when
    // the width holds too few ribs, -3 when the computation failed. Codes 0
    // and below -1 leave the list empty, -1 and missing objects leave it as
    // it was.
    int analyse() override;
    void relist() override;

signals:
    void plateThicknessChanged(int val);
    void widthChanged(int val);
    void lengthChanged(int val);
    void bentChanged(bool val);
    void ignoreDistancesChanged(bool val);
    void selectedChanged();
    void loadChanged();
    void negativeMomentChanged();

protected:
    double caseLoad(LoadKind kind, LoadQuantity quantity, int index) const override;
    void setCaseLoad(LoadKind kind, LoadQuantity quantity, int index, double value) override;

private:
    // The position in a kind's load array of the quantity's component at index.
    static int loadIndex(LoadQuantity quantity, int index);
    Loads& loads(LoadKind kind);
    const Loads& loads(LoadKind kind) const;
    KragInput analysisInput() const;
    void replaceRecords(const std::vector<ConnectorRecord>& records);
    void setNegativeMoment(const KragAnalysis::NegativeMoment& negative);

    int m_plateThickness = 0;
    int m_width = 1000;
    int m_length = 1000;
    bool m_bent = false;
    bool m_ignoreDistances = false;
    int m_selected = 0;
    std::array<Loads, 3> m_loads{};
    std::vector<ConnectorRecord> m_records;
    KragAnalysis::NegativeMoment m_negativeMoment;
};

} // namespace zeb::interface

#endif
