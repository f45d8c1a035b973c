#pragma once
// What the particle systems of a world show this frame, as plain quads: each
// system's effect from the world's particle library. Bursts are computed from
// the time since a system's last Play (game time), so they freeze with the
// game; only trails keep a short history of the places their emitter passed.
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/particle_library.h"
#include "platform/render.h"

namespace platform {

class World;

class ParticleEffects {
 public:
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

  void emit(const ParticleEffect& effect, const ParticleSystem& ps, State& state, double now,
            std::vector<ParticleQuad>& out);
  void trail(const ParticleEffect& effect, const ParticleSystem& ps, State& state, double now,
             std::vector<ParticleQuad>& out);
  std::unordered_map<const ParticleSystem*, State> states_;
  // Effect names without an effect, logged once each.
  std::set<std::string> unknown_;
};

}  // namespace platform
