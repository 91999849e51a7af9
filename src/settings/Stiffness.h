#ifndef QUARIX_SETTINGS_STIFFNESS_H
#define QUARIX_SETTINGS_STIFFNESS_H

#include <QObject>

class QSettings;

namespace zeb::settings {

// Default support stiffnesses in display units, which calculation parameters
// use while their default flag is set. Stored values are written but never
// read back: every start begins with the defaults.
class Stiffness : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double spring READ spring WRITE setSpring NOTIFY springChanged)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(double column READ column WRITE setColumn NOTIFY columnChanged)

public:
    explicit Stiffness(QObject* parent = nullptr);

    double spring() const;
    double rotation() const;
    double column() const;
    void setSpring(double value);
    void setRotation(double value);
    void setColumn(double value);

    void save(QSettings& store) const;

public slots:
    // Back to the defaults of the unit table; emits all three signals.
    void initialize();

signals:
    void springChanged();
    void rotationChanged();
    void columnChanged();

private:
    double m_spring = 0.0;
    double m_rotation = 0.0;
    double m_column = 0.0;
};

} // namespace zeb::settings

#endif
