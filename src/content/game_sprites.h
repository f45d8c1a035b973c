#pragma once
// The game's pictures the engine draws itself: every picture name with
// "emoji" in it is a face, angry with "angry", sad with "sad" or "fail",
// happy otherwise.
#include <optional>
#include <string_view>

#include "platform/sprite_library.h"

namespace content {

// The face a picture name asks for; nothing for a name without "emoji".
std::optional<platform::SpriteDrawing> EmojiFaceForSprite(std::string_view sprite);

void RegisterGameSprites(platform::SpriteLibrary& library);

}  // namespace content
