/*
 * Assembles street props from simple solids: boxes, tapered boxes, cones, cylinders and spheres.
 * Measures are mostly fractions of the requested size, so parts that meet depend on each other's
 * fractions and have to change together. Each builder fills its own MeshBuilder and hands over the
 * result, sharing just the paints and, for the barrier and the closed gate, the striped plank.
 * Parts in Paint::body take the material colour, at times with a shade factor.
 */
#include "content/prop_meshes.h"

#include <algorithm>

#include "platform/mesh/mesh_builder.h"

namespace content {
namespace {

using platform::MeshBuilder;
using platform::MeshData;
using platform::Paint;
using platform::Vec3;

const Paint kSkin = Paint::fixed({0.96f, 0.8f, 0.66f});
const Paint kHairGrey = Paint::fixed({0.86f, 0.86f, 0.9f});
const Paint kHairDark = Paint::fixed({0.25f, 0.17f, 0.1f});
const Paint kTrousers = Paint::fixed({0.22f, 0.26f, 0.4f});
const Paint kShoes = Paint::fixed({0.12f, 0.1f, 0.1f});
const Paint kStick = Paint::fixed({0.45f, 0.3f, 0.15f});
const Paint kStripeWhite = Paint::fixed({0.97f, 0.97f, 0.97f});
const Paint kConcrete = Paint::fixed({0.7f, 0.7f, 0.68f});
const Paint kDarkGrey = Paint::fixed({0.25f, 0.25f, 0.27f});
const Paint kYellow = Paint::fixed({1.0f, 0.8f, 0.1f});
// Painted parts the material may recolour: red by default.
const Paint kStripeRed{{0.9f, 0.12f, 0.1f}, 1};
const Paint kConeOrange{{1.0f, 0.45f, 0.08f}, 1};

// A horizontal plank from x0 to x1 striped in red and white blocks.
void stripedPlank(MeshBuilder& b, float x0, float x1, float y, float z, float height, float depth,
                  float stripe) {
  // Rounds to a whole number of blocks, at least one, then stretches them to fit, so the plank
  // ends exactly at x1: 2.5 m with 0.4 m stripes gives 6 blocks of about 0.417 m.
  const int count = std::max(1, static_cast<int>((x1 - x0) / stripe + 0.5f));
  const float step = (x1 - x0) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    float cx = x0 + step * (static_cast<float>(i) + 0.5f);
    // Even blocks are red, so a plank starts red at x0, and an odd count ends red too.
    b.box({cx, y, z}, {step, height, depth}, i % 2 ? kStripeWhite : kStripeRed, false);
  }
}

}  // namespace

MeshData BuildPersonMesh(bool granny, Vec3 size) {
  const float w = size.x, h = size.y, d = size.z;
  MeshBuilder b;
  const float legTop = 0.45f * h;
  // The width limit keeps the head in proportion on a narrow figure: 1.8 m tall and 0.5 m wide
  // gives min(0.18, 0.15) = 0.15.
  const float headR = std::min(0.1f * h, 0.3f * w);
  // The hair (and a granny's bun) reach this far above the head's centre.
  const float crown = (granny ? 1.45f : 1.1f) * headR;
  // Heights are set from the top down so that the figure ends at size.y. The crown factors come
  // from the spheres below: hair 0.35 + 0.75 = 1.1 head radii, bun 1.05 + 0.4 = 1.45. Moving or
  // resizing either sphere means changing its factor.
  const float headY = h - crown;
  const float torsoTop = headY - headR - 0.04f * h;
  // Feet and legs.
  for (float side : {-1.0f, 1.0f}) {
    // Shoes are set forward by 0.08 of the depth, so the toes point to +z. They end at 0.06 of the
    // height, where the leg boxes begin.
    b.box({side * 0.12f * w, 0.03f * h, 0.08f * d}, {0.18f * w, 0.06f * h, 0.55f * d}, kShoes,
          false);
    b.box({side * 0.12f * w, (0.06f * h + legTop) / 2, 0},
          {0.18f * w, legTop - 0.06f * h, 0.3f * d}, granny ? kSkin : kTrousers, false);
  }
  if (granny) {
    // A skirt over the upper legs.
    b.taperedBox({0, 0.3f * h, 0}, {0.34f * w, 0.34f * d}, {0.24f * w, 0.24f * d},
                 legTop - 0.3f * h + 0.02f, 0, Paint::body(0.85f));
  }
  // Torso in the material colour, arms alongside.
  b.taperedBox({0, legTop, 0}, {0.24f * w, 0.22f * d}, {0.3f * w, 0.24f * d}, torsoTop - legTop,
               granny ? 0.04f * d : 0, Paint::body());
  for (float side : {-1.0f, 1.0f}) {
    // The arm's inner side is at 0.38 - 0.06 = 0.32 of the width, just clear of the torso's 0.3 at
    // the shoulders.
    b.box({side * 0.38f * w, (legTop + torsoTop) / 2 + 0.02f * h, 0},
          {0.12f * w, torsoTop - legTop - 0.02f * h, 0.16f * d}, Paint::body(0.9f));
    // The hand reaches 0.02 of the height up into the arm, so no gap shows at the wrist.
    b.box({side * 0.38f * w, legTop + 0.02f * h, 0}, {0.1f * w, 0.06f * h, 0.12f * d}, kSkin);
  }
  // Head and hair.
  const Vec3 head{0, headY, granny ? 0.05f * d : 0};
  // The neck fills the gap of 0.04 of the height left between torso and head, and its extra 0.01
  // overlaps both.
  b.box({0, torsoTop + 0.02f * h, head.z}, {0.12f * w, 0.05f * h, 0.12f * d}, kSkin);
  b.sphere(head, Vec3{headR}, 4, 8, kSkin);
  // Wider than the head but shifted up and back: its front reaches 0.85 head radii against the
  // head's 1, which leaves the face uncovered.
  b.sphere(head + Vec3{0, headR * 0.35f, -headR * 0.15f},
           Vec3{headR * 1.04f, headR * 0.75f, headR * 1.0f}, 4, 8, granny ? kHairGrey : kHairDark);
  if (granny) {
    // A bun on top and a walking stick in the right hand.
    b.sphere(head + Vec3{0, headR * 1.05f, -headR * 0.3f}, Vec3{headR * 0.4f}, 3, 6, kHairGrey);
    b.cylinder({0.47f * w, legTop * 0.5f, 0.18f * d}, {0, 1, 0}, 0.025f * w + 0.01f, legTop, 5,
               kStick, kStick);
  }
  return b.take();
}

