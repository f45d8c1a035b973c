#include "platform/render/shaders.h"

namespace platform::shaders {

// The per-instance attributes of every mesh program, at the locations the
// instance buffer feeds: the model matrix by columns, the tint and the
// normal matrix by columns. Put before a vertex body as one literal.
#define ZZ_INSTANCE_INPUTS                    \
  "layout(location = 4) in vec4 aModel0;\n"   \
  "layout(location = 5) in vec4 aModel1;\n"   \
  "layout(location = 6) in vec4 aModel2;\n"   \
  "layout(location = 7) in vec4 aModel3;\n"   \
  "layout(location = 8) in vec4 aTint;\n"     \
  "layout(location = 9) in vec3 aNormal0;\n"  \
  "layout(location = 10) in vec3 aNormal1;\n" \
  "layout(location = 11) in vec3 aNormal2;\n"

// Low-poly meshes are flat shaded and the light is directional, so lighting
// is worked out per vertex, fog included; the fragment shader only adds the
// shadowed share of the sun (software renderers pay per pixel). GROUND_SHADOW 1 is the flat
// ground's variant: its shadow comes from the ground mask, not the map.
const char* const kMeshVertex = ZZ_INSTANCE_INPUTS R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uNormalOffset;
uniform vec3 uCameraPos;
uniform vec2 uFogRange;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uFogColor;
// Light that reaches the surface whatever the shadow, and the sun's share,
// both with the fog worked in (the pixel adds only the shadowed sun). The
// alpha rides with the base: one interpolant fewer for every pixel.
out vec4 vBase;
out vec3 vLit;
#if GROUND_SHADOW
uniform vec4 uGroundRect;
out vec2 vGround;
#elif SHADOW_TAPS > 0
out vec4 vLightSpace;
#endif
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
  // A tint above 1 marks a glowing part: its own colour, unlit.
  float glow = step(1.5, aColor.a);
  vec3 color = mix(aColor.rgb, aColor.rgb * aTint.rgb, clamp(aColor.a, 0.0, 1.0) * (1.0 - glow));
  vec3 toEye = normalize(uCameraPos - world.xyz);
  // A soft rim keeps dark paint readable against a dark ground.
  float edge = 1.0 - abs(dot(n, toEye));
  vec3 ambient = color * mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5) + vec3(edge * edge * edge * 0.15);
  float fog = clamp((length(uCameraPos - world.xyz) - uFogRange.x) / (uFogRange.y - uFogRange.x),
                    0.0, 1.0);
  fog *= fog;
  vBase = vec4(mix(mix(ambient, color, glow), uFogColor, fog), aTint.a);
  vLit = color * uLightColor * max(dot(n, uToLight), 0.0) * (1.0 - glow) * (1.0 - fog);
#if GROUND_SHADOW
  vGround = (world.xz - uGroundRect.xy) / uGroundRect.zw;
#elif SHADOW_TAPS > 0
  // Looked up a little off the surface, so that it does not shadow itself.
  vLightSpace = uLightViewProj * vec4(world.xyz + n * uNormalOffset, 1.0);
#endif
  gl_Position = uViewProj * world;
}
)";

const char* const kMeshFragment = R"(
in vec4 vBase;
in vec3 vLit;
#if GROUND_SHADOW
in vec2 vGround;
uniform sampler2D uGroundShadow;
#elif SHADOW_TAPS > 0
in vec4 vLightSpace;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
#endif
layout(location = 0) out vec4 fragColor;

// Software renderers run both sides of a branch, so shadows are compiled in
// or left out (SHADOW_TAPS 0, 1 or 4) rather than switched by a uniform.
#if SHADOW_TAPS > 0
float shadowAt(vec3 p) {
#if SHADOW_TAPS == 1
  return texture(uShadowMap, p);
#else
  // Offsets under a texel: the four bilinear footprints overlap into one
  // smooth 3 x 3 texel filter.
  vec2 d = uShadowTexel * 0.75;
  float s = texture(uShadowMap, vec3(p.xy + vec2(-d.x, -0.4 * d.y), p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(d.x, 0.4 * d.y), p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(-0.4 * d.x, d.y), p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(0.4 * d.x, -d.y), p.z));
  return s * 0.25;
#endif
}
#endif

