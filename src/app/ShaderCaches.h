#ifndef QUARIX_APP_SHADERCACHES_H
#define QUARIX_APP_SHADERCACHES_H

#include <QString>

namespace zeb::app {

// The room the shader caches take in the user's cache folder at first: the
// driver's index of more than a megabyte and the first shaders.
constexpr qint64 shaderCacheBytes = 4 * 1024 * 1024;

// Why the folder cannot take shaderCacheBytes: it cannot be made, no file
// can be made in it, the disk is full, or files of this process may not grow
// that large. Empty when it can; what it tries in the folder leaves nothing.
QString shaderCacheProblem(const QString& folder);

// Two shader caches live in the user's cache folder: the OpenGL driver's
// below Qt (Mesa's, its software renderer's too), which maps its index file
// into memory, so that on a full disk its first shader ends the program with
// SIGBUS on the scene graph's render thread; and the one of Qt's scene graph.
// Run before the application object, it turns both off when that folder
// cannot take them, and returns the line for the program's log that says
// so; empty when they stay on.
QString keepShaderCachesWhereTheyFit();

} // namespace zeb::app

#endif
