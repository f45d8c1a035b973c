// A camera's lens zoom and shift move the picture on screen, and picking
// (screen point to ray) and projection (world point to screen) agree with
// the matrix the renderer draws with, lens or no lens.
#include <gtest/gtest.h>

#include "platform/render.h"
#include "platform/world.h"

using namespace platform;

namespace {

struct Lens {
  float zoom;
  Vec2 shift;
};

// Pixels of `p` through the camera's own matrices, as the renderer draws it.
Vec2 drawnAt(const Camera& cam, Vec3 p, float w, float h) {
  const Vec4 clip = cam.projectionMatrix(w / h) * cam.viewMatrix() * Vec4(p, 1);
  return {(clip.x / clip.w + 1) / 2 * w, (clip.y / clip.w + 1) / 2 * h};
}

// A camera at `at`, turned by `euler`, on a `width` x `height` screen.
Camera* cameraOn(World& world, int width, int height, Vec3 at, Vec3 euler) {
  world.screen().width = width;
  world.screen().height = height;
  GameObject* o = world.CreateObject("cam");
  o->transform().setPosition(at);
  o->transform().setEulerAngles(euler);
  return o->AddComponent<Camera>();
}

class CameraLens : public ::testing::TestWithParam<bool> {};

TEST_P(CameraLens, PickingProjectionAndDrawingAgree) {
  World world;
  Camera* cam = cameraOn(world, 540, 960, {1, 20, -6}, {78, 10, 0});
  cam->orthographic = GetParam();
  const Vec3 points[] = {{0, 0, 0}, {3, 0, 2}, {-4, 1, -1}};
  for (const Lens lens : {Lens{1, {0, 0}}, Lens{0.77f, {0, -0.12f}}, Lens{1.3f, {0.2f, 0.1f}}}) {
    SCOPED_TRACE(lens.zoom);
    cam->lensZoom = lens.zoom;
    cam->lensShift = lens.shift;
    for (const Vec3 p : points) {
      const Vec3 screen = cam->WorldToScreenPoint(p);
      const Vec2 drawn = drawnAt(*cam, p, 540, 960);
      EXPECT_NEAR(screen.x, drawn.x, 0.05f);
      EXPECT_NEAR(screen.y, drawn.y, 0.05f);
      // The ray through that pixel passes through the point.
      const Ray r = cam->ScreenPointToRay({screen.x, screen.y});
      const Vec3 toPoint = p - r.origin;
      const Vec3 off = toPoint - r.direction * glm::dot(toPoint, r.direction);
      EXPECT_LT(glm::length(off), 1e-3f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraLens, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ortho" : "perspective"; });

TEST(CameraLens, ZoomShrinksThePictureAboutTheShiftedCentre) {
  World world;
  Camera* cam = cameraOn(world, 400, 800, {0, 0, -10}, {0, 0, 0});
  const Vec3 corner{2, 3, 0};
  const Vec3 plain = cam->WorldToScreenPoint(corner);
  cam->lensZoom = 0.5f;
  cam->lensShift = {0, -0.5f};
  const Vec3 lensed = cam->WorldToScreenPoint(corner);
  // Half as far from the centre, which itself moved a quarter screen down.
  EXPECT_NEAR(lensed.x - 200, (plain.x - 200) / 2, 1e-3f);
  EXPECT_NEAR(lensed.y - 200, (plain.y - 400) / 2, 1e-3f);
  EXPECT_FLOAT_EQ(lensed.z, plain.z);
}

}  // namespace
