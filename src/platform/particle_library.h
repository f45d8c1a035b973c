#pragma once
// The particle effects a world's systems may show, registered by the game by
// name (`ParticleSystem::effect`) and drawn by the windowed renderer as plain
// quads. An effect is a burst, computed from the time since its system's
// last Play (game time, so it freezes with the game), or a trail, marks the
// renderer drops where its emitter passes. Data only: headless runs never
// run an effect.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math.h"

namespace platform {

class ParticleSystem;
class World;

// The sprites the particle shader draws: a soft puff, a spark with a glow,
// and two round faces.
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

// One play of one system, as a burst sees it.
struct BurstFrame {
  const ParticleSystem& system;
  // The system's position in the world, metres.
  Vec3 origin;
  // Game seconds since the Play, wrapped by the duration while it loops.
  float age;
  // The system's duration, at least 0.05 s.
  float duration;
  // Differs per object and per play, the same in every run.
  uint32_t seed;
};

struct ParticleEffect {
  std::string name;
  // A burst: the quads `frame.age` seconds into a play.
  std::function<void(const BurstFrame& frame, std::vector<ParticleQuad>& out)> burst;
  // A trail instead, when `trailLife` > 0: while the system plays, a mark
  // every `trailStep` seconds where it is, each kept `trailLife` seconds and
  // drawn by `mark` (`age`: the share 0..1 of its life gone).
  double trailStep = 0;
  double trailLife = 0;
  std::function<void(const ParticleSystem& system, Vec3 at, float age,
                     std::vector<ParticleQuad>& out)>
      mark;

  bool isTrail() const { return trailLife > 0; }
};

class ParticleLibrary {
 public:
  // Registers an effect; a name registered before keeps its first effect.
  void add(ParticleEffect effect);
  // What a name without an effect of its own draws (none by default).
  void setFallback(std::string name) { fallback_ = std::move(name); }
  // The effect of `name`, else the fallback, else null.
  const ParticleEffect* find(std::string_view name) const;
  bool has(std::string_view name) const;
  size_t size() const { return effects_.size(); }

  // The library of `world`, made on first use.
  static ParticleLibrary& of(World& world);

 private:
  std::unordered_map<std::string, ParticleEffect> effects_;
  std::string fallback_;
};

}  // namespace platform
