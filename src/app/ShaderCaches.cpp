/*
 * Sets two switches: Mesa's in the process environment, Qt's as an application attribute.
 */
#include "app/ShaderCaches.h"

#include <QCoreApplication>

namespace zeb::app {

void turnShaderCachesOff()
{
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
}

} // namespace zeb::app
