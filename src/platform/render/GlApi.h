#pragma once
// The OpenGL entry points: libepoxy's on the desktop, the browser's WebGL2 (OpenGL ES 3.0) on the web.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine {

// Desktop GL takes the core-profile shaders; ES and WebGL2 take the "300 es" ones.
inline bool GlIsDesktop() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

}  // namespace engine
