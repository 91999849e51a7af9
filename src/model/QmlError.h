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
