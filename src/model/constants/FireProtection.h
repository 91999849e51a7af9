#ifndef QUARIX_MODEL_CONSTANTS_FIREPROTECTION_H
#define QUARIX_MODEL_CONSTANTS_FIREPROTECTION_H

#include <QMetaType>
#include <QObject>

namespace zeb::interface::constants {

// Fire-protection sheet and the extra length it adds to an element, mm.
class FireProtection
{
    Q_GADGET
    Q_PROPERTY(int sheetThickness READ sheetThickness CONSTANT)
    Q_PROPERTY(int delta READ delta CONSTANT)

public:
    explicit FireProtection(int delta = 0) : m_delta(delta) {}

    int sheetThickness() const { return 15; }
    int delta() const { return m_delta; }

private:
    int m_delta;
};

} // namespace zeb::interface::constants

Q_DECLARE_METATYPE(zeb::interface::constants::FireProtection)

#endif
