// The game's engine-drawn pictures: names with "emoji" in them are faces of
// their mood, other names are not.
#include <gtest/gtest.h>

#include "content/game_sprites.h"

namespace {

using platform::SpriteDrawing;

TEST(EmojiPictures, NamesWithEmojiInThemAreDrawnAsFacesOfTheirMood) {
  platform::SpriteLibrary library;
  content::RegisterGameSprites(library);
  const struct {
    const char* name;
    std::optional<SpriteDrawing> drawing;
  } cases[] = {{"HappyEmoji0", SpriteDrawing::FaceHappy},
               {"emoji", SpriteDrawing::FaceHappy},
               {"AngryEmoji2", SpriteDrawing::FaceAngry},
               {"SadEmoji1", SpriteDrawing::FaceSad},
               {"failEmoji", SpriteDrawing::FaceSad},
               {"snapshot", std::nullopt},
               {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(library.find(c.name), c.drawing) << c.name;
}

}  // namespace