void main() {
#if GROUND_SHADOW
  // Outside the mask nothing is in shadow.
  vec2 inside = step(vec2(0.0), vGround) * step(vGround, vec2(1.0));
  float covered = texture(uGroundShadow, vGround).r * inside.x * inside.y;
  float shadow = 1.0 - covered;
#elif SHADOW_TAPS == 0
  float shadow = 1.0;
#else
  vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
  // Outside the map (and beyond its far end) nothing is in shadow.
  float shadow = p.z >= 1.0 ? 1.0 : shadowAt(p);
#endif
  fragColor = vec4(vBase.rgb + vLit * shadow, vBase.a);
}
)";

const char* const kDepthVertex = ZZ_INSTANCE_INPUTS R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProj;
void main() {
  gl_Position = uLightViewProj * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

const char* const kDepthFragment = R"(
void main() {}
)";

// The static layer's depth copied into the frame under rectangles of
// pixels (aPixel: their corners), all in one draw: a software renderer
// ends its batch of work at every copy of its own (glBlitFramebuffer), which
// costs more the more threads wait on it.
const char* const kDepthCopyVertex = R"(
layout(location = 0) in vec2 aPixel;
uniform vec2 uScreen;
void main() { gl_Position = vec4(aPixel / uScreen * 2.0 - 1.0, 0.0, 1.0); }
)";

const char* const kDepthCopyFragment = R"(
uniform sampler2D uDepth;
void main() { gl_FragDepth = texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r; }
)";

const char* const kGroundShadowVertex = ZZ_INSTANCE_INPUTS R"(
layout(location = 0) in vec3 aPosition;
uniform vec3 uToLight;
uniform vec4 uGroundRect;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  // Along the light's rays down to y 0 (as FlattenOntoGround does).
  vec3 p = world.xyz - uToLight * (max(world.y, 0.0) / uToLight.y);
  vec2 uv = (p.xz - uGroundRect.xy) / uGroundRect.zw;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kGroundShadowFragment = R"(
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// A moving body's shadow: its outline on the ground (x and z, metres),
// drawn just over y 0 in the view, darkening what is there.
const char* const kOutlineDecalVertex = R"(
layout(location = 0) in vec2 aGround;
uniform mat4 uViewProj;
uniform float uHeight;
void main() { gl_Position = uViewProj * vec4(aGround.x, uHeight, aGround.y, 1.0); }
)";

const char* const kShadeFragment = R"(
uniform float uShade;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(vec3(uShade), 1.0); }
)";

// A person's soft capsule shadow on the ground: a quad over its rectangle
// (uRect: corner x, z and extent), made from the vertex index.
const char* const kBlobVertex = R"(
uniform mat4 uViewProj;
uniform vec4 uRect;
uniform float uHeight;
out vec2 vFloor;
void main() {
  int i = gl_VertexID;
  vec2 corner = vec2(float(i == 1 || i == 2 || i == 4), float(i == 2 || i == 4 || i == 5));
  vFloor = uRect.xy + corner * uRect.zw;
  gl_Position = uViewProj * vec4(vFloor.x, uHeight, vFloor.y, 1.0);
}
)";

// The capsule from the foot along uSegment.zw; uShape: one over its length
// squared, and 2 / radius (it fades over its outer half).
const char* const kBlobFragment = R"(
in vec2 vFloor;
uniform vec4 uSegment;
uniform vec2 uShape;
uniform float uShade;
layout(location = 0) out vec4 fragColor;
void main() {
  vec2 pa = vFloor - uSegment.xy;
  float h = clamp(dot(pa, uSegment.zw) * uShape.x, 0.0, 1.0);
  float covered = clamp(2.0 - length(pa - uSegment.zw * h) * uShape.y, 0.0, 1.0);
  fragColor = vec4(vec3(mix(1.0, uShade, covered)), 1.0);
}
)";

