#ifndef QUARIX_CASES_ATTIKADATA_H
#define QUARIX_CASES_ATTIKADATA_H

#include "cases/AttikaRecord.h"
#include "cases/AttikaTokens.h"
#include "cases/CommonData.h"
#include "design/LoadCombination.h"

#include <array>

namespace zeb::interface {

// The parapet case ("Attika"): a parapet on the edge of a floor slab, joined
// through the insulation by a row of connector elements whose admissible
// axis distance the analysis finds. Holds the thicknesses (mm), the chosen
// type token, the line loads per kind (Mz kNm/m, Qy and Qx kN/m at idxMz,
// idxQy, idxQx), the one connector of the last analysis or file, and its
// section of the project file.
class AttikaData : public CommonData
{
    Q_OBJECT
    Q_PROPERTY(int plateThickness READ plateThickness WRITE setPlateThickness NOTIFY plateThicknessChanged)
    // Parapet thickness; the page keeps the connector height equal to it.
    Q_PROPERTY(int attikaThickness READ attikaThickness WRITE setAttikaThickness NOTIFY attikaThicknessChanged)
    // Base token, "_" and version token.
    Q_PROPERTY(QString connectorType READ connectorType WRITE setConnectorType NOTIFY connectorTypeChanged)
    // Element length of the type, mm; 0 for a type of no known base.
    Q_PROPERTY(int connectorLength READ connectorLength NOTIFY connectorTypeChanged)
    // The type tokens, from which the page builds the types it offers.
    Q_PROPERTY(QString parapetBase READ parapetBase CONSTANT)
    Q_PROPERTY(QString shearBase READ shearBase CONSTANT)
    Q_PROPERTY(QString transverseBase READ transverseBase CONSTANT)
    Q_PROPERTY(QString version1 READ version1 CONSTANT)
    Q_PROPERTY(QString version2 READ version2 CONSTANT)
    Q_PROPERTY(int idxMz READ idxMz CONSTANT)
    Q_PROPERTY(int idxQy READ idxQy CONSTANT)
    Q_PROPERTY(int idxQx READ idxQx CONSTANT)

public:
    using ConnectorRecord = AttikaRecord;
    using Triple = std::array<double, 3>;
    enum LoadIndex { Mz = 0, Qy = 1, Qx = 2 };

    explicit AttikaData(QObject* parent = nullptr);

    int plateThickness() const { return m_plateThickness; }
    int attikaThickness() const { return m_attikaThickness; }
    QString connectorType() const { return m_connectorType; }
    // 300 for the parapet base, 100 for the shear base, 160 for the
    // transverse base; any other type gives 0 and the warning
    // "Connector type is unknown: <type>".
    int connectorLength() const;
    QString parapetBase() const { return tokenParapet(); }
    QString shearBase() const { return tokenShear(); }
    QString transverseBase() const { return tokenTransverse(); }
    QString version1() const { return tokenVersion1(); }
    QString version2() const { return tokenVersion2(); }
    int idxMz() const { return Mz; }
    int idxQy() const { return Qy; }
    int idxQx() const { return Qx; }
    void setPlateThickness(int value);
    void setAttikaThickness(int value);
    void setConnectorType(const QString& value);

    // std::out_of_range "invalid array<T, N> subscript" outside 0..2. A value
    // that is not finite throws std::domain_error "Load must be a finite
    // number" and changes nothing; a change emits loadChanged.
    using CommonData::load;
    using CommonData::setLoad;
    double load(LoadKind kind, int num) const;
    void setLoad(LoadKind kind, int num, double value);

    // The same for QML: an index outside 0..2 raises a JavaScript error
    // (without an engine a warning) and changes nothing.
    Q_INVOKABLE double getDeadLoad(int num) const;
    Q_INVOKABLE double getLiveLoad(int num) const;
    Q_INVOKABLE double getDesignLoad(int num) const;
    Q_INVOKABLE void setDeadLoad(int num, double val);
    Q_INVOKABLE void setLiveLoad(int num, double val);
    Q_INVOKABLE void setDesignLoad(int num, double val);

    // The design line loads (Mz kNm/m, Qy and Qx kN/m, index as the loads)
    // that the analysis takes, each with how it was combined.
    std::array<LoadCombination, 3> designLoads() const;

    const ConnectorRecord& result() const { return m_result; }
    // Stores the result and makes its connector, built from the connector
    // settings, the only row of the page's list. Requires model and settings.
    void setResult(const ConnectorRecord& result);

    // The admissible axis distance (mm) for the governing utilisation eta > 0:
    // 1000 / eta truncated, at most the largest int.
    static int axisDistance(double eta);

    // Section "Attika".
    void writeSection(std::ostream& text) override;
    // Without a model or connector settings nothing is read. A missing key,
    // a malformed value or a list shorter than the result needs fails with
    // "Attika data failed to read: " on the standard error stream and leaves
    // object, model and result as they were. Files up to 1.2.0 hold the type
    // without its version (the first version is meant) and no usable result;
    // without results the case is not computed and its list empty.
    bool readSection(std::istream& text, QVersionNumber fileVersion, bool withResults) override;

    // The admissible axis distance in mm; 0 without member objects or when
    // no load reaches the connector (result and list then stay).
    int analyse() override;
    void relist() override;

signals:
    void plateThicknessChanged(int val);
    void attikaThicknessChanged(int val);
    void connectorTypeChanged(const QString& val);
    void loadChanged();

protected:
    double caseLoad(LoadKind kind, LoadQuantity quantity, int index) const override;
    void setCaseLoad(LoadKind kind, LoadQuantity quantity, int index, double value) override;

private:
    // The position in a kind's load array of the quantity's component at index.
    static int loadIndex(LoadQuantity quantity, int index);
    Triple& loads(LoadKind kind);
    const Triple& loads(LoadKind kind) const;
    // The design line loads per metre in N and Nm.
    Triple designLoadsSI() const;
    void clearResult();
    // An analysis whose result is not finite stores none: it clears the
    // result, logs why and gives the status of no result, 0.
    int refuseResult(std::ostream& log);

    int m_plateThickness = 0;
    int m_attikaThickness = 0;
    QString m_connectorType;
    std::array<Triple, 3> m_loads{};
    ConnectorRecord m_result;
};

} // namespace zeb::interface

#endif
