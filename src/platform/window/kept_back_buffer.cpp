/*
 * Asks EGL to preserve the current draw surface's back buffer, then reads the setting back.
 */
#include "platform/window/kept_back_buffer.h"

#include <epoxy/egl.h>

namespace platform {

bool KeepBackBufferAcrossSwaps() {
  // Without libEGL a call would end the program: ask first.
  if (!epoxy_has_egl()) return false;
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  if (!eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED)) return false;
  EGLint behaviour = 0;
  // Success needs the surface itself to report the preserved behaviour, not just an accepted
  // request.
  return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
         behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace platform
