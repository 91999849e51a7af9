#ifndef QUARIX_MODEL_MATERIAL_H
#define QUARIX_MODEL_MATERIAL_H

#include <QObject>
#include <QString>
#include <QVersionNumber>

#include <istream>
#include <ostream>

namespace zeb::interface {

// Concrete and reinforcing steel of the slab. Stresses and the modulus are
// in N/mm².
class Material : public QObject
{
    Q_OBJECT
    // Concrete grade, for example "C25/30".
    Q_PROPERTY(QString concreteType READ concreteType WRITE setConcreteType NOTIFY concreteTypeChanged)
    Q_PROPERTY(double eModulConcrete READ eModulConcrete WRITE setEModulConcrete NOTIFY eModulConcreteChanged)
    // Design compressive strength fcd.
    Q_PROPERTY(double yieldStressConcrete READ yieldStressConcrete WRITE setYieldStressConcrete
                   NOTIFY yieldStressConcreteChanged)
    // Mean tensile strength fctm.
    Q_PROPERTY(double avgTensileStrengthConcrete READ avgTensileStrengthConcrete WRITE setAvgTensileStrengthConcrete
                   NOTIFY avgTensileStrengthConcreteChanged)
    // Reinforcing steel, for example "B 500".
    Q_PROPERTY(QString steelType READ steelType WRITE setSteelType NOTIFY steelTypeChanged)
    // Design yield stress fyd.
    Q_PROPERTY(double yieldStressSteel READ yieldStressSteel WRITE setYieldStressSteel NOTIFY yieldStressSteelChanged)

public:
    explicit Material(QObject* parent = nullptr);

    QString concreteType() const { return m_concreteType; }
    double eModulConcrete() const { return m_eModulConcrete; }
    double yieldStressConcrete() const { return m_yieldStressConcrete; }
    double avgTensileStrengthConcrete() const { return m_avgTensileStrengthConcrete; }
    QString steelType() const { return m_steelType; }
    double yieldStressSteel() const { return m_yieldStressSteel; }

    void setConcreteType(const QString& value);
    void setEModulConcrete(double value);
    void setYieldStressConcrete(double value);
    void setAvgTensileStrengthConcrete(double value);
    void setSteelType(const QString& value);
    void setYieldStressSteel(double value);

    // Six lines "Concrete: ", "yield stress = ", "avg. tensile strength = ",
    // "E-Modul = ", "Steel:    ", "yield stress = ", each with its value.
    Q_INVOKABLE QString debug() const;

    // Appends the material section ("Material").
    void writeSection(std::ostream& os) const;
    // Reads the material section of a whole project text and emits all six
    // signals. A missing key gives false: the numbers read are kept, the
    // names are not taken. An unreadable value changes nothing and gives false.
    bool readSection(std::istream& text, QVersionNumber fileVersion);

signals:
    void concreteTypeChanged(const QString& concreteType);
    void eModulConcreteChanged(double eModulConcrete);
    void yieldStressConcreteChanged(double yieldStressConcrete);
    void avgTensileStrengthConcreteChanged(double avgTensileStrengthConcrete);
    void steelTypeChanged(const QString& steelType);
    void yieldStressSteelChanged(double yieldStressSteel);

private:
    QString m_concreteType = QStringLiteral("unknown concrete");
    double m_eModulConcrete = 0.0;
    double m_yieldStressConcrete = 0.0;
    double m_avgTensileStrengthConcrete = 0.0;
    QString m_steelType = QStringLiteral("Unknown steel");
    double m_yieldStressSteel = 0.0;
};

} // namespace zeb::interface

#endif