const char* const kOutlineVertex = ZZ_INSTANCE_INPUTS R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec3 aOutlineNormal;
uniform mat4 uViewProj;
uniform float uWidth;
void main() {
  vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
  vec4 clip = uViewProj * world;
  // Width grows with distance (clip w), so the outline keeps its pixel width.
  vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aOutlineNormal);
  gl_Position = uViewProj * vec4(world.xyz + n * uWidth * clip.w, 1.0);
}
)";

const char* const kOutlineFragment = R"(
uniform vec4 uColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = uColor; }
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aShape;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out float vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The face sprite shared by the particles and the interface: p in -1..1,
// mood 0 happy (yellow, smiling), 1 angry (red, frowning under slanted
// brows), 2 sad (yellow, frowning).
const char* const kFaceFunctions = R"(
float segment(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}

vec4 face(vec2 p, float mood, float alpha) {
  float r = length(p);
  if (r > 1.0) discard;
  float angry = step(0.5, mood) * step(mood, 1.5);
  float smiling = step(mood, 0.5);
  vec3 skin = mix(vec3(1.0, 0.82, 0.18), vec3(1.0, 0.35, 0.15), angry);
  vec3 c = mix(skin, skin * 0.75, smoothstep(0.0, 1.0, -p.y * 0.5 + 0.5) * 0.4);
  float ink = 0.0;
  ink += 1.0 - smoothstep(0.11, 0.14, length(p - vec2(-0.33, 0.2)));
  ink += 1.0 - smoothstep(0.11, 0.14, length(p - vec2(0.33, 0.2)));
  float smile = (1.0 - smoothstep(0.05, 0.08, abs(length(p - vec2(0.0, 0.05)) - 0.5))) *
                step(p.y, -0.15);
  float frown = (1.0 - smoothstep(0.05, 0.08, abs(length(p - vec2(0.0, -0.65)) - 0.35))) *
                step(-0.45, p.y);
  float brows = 1.0 - smoothstep(0.05, 0.08, segment(p, vec2(-0.55, 0.5), vec2(-0.15, 0.35)));
  brows += 1.0 - smoothstep(0.05, 0.08, segment(p, vec2(0.55, 0.5), vec2(0.15, 0.35)));
  ink += mix(frown, smile, smiling) + brows * angry;
  ink += smoothstep(0.9, 0.95, r);
  c = mix(c, vec3(0.35, 0.18, 0.05), clamp(ink, 0.0, 1.0));
  return vec4(c, (1.0 - smoothstep(0.97, 1.0, r)) * alpha);
}
)";

const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vShape;
layout(location = 0) out vec4 fragColor;

void main() {
  vec2 p = vUv * 2.0 - 1.0;
#if FACES
  fragColor = face(p, vShape > 2.5 ? 1.0 : 0.0, vColor.a);
#else
  float r = length(p);
  // Shape 1, a spark: a bright core with a short glow; 0 a soft puff.
  float a = vShape > 0.5 ? exp(-r * r * 6.0) : 1.0 - smoothstep(0.45, 1.0, r);
  if (a <= 0.003) discard;
  fragColor = vec4(vColor.rgb, vColor.a * a);
#endif
}
)";

