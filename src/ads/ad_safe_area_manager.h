#pragma once
// Puts every safe-area layout of the run into its bottom ad-space mode once
// per process, so that panels fitted to the safe area leave the bottom strip
// free for the bottom banner.
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui.h"

class AdSafeAreaManager : public platform::Component {
 public:
  // The index of `AdSpace_Bottom` among the modes.
  static constexpr int kBottomAdSpaceIndex = 1;

  // The one manager of the process, or null.
  static AdSafeAreaManager* Instance(const platform::World& world);

  // Shown to mark the ad space, when set.
  platform::Ref<platform::GameObject> adSpaceUI;
  // The layout's modes in declared order.
  std::vector<platform::SafeAreaLayout::Mode> Sims;
  int SimIdx = kBottomAdSpaceIndex;

  void Awake() override;
  // Sets the layouts' shared mode to Sims[SimIdx].
  void ToggleSafeArea();
};
