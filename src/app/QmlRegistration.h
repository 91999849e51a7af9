#ifndef QUARIX_APP_QMLREGISTRATION_H
#define QUARIX_APP_QMLREGISTRATION_H

#include <QString>

namespace zeb::app {

// Make the program's classes creatable from QML; appends the element names
// to log, separated by ", ".
void registerQmlTypes(QString& log);

// Make the process-wide objects reachable as QML singletons; appends their
// element names to log. The objects stay owned by C++: an engine that ends
// never deletes an object that the program's own accessors still hand out.
// ConnectorName is the exception: its provider makes a new object for each
// engine, which that engine owns and deletes.
void registerQmlSingletons(QString& log);

} // namespace zeb::app

#endif
