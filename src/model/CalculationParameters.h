#ifndef QUARIX_MODEL_CALCULATIONPARAMETERS_H
#define QUARIX_MODEL_CALCULATIONPARAMETERS_H

#include <QObject>
#include <QVersionNumber>

#include <istream>
#include <ostream>

namespace zeb::settings {
class Stiffness;
}

namespace zeb::interface {

// The three support stiffnesses of a calculation. While useDefaultStiffnesses
// is set, the getters answer with the application settings' stiffnesses at
// the moment of the call, so a change of the settings reaches every open
// page; the properties always hold the object's own values.
//
// Units: spring kN/m², rotation kNm/m, column kN/m.
class CalculationParameters : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double springStiffness READ springStiffness WRITE setSpringStiffness NOTIFY springStiffnessChanged)
    Q_PROPERTY(double rotationStiffness READ rotationStiffness WRITE setRotationStiffness
                   NOTIFY rotationStiffnessChanged)
    Q_PROPERTY(double columnStiffness READ columnStiffness WRITE setColumnStiffness NOTIFY columnStiffnessChanged)
    Q_PROPERTY(bool useDefaultStiffnesses READ useDefaultStiffnesses WRITE setUseDefaultStiffnesses
                   NOTIFY useDefaultStiffnessesChanged)

public:
    // Starts with the settings' stiffnesses and the default flag set.
    explicit CalculationParameters(QObject* parent = nullptr);

    double springStiffness() const { return m_springStiffness; }
    double rotationStiffness() const { return m_rotationStiffness; }
    double columnStiffness() const { return m_columnStiffness; }
    bool useDefaultStiffnesses() const { return m_useDefaultStiffnesses; }

    void setSpringStiffness(double value);
    void setRotationStiffness(double value);
    void setColumnStiffness(double value);
    void setUseDefaultStiffnesses(bool value);

    // Appends the calculation-parameters section ("Berechnungs-Parameter")
    // with the stiffnesses the getters give.
    void writeSection(std::ostream& os) const;
    // Reads the calculation-parameters section of a whole project text and
    // emits the four signals. Files up to 1.1.0 hold no such section: they
    // read as true with the settings' stiffnesses. Otherwise a missing key
    // gives false with the values read kept, and an unreadable value changes
    // nothing and gives false.
    bool readSection(std::istream& text, QVersionNumber fileVersion);

public slots:
    // The stiffnesses every calculation, report and file uses: the settings'
    // values while useDefaultStiffnesses is set, else the object's own.
    double getSpringStiffness() const;
    double getRotationStiffness() const;
    double getColumnStiffness() const;
    // Copies the settings' stiffnesses into the object; the flag stays.
    void resetStiffnesses();

signals:
    void springStiffnessChanged(double springStiffness);
    void rotationStiffnessChanged(double rotationStiffness);
    void columnStiffnessChanged(double columnStiffness);
    void useDefaultStiffnessesChanged(bool useDefaultStiffnesses);

private:
    // Asked at every use, never kept: the application settings may replace
    // their stiffness object, and a kept pointer would then dangle.
    static const settings::Stiffness& defaults();

    double m_springStiffness = 0.0;
    double m_rotationStiffness = 0.0;
    double m_columnStiffness = 0.0;
    bool m_useDefaultStiffnesses = true;
};

} // namespace zeb::interface

#endif
