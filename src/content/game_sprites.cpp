/*
 * Picks a drawn face for a picture from words in its name, ignoring case, and installs that choice
 * as the sprite library's matcher.
 */
#include "content/game_sprites.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace content {
namespace {

// Words in a picture's name that draw an emoji face in its place.
constexpr const char* kEmojiWord = "emoji";
constexpr const char* kAngryWord = "angry";
constexpr const char* kSadWord = "sad";
constexpr const char* kFailWord = "fail";

}  // namespace

std::optional<platform::SpriteDrawing> EmojiFaceForSprite(std::string_view sprite) {
  std::string s(sprite);
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  // Tested first, so "sad_icon" gets no face although it holds a mood word.
  if (s.find(kEmojiWord) == std::string::npos) return std::nullopt;
  // Angry is tried before sad: "Emoji_Angry_Fail" draws the angry face.
  if (s.find(kAngryWord) != std::string::npos) return platform::SpriteDrawing::FaceAngry;
  if (s.find(kSadWord) != std::string::npos || s.find(kFailWord) != std::string::npos)
    return platform::SpriteDrawing::FaceSad;
  return platform::SpriteDrawing::FaceHappy;
}

void RegisterGameSprites(platform::SpriteLibrary& library) {
  library.setMatcher(EmojiFaceForSprite);
}

}  // namespace content
