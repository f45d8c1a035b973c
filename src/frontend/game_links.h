#pragma once
// The links the front end opens (privacy policy, terms, the store page of
// the game, the developer page), read once per world from
// "config/links.json" in the assets folder. A missing file, a field that is
// absent or not a well-formed https link: one log line naming the file and
// the field, and the built-in link is used for it.
#include <string>

namespace platform {
class World;
}

struct GameLinks {
  std::string privacyPolicy;
  std::string termsOfUse;
  std::string storePage;
  std::string developerPage;
};

// The shipped links, used where the file gives no usable one.
GameLinks BuiltInGameLinks();
// Reads `text` (the file's content, or nothing when it cannot be read) as
// the links file at `path`, logging what it cannot use.
GameLinks ParseGameLinks(const std::string* text, const std::string& path);
// The links of `world`, read on first use.
const GameLinks& GameLinksOf(platform::World& world);
