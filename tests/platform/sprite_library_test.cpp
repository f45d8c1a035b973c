// The sprite library: a name registered for a drawing finds it before the
// matcher is asked; without either a name is a plain panel.
#include "platform/sprite_library.h"

#include <gtest/gtest.h>

#include "platform/world.h"

namespace {

using platform::SpriteDrawing;

TEST(SpriteLibrary, ARegisteredNameComesBeforeTheMatcherAndOtherNamesDrawNothing) {
  platform::World world;
  platform::SpriteLibrary& library = platform::SpriteLibrary::of(world);
  EXPECT_EQ(&library, &platform::SpriteLibrary::of(world));
  EXPECT_EQ(library.find("smile"), std::nullopt);
  library.add("frown", SpriteDrawing::FaceSad);
  library.setMatcher([](std::string_view name) -> std::optional<SpriteDrawing> {
    if (name.find("face") != std::string_view::npos) return SpriteDrawing::FaceHappy;
    return std::nullopt;
  });
  library.add("grumpy face", SpriteDrawing::FaceAngry);
  EXPECT_EQ(library.find("frown"), SpriteDrawing::FaceSad);
  EXPECT_EQ(library.find("a face"), SpriteDrawing::FaceHappy);
  EXPECT_EQ(library.find("grumpy face"), SpriteDrawing::FaceAngry);
  EXPECT_EQ(library.find("logo"), std::nullopt);
  EXPECT_EQ(library.find(""), std::nullopt);
}

}  // namespace
