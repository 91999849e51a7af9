#ifndef QUARIX_TESTS_QML_RESULTSFILLER_H
#define QUARIX_TESTS_QML_RESULTSFILLER_H

#include "design/ConnectorResultsContainer.h"
#include "model/ConnectorSettings.h"

#include <QGuiApplication>
#include <QObject>

#include <sstream>

namespace quarix::test {

// What QML tests of the results components need beyond the program's own
// QML interface: storing one interval's design in a results container as the
// calculation does, and whether the application shows its wait cursor. QML
// reaches it as the type ResultsFiller of the module QuarixTest.
class ResultsFiller : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Stores the design of interval i of boundary b (length in m, resistances
    // per rib and design values SI) and returns its capacity.
    Q_INVOKABLE double setResult(zeb::interface::ConnectorResultsContainer* container, int b, int i,
        double length, double ribFactor, double maxMomentPerRib, double maxForcePerRib, double moment,
        double force, zeb::interface::ConnectorSettings* settings)
    {
        std::ostringstream log;
        return container->setResult(static_cast<unsigned>(b), static_cast<unsigned>(i), length, ribFactor,
            maxMomentPerRib, maxForcePerRib, moment, force, 2.0, 3.0, settings, log);
    }

    Q_INVOKABLE bool waitCursorShown() const { return QGuiApplication::overrideCursor() != nullptr; }
};

} // namespace quarix::test

#endif
