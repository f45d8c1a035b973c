/*
 * Keeps effects by name and looks them up with a fallback, one library per world.
 */
#include "platform/particle_library.h"

#include <memory>

#include "platform/world.h"

namespace platform {

void ParticleLibrary::add(ParticleEffect effect) {
  // Copied, because the name serves as the key while the effect, its own name included, moves into
  // the map.
  std::string name = effect.name;
  effects_.try_emplace(std::move(name), std::move(effect));
}

bool ParticleLibrary::has(std::string_view name) const {
  return effects_.count(std::string(name)) > 0;
}

const ParticleEffect* ParticleLibrary::find(std::string_view name) const {
  if (auto it = effects_.find(std::string(name)); it != effects_.end()) return &it->second;
  if (auto it = effects_.find(fallback_); it != effects_.end()) return &it->second;
  return nullptr;
}

ParticleLibrary& ParticleLibrary::of(World& world) {
  std::shared_ptr<ParticleLibrary> library = world.shared<ParticleLibrary>();
  if (!library) {
    library = std::make_shared<ParticleLibrary>();
    // The world shares ownership, so the returned reference outlives the local pointer.
    world.setShared(library);
  }
  return *library;
}

}  // namespace platform
