#ifndef QUARIX_MODEL_BALCONYTYPE_H
#define QUARIX_MODEL_BALCONYTYPE_H

#include <QObject>
#include <QString>

namespace zeb::interface {

// Carries the four plate cases to QML. The geometry stores the case as a
// plain integer; QML compares it with BalconyType.INNERCORNER and so on.
class BalconyType : public QObject
{
    Q_OBJECT

public:
    enum Type { UNKNOWN = -1, RECTANGULAR = 0, LOGGIA = 1, INNERCORNER = 2, LSHAPE = 3 };
    Q_ENUM(Type)

    explicit BalconyType(QObject* parent = nullptr);

public slots:
    // The translated name of the case; "Unknown", never translated, for
    // UNKNOWN and any value outside the enumeration.
    QString toString(zeb::interface::BalconyType::Type type) const;
};

} // namespace zeb::interface

#endif