// The interface, many quads in one draw: each carries its rectangle (x, y,
// width, height in pixels), colour, style (corner radius, edge softness,
// sheen, filled share), texture window and kind.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aRect;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aStyle;
layout(location = 4) in vec4 aUv;
layout(location = 5) in float aMode;
uniform vec2 uViewport;
out vec2 vLocal;
flat out vec4 vRect;
flat out vec4 vColor;
flat out vec4 vStyle;
flat out vec4 vUv;
flat out float vMode;
void main() {
  vLocal = aCorner * aRect.zw;
  vRect = aRect;
  vColor = aColor;
  vStyle = aStyle;
  vUv = aUv;
  vMode = aMode;
  vec2 px = aRect.xy + vLocal;
  gl_Position = vec4(px / uViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One program per kind (UI_MODE): software renderers run every branch of a
// shader for every pixel, so each kind only has its own work compiled in.
const char* const kUiFragment = R"(
in vec2 vLocal;
flat in vec4 vRect;
flat in vec4 vColor;
flat in vec4 vStyle;
flat in vec4 vUv;
flat in float vMode;
// Labels' text in the atlas; the picture of this draw.
uniform sampler2D uAtlas;
uniform sampler2D uPicture;
layout(location = 0) out vec4 fragColor;

// Signed distance to a rounded rectangle of half size b and corner radius r.
float roundedBox(vec2 p, vec2 b, float r) {
  vec2 q = abs(p) - b + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
#if UI_MODE == 3
  // A face, its mood in vUv.x.
  vec2 halfSize = vRect.zw * 0.5;
  fragColor = face((vLocal - halfSize) / min(halfSize.x, halfSize.y), vUv.x, vColor.a);
#elif UI_MODE == 1
  // Text: the atlas' coverage (vUv maps the rectangle onto it, flipped).
  vec2 uv = vUv.xy + (vLocal / vRect.zw) * vUv.zw;
  fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, uv).a);
#else
  vec2 halfSize = vRect.zw * 0.5;
  float radius = min(vStyle.x, min(halfSize.x, halfSize.y));
  float d = roundedBox(vLocal - halfSize, halfSize, radius);
  // Anti-aliased edge `softness` pixels wide (wide for drop shadows).
  float coverage = clamp(0.5 - d / max(vStyle.y, 0.001), 0.0, 1.0);
  // Only the filled share from the left (a step, not a discard: cheaper on
  // software renderers).
  coverage *= step(vLocal.x, vStyle.w * vRect.z);
  vec4 c = vColor;
  // A gentle top-to-bottom sheen on buttons and panels.
  c.rgb *= 1.0 + vStyle.z * (vLocal.y / vRect.w - 0.5);
#if UI_MODE == 2
  // A picture, mapped by vUv (offset, extent).
  c *= texture(uPicture, vUv.xy + (vLocal / vRect.zw) * vUv.zw);
#endif
  fragColor = vec4(c.rgb, c.a * coverage);
#endif
}
)";

const char* const kFullscreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The edge is found from the brightness of the four diagonal neighbours;
// where it stands out of the noise the pixel blends along it, two lookups
// either side, and keeps the wider blend unless it overshoots the
// neighbourhood. Flat areas keep their pixel and skip the blend.
const char* const kFxaaFragment = R"(
in vec2 vUv;
uniform sampler2D uFrame;
uniform vec2 uTexel;
layout(location = 0) out vec4 fragColor;

float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

void main() {
  // The pixel and its four diagonal neighbours, read as they are (no filtering).
  ivec2 at = ivec2(gl_FragCoord.xy);
  vec3 m = texelFetch(uFrame, at, 0).rgb;
  float lm = luma(m);
  float lnw = luma(texelFetch(uFrame, at + ivec2(-1, 1), 0).rgb);
  float lne = luma(texelFetch(uFrame, at + ivec2(1, 1), 0).rgb);
  float lsw = luma(texelFetch(uFrame, at + ivec2(-1, -1), 0).rgb);
  float lse = luma(texelFetch(uFrame, at + ivec2(1, -1), 0).rgb);
  float lmin = min(lm, min(min(lnw, lne), min(lsw, lse)));
  float lmax = max(lm, max(max(lnw, lne), max(lsw, lse)));
  fragColor = vec4(m, 1.0);
  if (lmax - lmin < max(0.0312, lmax * 0.125)) return;
  vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
  float reduce = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 near = 0.5 * (texture(uFrame, vUv - dir * (1.0 / 6.0)).rgb +
                     texture(uFrame, vUv + dir * (1.0 / 6.0)).rgb);
  vec3 wide = near * 0.5 + 0.25 * (texture(uFrame, vUv - dir * 0.5).rgb +
                                   texture(uFrame, vUv + dir * 0.5).rgb);
  float lw = luma(wide);
  fragColor = vec4((lw < lmin || lw > lmax) ? near : wide, 1.0);
}
)";

#undef ZZ_INSTANCE_INPUTS

}  // namespace platform::shaders
