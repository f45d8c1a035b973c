/*
 * Maps clip names to sound recipes, trying the registered names first and then a matcher supplied
 * by the game, with one library shared per world.
 */
#include "platform/sound_library.h"

#include <memory>

#include "platform/world.h"

namespace platform {

void SoundLibrary::add(SoundRecipe recipe) {
  // Copied first, because the recipe that holds the name is itself moved into the map.
  std::string name = recipe.name;
  recipes_.try_emplace(std::move(name), std::move(recipe));
}

void SoundLibrary::setMatcher(std::function<std::string(std::string_view)> matcher) {
  matcher_ = std::move(matcher);
}

const SoundRecipe* SoundLibrary::named(std::string_view name) const {
  auto it = recipes_.find(std::string(name));
  return it == recipes_.end() ? nullptr : &it->second;
}

const SoundRecipe* SoundLibrary::resolve(std::string_view clipName) const {
  if (const SoundRecipe* own = named(clipName)) return own;
  if (!matcher_) return nullptr;
  const std::string matched = matcher_(clipName);
  // The matcher's answer is looked up as a registered name only, so it cannot lead to a second
  // match.
  return matched.empty() ? nullptr : named(matched);
}

SoundLibrary& SoundLibrary::of(World& world) {
  std::shared_ptr<SoundLibrary> library = world.shared<SoundLibrary>();
  if (!library) {
    library = std::make_shared<SoundLibrary>();
    world.setShared(library);
  }
  return *library;
}

}  // namespace platform
