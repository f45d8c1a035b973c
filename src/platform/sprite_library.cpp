/*
 * Maps picture names to the engine's drawings, with registered names taking precedence over an
 * optional matcher, and keeps one library per world.
 */
#include "platform/sprite_library.h"

#include <memory>

#include "platform/world.h"

namespace platform {

void SpriteLibrary::add(std::string name, SpriteDrawing drawing) {
  // A repeated name replaces its earlier drawing.
  drawings_[std::move(name)] = drawing;
}

void SpriteLibrary::setMatcher(
    std::function<std::optional<SpriteDrawing>(std::string_view)> matcher) {
  matcher_ = std::move(matcher);
}

std::optional<SpriteDrawing> SpriteLibrary::find(std::string_view name) const {
  // An empty name means no drawing and never reaches the matcher.
  if (name.empty()) return std::nullopt;
  if (auto it = drawings_.find(std::string(name)); it != drawings_.end()) return it->second;
  return matcher_ ? matcher_(name) : std::nullopt;
}

SpriteLibrary& SpriteLibrary::of(World& world) {
  std::shared_ptr<SpriteLibrary> library = world.shared<SpriteLibrary>();
  if (!library) {
    library = std::make_shared<SpriteLibrary>();
    world.setShared(library);
  }
  return *library;
}

}  // namespace platform
