#pragma once
// Whether what was drawn into the window's back buffer is still there after
// a swap. OpenGL leaves it undefined; EGL can promise it for a window
// (EGL_BUFFER_PRESERVED), and then a frame need only draw again the pixels
// that changed since the last one (the renderer's kept frame).

namespace platform {

// Asks the current EGL window surface to keep its back buffer across swaps;
// true when it will. False without EGL (a GLX context) or when the surface
// cannot (its configuration lacks EGL_SWAP_BEHAVIOR_PRESERVED_BIT).
bool KeepBackBufferAcrossSwaps();

}  // namespace platform
