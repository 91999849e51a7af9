#include "model/QmlError.h"

#include <QJSEngine>
#include <QtDebug>

namespace zeb::interface {

void throwQmlError(const QObject* object, const QString& message)
{
    QJSEngine* engine = qjsEngine(object);
    if (engine)
        engine->throwError(message);
    else
        qWarning().noquote() << message;
}

} // namespace zeb::interface
