#pragma once
// The real puzzle scene with the analytics gateway and, when asked, the ad
// facade on simulated networks whose rewarded videos a test watches, skips
// or withholds.
#include <functional>
#include <string>
#include <vector>

#include "platform/ads_sim/ad_networks.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_fixture.h"

class MyAdsManager;

namespace puzzle_testing {

enum class Ads { None, VideosFill, NoVideos };

class RulesScene : public PuzzleScene {
 public:
  explicit RulesScene(Ads ads = Ads::None);

  GameplayHandler& gh() { return *controller(); }
  LevelFunctionality& lf() { return *level(); }
  MyAdsManager* facade() const;
  // Loads and builds level `level` (ParkingLevel) with `asset`, then two
  // frames; `before` runs once the progress record exists, before the
  // controller starts.
  void start(int level, const LevelData& asset, const std::function<void()>& before = {});
  void startChallenge(int challenge, const LevelData& asset,
                      const std::function<void()>& before = {});
  // The shipped assets, challenge `challenge`; nothing runs yet.
  void loadShippedChallenge(int challenge);
  // Drives `vehicle` out with a swipe of `delta` and waits until it is gone.
  bool driveOut(size_t vehicle, platform::Vec2 delta);
  // The video asked for is on screen: watch it to the end (or skip it) and
  // let the grant come through.
  bool watchVideo(bool skip = false);
  // An offer asked for no video.
  bool videoOnScreen() const;
  // Names of the analytics events logged so far.
  std::vector<std::string> events() const;
  bool sent(const std::string& event, const std::string& value) const;
  // Steps two frames; whether a scene load happened meanwhile.
  bool reloaded();
  // Presses a button as the player would.
  static void click(const platform::Ref<platform::GameObject>& button);
  static void click(platform::GameObject* button);
  // The child button named `name` below `parent`.
  static platform::GameObject* buttonIn(const platform::Ref<platform::GameObject>& parent,
                                        const std::string& name);

  platform::AdNetworks* networks = nullptr;
};

}  // namespace puzzle_testing