MeshData BuildConeMesh(Vec3 size) {
  MeshBuilder b;
  const float base = 0.08f * size.y;
  b.box({0, base / 2, 0}, {size.x, base, size.z}, kConeOrange, false);
  // Taking the shorter side keeps the round body on its foot plate when the plate is not square.
  const float r = 0.36f * std::min(size.x, size.z);
  const float h = size.y - base;
  // Three bands: orange, a white reflective band, orange tip.
  b.cone({0, base, 0}, {0, 1, 0}, r, r * 0.62f, 0.4f * h, 10, kConeOrange, false);
  // Each band starts at the height and radius where the one below stopped, and the shares 0.4 +
  // 0.22 + 0.38 make up the whole height. Changing one share or radius means changing its
  // neighbour.
  b.cone({0, base + 0.4f * h, 0}, {0, 1, 0}, r * 0.62f, r * 0.43f, 0.22f * h, 10, kStripeWhite,
         false);
  b.cone({0, base + 0.62f * h, 0}, {0, 1, 0}, r * 0.43f, r * 0.08f, 0.38f * h, 10, kConeOrange,
         false);
  return b.take();
}

MeshData BuildBarrierMesh(bool block, Vec3 size) {
  const float w = size.x, h = size.y, d = size.z;
  MeshBuilder b;
  if (block) {
    b.taperedBox({0, 0, 0}, {w / 2, d / 2}, {w / 2 * 0.96f, d / 2 * 0.35f}, 0.92f * h, 0,
                 kConcrete);
    // The cap spans 0.92 to 1.0 of the height, sitting right on the tapered body, with the same
    // width and depth as the body's top.
    b.box({0, 0.96f * h, 0}, {w * 0.96f, 0.08f * h, d * 0.35f}, kConcrete);
    b.box({0, 0.6f * h, 0}, {w * 0.97f, 0.08f * h, d * 0.55f}, kYellow);
    return b.take();
  }
  // Two feet, two posts and two striped planks.
  for (float side : {-1.0f, 1.0f}) {
    // The foot's outer edge comes to 0.42 + 0.07 = 0.49 of the width, so it stays inside the size.
    const float x = side * (w / 2 - 0.08f * w);
    b.box({x, 0.04f * h, 0}, {0.14f * w, 0.08f * h, d}, kDarkGrey, false);
    b.box({x, 0.5f * h, 0}, {0.05f * w, 0.86f * h, 0.12f * d}, kDarkGrey, false);
  }
  // The planks are deeper than the posts, 0.25 and 0.22 against 0.12 of the depth, so the stripes
  // show in front of them on both sides. Each plank counts its own blocks: at 2 m width the upper
  // gets 5 of 0.4 m, the lower 4 of 0.425 m.
  stripedPlank(b, -w / 2, w / 2, 0.82f * h, 0, 0.2f * h, 0.25f * d, 0.4f);
  stripedPlank(b, -w / 2 * 0.85f, w / 2 * 0.85f, 0.45f * h, 0, 0.14f * h, 0.22f * d, 0.4f);
  return b.take();
}

MeshData BuildGateMesh(bool open, Vec3 size) {
  const float w = size.x, h = size.y, d = size.z;
  MeshBuilder b;
  const float postX = -w / 2 + 0.08f * w;
  // The post grows with the gate up to 0.3 m: a 1 m gate gets 0.16 m, a 3 m gate the full 0.3 m.
  const float postW = std::min(0.3f, 0.16f * w);
  b.box({postX, 0.05f * h, 0}, {postW * 1.6f, 0.1f * h, d}, kConcrete);
  b.box({postX, 0.5f * h, 0}, {postW, 0.8f * h, std::min(d, postW)}, kYellow);
  b.box({postX, 0.92f * h, 0}, {postW * 1.3f, 0.16f * h, std::min(d, postW) * 1.3f}, kDarkGrey);
  const float armY = 0.82f * h;
  const float armH = 0.08f * h;
  const float armD = std::min(0.12f, 0.5f * d);
  if (open) {
    // Raised: the arm stands up from the post.
    const float len = w - postW;
    // Rounded down, but at least two so that both colours appear. A 3 m gate has a 2.7 m arm in 6
    // blocks of 0.45 m. The arm's length follows the width, so a raised arm can reach above
    // size.y.
    const int stripes = std::max(2, static_cast<int>(len / 0.4f));
    const float step = len / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i)
      b.box({postX, armY + step * (static_cast<float>(i) + 0.5f), 0}, {armH, step, armD},
            i % 2 ? kStripeWhite : kStripeRed);
  } else {
    // The arm begins at the post's inner face, not its centre, and runs to the right end of the
    // size.
    stripedPlank(b, postX + postW / 2, w / 2, armY, 0, armH, armD, 0.4f);
  }
  return b.take();
}

}  // namespace content
