/*
 * Builds the ad objects and copies the unit configuration into their public fields. Both builders
 * take that configuration from AdUnits, which loads it at most once per world, so they work from
 * the same values. The facade receives the live and secondary ids, while the waterfall manager
 * receives its own separate set.
 */
#include "ads/ad_objects.h"

#include "ads/ad_safe_area_manager.h"
#include "ads/ad_unit_config.h"
#include "ads/admob_manager.h"
#include "ads/ads_remote_config_manager.h"
#include "ads/my_ads_manager.h"
#include "platform/world.h"

namespace {

void fillFacade(MyAdsManager& facade, const AdUnitConfig& units) {
  facade.adType = units.adType;
  facade.adPriority = units.adPriority;
  // The live ids are copied whatever adType says; the test set of the configuration is not passed
  // on here.
  facade.appID = units.live.appId;
  facade.twoGbAdmobBannerId = units.live.bannerTwoGb;
  facade.twoGbadmobInterstitalId = units.live.interstitialTwoGb;
  facade.aboveTwoGbadmobBannerId = units.live.bannerAboveTwoGb;
  facade.aboveTwoGbadmobInterstitalId = units.live.interstitialAboveTwoGb;
  facade.admobRewardedId = units.live.rewarded;
  facade.admobOpenAppAdsId = units.live.appOpen;
  facade.altId = units.secondary.gameId;
  // The placements keep their construction values unless the deployment names others.
  if (!units.secondary.interstitialPlacement.empty())
    facade.altInterstitalId = units.secondary.interstitialPlacement;
  // An empty string means the key was absent or blank, so a file naming only the interstitial
  // placement leaves altRewardedId as constructed.
  if (!units.secondary.rewardedPlacement.empty())
    facade.altRewardedId = units.secondary.rewardedPlacement;
}

void fillWaterfall(AdmobManager& manager, const WaterfallUnits& units) {
  manager.InterstitialIdHigh = units.interstitialHigh;
  manager.InterstitialIdMedium = units.interstitialMedium;
  manager.InterstitialId = units.interstitial;
  manager.BannerIdHigh = units.bannerHigh;
  manager.BannerIdMedium = units.bannerMedium;
  manager.BannerId = units.banner;
  manager.BannerIdBig = units.bannerBig;
  manager.RewardedIdHigh = units.rewardedHigh;
  manager.RewardedIdMedium = units.rewardedMedium;
  manager.RewardedId = units.rewarded;
  manager.AppOpenID = units.appOpen;
}

}  // namespace

platform::GameObject* CreateAdObjects(platform::World& world) {
  // The scope is held until the function returns, so the facade's fields are filled while it is
  // still open. Keep the filling inside it when adding objects or fields.
  auto scope = world.construction();
  const AdUnitConfig& units = AdUnits(world);
  platform::GameObject* facadeObject = world.CreateObject(kAdsManagerObjectName);
  fillFacade(*facadeObject->AddComponent<MyAdsManager>(), units);
  world.CreateObject(kRemoteConfigObjectName)->AddComponent<AdsRemoteConfigManager>();
  world.CreateObject(kSafeAreaObjectName)->AddComponent<AdSafeAreaManager>();
  return facadeObject;
}

platform::GameObject* CreateAdmobManager(platform::World& world) {
  // Kept for the whole run: its app-open ad answers every return to the
  // foreground, whatever scene is up.
  auto scope = world.construction();
  platform::GameObject* object = world.CreateObject(kAdmobManagerObjectName);
  // An id missing from the file arrives as an empty string and overwrites the field, unlike the
  // secondary placements, which are skipped when empty.
  fillWaterfall(*object->AddComponent<AdmobManager>(), AdUnits(world).waterfall);
  world.DontDestroyOnLoad(object);
  return object;
}
