#include "app/ShaderCaches.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/resource.h>

namespace zeb::app {

// The file-size limit is looked at first: a file grown beyond it would send
// the process the signal that ends it. The trial file takes its room for
// real, as the driver's first shaders would.
QString shaderCacheProblem(const QString& folder)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && limit.rlim_cur < static_cast<rlim_t>(shaderCacheBytes))
        return QStringLiteral("files may not grow beyond %1 bytes").arg(limit.rlim_cur);
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder cannot be made");
    QTemporaryFile trial(QDir(folder).filePath(QStringLiteral("quarix-room-check-XXXXXX")));
    if (!trial.open())
        return trial.errorString();
    const int error = posix_fallocate(trial.handle(), 0, shaderCacheBytes);
    if (error != 0)
        return qt_error_string(error);
    return QString();
}

QString keepShaderCachesWhereTheyFit()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString problem = shaderCacheProblem(folder);
    if (problem.isEmpty())
        return QString();
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    return QStringLiteral("Shader caches off: the cache folder '%1' has no room for %2 bytes (%3)")
        .arg(folder)
        .arg(shaderCacheBytes)
        .arg(problem);
}

} // namespace zeb::app
