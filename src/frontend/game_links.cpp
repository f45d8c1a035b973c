/*
 * Builds one set of links per world by starting from the built-in values and overwriting them
 * field by field with what the JSON file supplies. GameLinksOf does the reading and caching, while
 * ParseGameLinks works only on the text it is given.
 */
#include "frontend/game_links.h"

#include <memory>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {

constexpr const char* kLinksFile = "/config/links.json";

struct Field {
  const char* name;
  std::string GameLinks::*member;
};
// Pairs each JSON key with the member it fills. A new link needs a row here and a built-in value
// as well.
constexpr Field kFields[] = {
    {"privacyPolicy", &GameLinks::privacyPolicy},
    {"termsOfUse", &GameLinks::termsOfUse},
    {"storePage", &GameLinks::storePage},
    {"developerPage", &GameLinks::developerPage},
};

// The links of one world, kept with it.
struct SharedLinks {
  GameLinks links;
};

}  // namespace

GameLinks BuiltInGameLinks() {
  // The values follow the declaration order of GameLinks; all are strings, so a swapped pair would
  // still compile.
  return {"https://zazurir.example.com/privacy-policy", "https://zazurir.example.com/terms-of-use",
          "https://store.example.com/apps/details?id=com.zazurir.parking",
          "https://store.example.com/apps/developer?id=Zazurir+Studio"};
}

GameLinks ParseGameLinks(const std::string* text, const std::string& path) {
  GameLinks links = BuiltInGameLinks();
  if (!text) {
    platform::Debug::LogError("links: " + path + " cannot be read; using the built-in links");
    return links;
  }
  std::string error;
  const auto json = platform::ParseJson(*text, &error);
  if (!json || !json->is_object()) {
    platform::Debug::LogError("links: " + path + " is not a JSON object (" +
                              (json ? "another value" : error) + "); using the built-in links");
    return links;
  }
  for (const Field& f : kFields) {
    const auto it = json->find(f.name);
    // The order of the tests matters: the iterator may be used only after the end check, and the
    // string read only after the type check. A number under "storePage" keeps that one built-in
    // link while the other fields are still read.
    if (it != json->end() && it->is_string() && platform::IsSafeLink(it->get<std::string>())) {
      links.*f.member = it->get<std::string>();
      continue;
    }
    platform::Debug::LogError("links: " + path + " field \"" + f.name +
                              (it == json->end() ? "\" is missing" : "\" is not a https link") +
                              "; using the built-in link");
  }
  return links;
}

const GameLinks& GameLinksOf(platform::World& world) {
  if (auto shared = world.shared<SharedLinks>()) return shared->links;
  const std::string path = platform::AssetsDirectory() + kLinksFile;
  const auto text = platform::ReadFile(path);
  auto shared =
      std::make_shared<SharedLinks>(SharedLinks{ParseGameLinks(text ? &*text : nullptr, path)});
  // Fallback links are cached too, so a later change to the file is not seen by this world. The
  // cached object also keeps the returned reference alive after the local pointer goes.
  world.setShared(shared);
  return shared->links;
}
