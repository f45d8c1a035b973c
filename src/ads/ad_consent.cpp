#include "ads/ad_consent.h"

#include <memory>

#include "ads/ad_objects.h"
#include "ads/admob_manager.h"
#include "ads/my_ads_manager.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/world.h"

AdConsentState& AdConsentOf(platform::World& world) {
  auto state = world.shared<AdConsentState>();
  if (!state) {
    state = std::make_shared<AdConsentState>();
    world.setShared(state);
  }
  return *state;
}

bool FirstLaunch(platform::World& world) {
  return AdConsentOf(world).askedAtStart;
}

void MarkConsentAsked(platform::World& world) {
  AdConsentOf(world).askedAtStart = true;
}

void AnswerAdConsent(platform::World& world, AdConsent answer) {
  if (answer == AdConsent::Unanswered) return;
  AdConsentOf(world).answer = answer;
  const bool personalised = answer == AdConsent::Personalised;
  platform::AdNetworks& networks = platform::AdNetworksOf(world);
  networks.primary.SetRequestConfiguration({.nonPersonalizedAds = !personalised});
  networks.secondary.SetPrivacyConsent(personalised);
  // The facade, the remote switches and the safe area, then the waterfall
  // manager: each starts its networks and requests from its own start-up.
  if (!MyAdsManager::instance(world)) CreateAdObjects(world);
  if (!AdmobManager::Instance(world)) CreateAdmobManager(world);
}
