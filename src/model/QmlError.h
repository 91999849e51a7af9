#ifndef QUARIX_MODEL_QMLERROR_H
#define QUARIX_MODEL_QMLERROR_H

#include <QObject>
#include <QString>

#include <exception>

namespace zeb::interface {

// Raises message as a JavaScript Error in the engine that holds object, for
// invokables that must not let a C++ exception unwind through a QML call.
// Without an engine the message goes to the warning output.
void throwQmlError(const QObject* object, const QString& message);

// Throws std::domain_error "<what> must be a finite number" unless value is
// finite: a load or a material value of NaN or infinity would be saved as a
// word the loader refuses, and would carry into every result.
void requireFinite(double value, const char* what);

// For a property setter: true when value is finite; otherwise raises that
// message in object's engine and gives false, so the setter keeps its value.
bool acceptFinite(const QObject* object, double value, const char* what);

// Runs call and returns its result; a std::exception becomes a JavaScript
// Error in object's engine, and the call gives fallback instead.
template <typename T, typename Call>
T catchForQml(const QObject* object, T fallback, Call call)
{
    try {
        return call();
    } catch (const std::exception& error) {
        throwQmlError(object, QString::fromUtf8(error.what()));
        return fallback;
    }
}

// The same for a call without a result.
template <typename Call>
void catchForQml(const QObject* object, Call call)
{
    try {
        call();
    } catch (const std::exception& error) {
        throwQmlError(object, QString::fromUtf8(error.what()));
    }
}

} // namespace zeb::interface

#endif
