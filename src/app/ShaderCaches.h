#ifndef QUARIX_APP_SHADERCACHES_H
#define QUARIX_APP_SHADERCACHES_H

namespace zeb::app {

// Two shader caches would live in the user's cache folder: the OpenGL
// driver's below Qt (Mesa's, its software renderer's too), which maps its
// index file into memory, so that a disk that fills at any time of a session
// ends the program with SIGBUS on the scene graph's render thread when the
// driver next stores a shader; and the one of Qt's scene graph. No check
// before the first window can promise room for a whole session, so both are
// off, for every renderer. Run before the application object.
void turnShaderCachesOff();

} // namespace zeb::app

#endif
