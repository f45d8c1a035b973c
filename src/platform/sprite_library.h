#pragma once
// The pictures an interface image may show by `Image::sprite` name that the
// engine draws itself (camera pictures aside): the game registers which of
// its picture names are which drawing. Data only; the windowed interface
// pass draws them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class World;

// The engine's own drawings: a round face in three moods.
enum class SpriteDrawing { FaceHappy = 0, FaceAngry = 1, FaceSad = 2 };

class SpriteLibrary {
 public:
  void add(std::string name, SpriteDrawing drawing);
  // Which drawing a sprite name asks for when none is registered by that
  // name (nothing: the image is a plain panel).
  void setMatcher(std::function<std::optional<SpriteDrawing>(std::string_view)> matcher);
  std::optional<SpriteDrawing> find(std::string_view name) const;

  // The library of `world`, made on first use.
  static SpriteLibrary& of(World& world);

 private:
  std::unordered_map<std::string, SpriteDrawing> drawings_;
  std::function<std::optional<SpriteDrawing>(std::string_view)> matcher_;
};

}  // namespace platform
