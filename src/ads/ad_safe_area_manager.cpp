/*
 * On waking, the first manager registers itself with the world and is kept across scene loads,
 * while a later one asks for its own object's destruction. Both then rebuild the mode list and
 * apply the bottom mode to the world's layouts.
 */
#include "ads/ad_safe_area_manager.h"

#include "platform/log.h"
#include "platform/world.h"

AdSafeAreaManager* AdSafeAreaManager::Instance(const platform::World& world) {
  return world.registered<AdSafeAreaManager>();
}

void AdSafeAreaManager::Awake() {
  if (!Instance(world())) {
    world().registerInstance(this);
    world().DontDestroyOnLoad(&gameObject());
  } else if (Instance(world()) != this) {
    // A duplicate goes, but still applies the mode once, as the first did.
    world().Destroy(&gameObject());
  }
  using Mode = platform::SafeAreaLayout::Mode;
  // The order matters: kBottomAdSpaceIndex is 1 and must land on AdSpace_Bottom. Values set in
  // either field before waking are overwritten here.
  Sims = {Mode::None, Mode::AdSpace_Bottom, Mode::AdSpace_Top};
  SimIdx = kBottomAdSpaceIndex;
  ToggleSafeArea();
  if (platform::GameObject* marker = adSpaceUI.get()) marker->SetActive(true);
}

void AdSafeAreaManager::ToggleSafeArea() {
  // Both fields are public, so the index is checked on every call; with an empty list even index 0
  // is refused and the current mode stays.
  if (SimIdx < 0 || SimIdx >= static_cast<int>(Sims.size())) {
    platform::Debug::LogWarning("AdSafeAreaManager: no safe-area mode at index " +
                                std::to_string(SimIdx));
    return;
  }
  platform::SafeAreaLayout::SetSim(world(), Sims[SimIdx]);
}
