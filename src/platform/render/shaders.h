#pragma once
// GLSL bodies (without the version line) of the renderer's programs. They
// keep inside what both OpenGL 3.3 core and OpenGL ES 3.0 accept.
namespace platform::shaders {

// Lit meshes: hemisphere ambient, one directional light, soft shadows
// (four hardware-filtered taps of the shadow map, or the ground's mask).
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth only, for the shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// Casters flattened onto the ground, for the ground's shadow mask.
extern const char* const kGroundShadowVertex;
extern const char* const kGroundShadowFragment;
// Meshes pushed out along their outline normals in one flat colour.
// Shadows laid over the ground (ground_decals.h): a moving body flattened,
// a person's capsule; both draw the shade they multiply the ground by.
extern const char* const kOutlineDecalVertex;
extern const char* const kShadeFragment;
extern const char* const kBlobVertex;
extern const char* const kBlobFragment;

extern const char* const kOutlineVertex;
extern const char* const kOutlineFragment;
// Camera-facing or ground-lying particle quads, shapes drawn in the fragment shader.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// The face sprite function, put before the particle and interface fragment
// bodies of the programs that draw faces.
extern const char* const kFaceFunctions;
// Interface quads: rounded rectangles, text masks, pictures and faces.
// A triangle covering the screen, from gl_VertexID; vUv 0..1 over the screen.
extern const char* const kFullscreenVertex;
extern const char* const kDepthCopyVertex;
extern const char* const kDepthCopyFragment;
// The anti-aliasing filter over a frame (FxaaPass).
extern const char* const kFxaaFragment;

extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace platform::shaders
