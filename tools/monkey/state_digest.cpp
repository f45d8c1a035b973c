/*
 * Mixes the clock, the scene, the objects and, when there is a save, four progress numbers into
 * one hash. Nothing resets it between folds, so the digest depends on every earlier fold and on
 * the order of the objects.
 */
#include "monkey/state_digest.h"

#include "platform/game_object.h"
#include "platform/world.h"
#include "progress/save_data.h"

namespace monkey {

void StateDigest::bytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    hash_ ^= p[i];
    hash_ *= 1099511628211ull;
  }
}

void StateDigest::text(const std::string& s) {
  bytes(s.data(), s.size());
  // The length closes the text, so "ab" then "c" feeds different bytes from "a" then "bc".
  value(s.size());
}

void StateDigest::fold(platform::World& world) {
  value(world.time().unscaledTime);
  value(world.time().timeScale);
  text(world.scenes().activeSceneName());
  value(world.objects().size());
  for (const auto& o : world.objects()) {
    text(o->name);
    value(o->activeSelf());
    const platform::Transform& t = o->transform();
    value(t.localPosition);
    value(t.localRotation);
    value(t.localScale);
  }
  if (const SaveData* s = SaveData::Instance(world)) {
    value(s->ParkingLevel);
    value(s->Coins);
    value(s->Cash);
    value(s->Score);
  }
}

}  // namespace monkey
