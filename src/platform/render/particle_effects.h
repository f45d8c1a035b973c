#pragma once
// What the particle systems of a world show this frame, as plain quads: the
// hit sparks and puffs, the explosion, the emoji faces and the trail. The
// bursts are computed from the time since a system's last Play (game time),
// so they freeze with the game; only the trail keeps a short history of the
// places its emitter passed.
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/render.h"

namespace platform {

class World;

enum class ParticleShape { Soft = 0, Spark = 1, FaceHappy = 2, FaceAngry = 3 };

struct ParticleQuad {
  Vec3 center{0, 0, 0};
  // Half width and half height, metres; billboards face the camera.
  Vec2 halfSize{0.1f, 0.1f};
  Color color = Color::white();
  ParticleShape shape = ParticleShape::Soft;
  // Additive glow (sparks, fire) rather than plain blending (smoke, faces).
  bool additive = false;
};

// The face an emoji effect shows: by name, else angry when its colour is red.
ParticleShape EmojiShapeFor(const ParticleSystem& system);

class ParticleEffects {
 public:
  // Seconds a trail mark stays.
  static constexpr double kTrailLife = 1.2;
  // Seconds between trail marks.
  static constexpr double kTrailStep = 0.035;

  // Brings every system's state up to this frame and lists its quads.
  void update(World& world, std::vector<ParticleQuad>& out);
  size_t trackedSystems() const { return states_.size(); }

 private:
  struct TrailMark {
    Vec3 position;
    double at;
  };
  struct State {
    Ref<ParticleSystem> system;
    int plays = 0;
    double startedAt = 0;
    uint32_t seed = 0;
    std::deque<TrailMark> trail;
  };

  void emit(const ParticleSystem& ps, State& state, double now, std::vector<ParticleQuad>& out);
  std::unordered_map<const ParticleSystem*, State> states_;
};

}  // namespace platform
