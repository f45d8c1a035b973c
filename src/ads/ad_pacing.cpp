/*
 * Runs a chance through `refusal`, which gives the first rule that says no as a short text for the
 * log, and then, for chances in play, through a counter kept in the world. The rules read the
 * remote switches, the save data, the consent state and the ad networks' record of shows. The
 * counter moves only once the rules have passed, so a chance refused by a rule does not bring the
 * next ad closer.
 */
#include "ads/ad_pacing.h"

#include <memory>

#include "ads/ad_consent.h"
#include "ads/ad_free_screen.h"
#include "ads/ads_remote_config_manager.h"
#include "ads/my_ads_manager.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/log.h"
#include "platform/world.h"
#include "progress/save_data.h"

namespace {

// The chances in play that came through the rules since the last ad, for AdJump.
struct AdChanceCount {
  int sinceLastAd = 0;
};

AdChanceCount& chanceCount(platform::World& world) {
  auto count = world.shared<AdChanceCount>();
  if (!count) {
    count = std::make_shared<AdChanceCount>();
    world.setShared(count);
  }
  return *count;
}

bool duringPlay(AdChance chance) {
  return chance == AdChance::LevelEnd || chance == AdChance::Pause ||
         chance == AdChance::LotParkings;
}

bool onAdFreeScreen(platform::World& world) {
  for (const AdFreeScreen* screen : world.FindObjectsOfType<AdFreeScreen>())
    if (screen->enabled()) return true;
  return false;
}

// Without save data the game counts as not learnt, so no ad shows. ParkingLevel is compared with a
// strict greater-than: at 3 the answer is still no, at 4 it is yes. Either of the other two flags
// is enough alone.
bool learntTheGame(platform::World& world) {
  const SaveData* save = SaveData::Instance(world);
  if (!save) return false;
  return save->ParkingLevel > ad_pacing::kLevelsBeforeFirstAd || save->ZazurirEvuModeCompleted ||
         save->isLotManagementUnlocked;
}

bool adUp(platform::World& world) {
  return platform::AdNetworksOf(world).simulation->currentOverlay() != nullptr;
}

// Seconds of real time since the last full-screen ad went; a large number
// when there was none.
double sinceLastAd(platform::World& world) {
  const auto& shows = platform::AdNetworksOf(world).simulation->shows();
  if (shows.empty()) return 1e9;
  const double ended = shows.back().endedAt;
  // A negative end time is taken as a show that has not ended, so no time has passed since it.
  return ended < 0 ? 0 : world.time().unscaledTime - ended;
}

// The reason the rules turn this chance down, or null.
const char* refusal(platform::World& world, AdChance chance, int level) {
  // Interstitials come through the facade, which exists once the player answered.
  if (chance != AdChance::AppOpen && !MyAdsManager::instance(world)) return "no ad layer";
  const AdsRemoteConfigManager* remote = AdsRemoteConfigManager::Instance(world);
  if (remote && remote->IsHideAd()) return "all ads hidden";
  if (remote && duringPlay(chance) && !remote->CanShowInterstitialAd(PlaceholderName::Gameplay))
    return "gameplay ads off";
  if (onAdFreeScreen(world)) return "a screen kept free of ads";
  const bool firstLaunch = FirstLaunch(world);
  if (firstLaunch && (chance == AdChance::AppOpen || chance == AdChance::Splash))
    return "a first launch";
  if (firstLaunch && world.time().unscaledTime < ad_pacing::kFirstLaunchQuietSeconds)
    return "the first minutes of a first launch";
  if (!learntTheGame(world)) return "level 3 not won yet";
  // With the default `level` of 0 a pause is turned down too, so a caller has to pass the level
  // played.
  if (chance == AdChance::Pause && level <= ad_pacing::kLastLevelWithoutPauseAds)
    return "a pause in the first levels";
  // Without the switches' manager, the interval it last stored.
  const int interval = remote
                           ? remote->IntervalValue()
                           : world.prefs().GetInt(AdsRemoteConfigManager::kAdIntervalKey,
                                                  AdsRemoteConfigManager::kAdIntervalStoredDefault);
  if (adUp(world)) return "another ad is up";
  if (sinceLastAd(world) < interval) return "too soon after the last ad";
  return nullptr;
}

const char* chanceName(AdChance chance) {
  switch (chance) {
    case AdChance::Splash:
      return "splash";
    case AdChance::AppOpen:
      return "app open";
    case AdChance::LevelEnd:
      return "level end";
    case AdChance::Pause:
      return "pause";
    case AdChance::LotParkings:
      break;
  }
  return "lot parkings";
}

}  // namespace

bool TakeFullScreenAdChance(platform::World& world, AdChance chance, int level) {
  if (const char* why = refusal(world, chance, level)) {
    platform::Debug::Log(std::string("full-screen ad at the ") + chanceName(chance) + ": none (" +
                         why + ")");
    return false;
  }
  if (!duringPlay(chance)) return true;
  const AdsRemoteConfigManager* remote = AdsRemoteConfigManager::Instance(world);
  AdChanceCount& count = chanceCount(world);
  // With a JumpValue of 3, the first two chances raise the count to 1 and 2 and are refused; the
  // third reaches 3, sets it back to 0 and gets a yes. Without the manager the value is 1, and
  // each chance passes.
  if (++count.sinceLastAd < (remote ? remote->JumpValue() : 1)) {
    platform::Debug::Log(std::string("full-screen ad at the ") + chanceName(chance) +
                         ": none (ad jump)");
    return false;
  }
  count.sinceLastAd = 0;
  return true;
}
