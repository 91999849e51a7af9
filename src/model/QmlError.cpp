/*
 * Turns failed checks and caught exceptions into errors that QML sees, raised in the engine of the
 * object concerned. requireFinite throws in C++ and so needs a catching caller such as
 * catchForQml, while acceptFinite raises the error itself and reports it by its result.
 */
#include "model/QmlError.h"

#include <QJSEngine>
#include <QtDebug>

#include <cmath>
#include <stdexcept>
#include <string>

namespace zeb::interface {

void throwQmlError(const QObject* object, const QString& message)
{
    QJSEngine* engine = qjsEngine(object);
    if (engine)
        engine->throwError(message);
    else
        qWarning().noquote() << message;
}

void requireFinite(double value, const char* what)
{
    if (!std::isfinite(value))
        throw std::domain_error(std::string(what) + " must be a finite number");
}

bool acceptFinite(const QObject* object, double value, const char* what)
{
    if (std::isfinite(value))
        return true;
    throwQmlError(object, QStringLiteral("%1 must be a finite number").arg(QLatin1String(what)));
    // throwError only registers the error in the engine and control comes back here, so the setter
    // needs the false to stop.
    return false;
}

} // namespace zeb::interface
