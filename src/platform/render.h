#pragma once
// Rendering-facing components as data: the game fills them, the windowed
// front end draws them. Nothing here touches a graphics API.
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/mesh/mesh_handle.h"

namespace platform {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
};

class Camera : public Component {
 public:
  // Vertical field of view, degrees.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;
  Color backgroundColor{0.45f, 0.75f, 0.95f, 1};
  // Draws into this named picture instead of the screen when set.
  std::string targetTexture;
  // With a picture: draws it only on frames when an image of the interface
  // shows it, so that a picture nobody looks at costs nothing. Off: draws
  // every frame it is enabled (a snapshot taken for later). Either way a
  // picture whose view has not changed since it was drawn is kept as it is.
  bool onlyWhenShown = false;
  // Cameras draw in increasing depth.
  float depth = 0;
  // A zoom and shift of the finished picture, in normalised screen units
  // (-1..1 across the screen): a point at p is drawn at p * lensZoom +
  // lensShift. Makes room for an overlay along one edge without moving the
  // camera, so the view stays exactly the same picture, only smaller.
  float lensZoom = 1;
  Vec2 lensShift{0, 0};

  // Ray from the camera through a screen point (pixels, origin bottom-left).
  Ray ScreenPointToRay(Vec2 screen) const;
  // Screen pixels of a world point (z: distance in front of the camera).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix(float aspect) const;

  // The first enabled camera tagged "MainCamera" on an active object.
  static Camera* main(World& world);
};

class MeshRenderer : public Component {
 public:
  // A mesh of the world's mesh library (platform/mesh/mesh_library.h).
  MeshHandle mesh = Meshes::kBox;
  // Size in metres of the mesh before the object's scale.
  Vec3 size{1, 1, 1};
  Color color = Color::white();
  bool castShadows = true;
};

class ParticleSystem : public Component {
 public:
  // Seconds one play lasts unless looping.
  float duration = 1;
  bool loop = false;
  bool playOnAwake = false;
  Color color = Color::white();
  // The effect of the world's particle library the front end draws.
  std::string effect;

  void Awake() override {
    if (playOnAwake) Play();
  }
  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const;
  int playCount() const { return plays_; }

 private:
  bool playing_ = false;
  double startedAt_ = 0;
  int plays_ = 0;
};

class Light : public Component {
 public:
  enum class Type { Directional, Point } type = Type::Directional;
  Color color = Color::white();
  float intensity = 1;
  bool shadows = true;
};

}  // namespace platform
