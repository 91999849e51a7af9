#ifndef QUARIX_CASES_KONSOLEDATA_H
#define QUARIX_CASES_KONSOLEDATA_H

#include "cases/CommonData.h"
#include "cases/KonsoleRecord.h"
#include "design/LoadCombination.h"

#include <array>
#include <ostream>
#include <vector>

namespace zeb::interface {

// The bracket case ("Schnittkrafteingabe 3D"): a bracket of given width and
// height, connected through the insulation by one or two connector
// elements, loaded by three forces and three moments. Holds dimensions and
// loads in display units (mm, kN, kNm; direction 0, 1, 2 = x, y, z), one
// record per feasible configuration the analysis found (in the order of the
// page's list), and its section of the project file.
class KonsoleData : public CommonData
{
    Q_OBJECT
    // Bracket width, mm; the page keeps the connector height equal to it.
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    // Bracket height, mm: the length that takes the elements side by side.
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    // The row the user chose; meaningful while computed.
    Q_PROPERTY(int selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    using ConnectorRecord = KonsoleRecord;
    using Triple = std::array<double, 3>;
    enum ElementType { Standard = 0, RibType = 1 };

    // Width and height 0 until the page sets the dimensions it starts with.
    explicit KonsoleData(QObject* parent = nullptr);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int selected() const { return m_selected; }
    void setWidth(int value);
    void setHeight(int value);
    void setSelected(int value);

    // std::out_of_range "invalid array<T, N> subscript" outside 0..2. A value
    // that is not finite throws std::domain_error "Load must be a finite
    // number" and changes nothing; a change of at least 2^-26 emits
    // loadChanged.
    double force(LoadKind kind, int dir) const;
    double moment(LoadKind kind, int dir) const;
    void setForce(LoadKind kind, int dir, double value);
    void setMoment(LoadKind kind, int dir, double value);

    // The same for QML: a direction outside 0..2 raises a JavaScript error
    // (without an engine a warning) and changes nothing.
    Q_INVOKABLE double getDeadForce(int dir) const;
    Q_INVOKABLE double getDeadMoment(int dir) const;
    Q_INVOKABLE double getLiveForce(int dir) const;
    Q_INVOKABLE double getLiveMoment(int dir) const;
    Q_INVOKABLE double getDesignForce(int dir) const;
    Q_INVOKABLE double getDesignMoment(int dir) const;
    Q_INVOKABLE void setDeadForce(int dir, double val);
    Q_INVOKABLE void setDeadMoment(int dir, double val);
    Q_INVOKABLE void setLiveForce(int dir, double val);
    Q_INVOKABLE void setLiveMoment(int dir, double val);
    Q_INVOKABLE void setDesignForce(int dir, double val);
    Q_INVOKABLE void setDesignMoment(int dir, double val);

    // The design forces and moments (kN, kNm, by direction) that the
    // analysis takes before the shear forces' lever raises the moments, each
    // with how it was combined.
    std::array<LoadCombination, 3> designForces() const;
    std::array<LoadCombination, 3> designMoments() const;

    const std::vector<ConnectorRecord>& records() const { return m_records; }
    // Appends the connector, built from the connector settings, to the
    // page's list and the record to the records. Requires model and settings.
    void addConnector(const ConnectorRecord& record);

    // Whether a load component of the current mode exceeds 1e-5.
    bool hasLoad() const;
    // Whether multiplicity elements of elementWidth (mm) with ribs ribs of
    // type fit the bracket height, with the insulation strips at the ends or
    // the fire protection; writes one log line.
    bool checkDistance(unsigned type, unsigned ribs, unsigned elementWidth, unsigned multiplicity,
        bool fireProtection, std::ostream& log) const;

    // Section "Konsole".
    void writeSection(std::ostream& text) override;
    // Without a model or connector settings nothing is read. A missing key,
    // a malformed value or a list shorter than its entries fails with
    // "Konsole data failed to read: " on the standard error stream and leaves
    // object, model and records as they were. Without results the case is
    // not computed.
    bool readSection(std::istream& text, QVersionNumber fileVersion, bool withResults) override;

    // 1 when the analysis ran, whether or not a configuration was accepted;
    // 0 without load (nothing changes) or without member objects.
    int analyse() override;
    void relist() override;

public slots:
    // Empties the page's list and the records; without a model only the
    // records. selected stays.
    void clear();
    // The gap (mm) between an element of numRibs ribs (1..10) and the
    // bracket boundary: 15 for rib-type elements and standard elements of
    // 10 ribs, else 0; 0 with fire protection.
    int getBoundaryGap(int numRibs, bool ribType, bool fireProtect);

signals:
    void widthChanged(int val);
    void heightChanged(int val);
    void selectedChanged();
    void loadChanged();
    // The list was rebuilt from a file.
    void listModelChanged();

protected:
    double caseLoad(LoadKind kind, LoadQuantity quantity, int index) const override;
    void setCaseLoad(LoadKind kind, LoadQuantity quantity, int index, double value) override;

private:
    Triple& forces(LoadKind kind);
    Triple& moments(LoadKind kind);
    const Triple& forces(LoadKind kind) const;
    const Triple& moments(LoadKind kind) const;
    void changeLoad(Triple& loads, int dir, double value);
    // Design forces (N) and moments (Nm) of the current mode.
    std::array<Triple, 2> designLoads() const;
    void listConnectors(const std::array<Triple, 2>& loads, std::ostream& log);

    int m_width = 0;
    int m_height = 0;
    int m_selected = 0;
    std::array<Triple, 3> m_forces{};
    std::array<Triple, 3> m_moments{};
    std::vector<ConnectorRecord> m_records;
};

} // namespace zeb::interface

#endif
