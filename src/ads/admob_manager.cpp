/*
 * Requests, shows and replaces ads of three price floors, beginning with the high one and stepping
 * down a floor when a load fails. Start-up initialises the primary network, whose callback raises
 * `IsInitiaized` and starts the first requests; the request methods return early until then.
 * Interstitials, rewarded videos and the app-open ad are held by the component, while banners and
 * the flags sit in a SharedState of the world that can outlast it. The flag `isShowingAd` links
 * the full-screen formats: it goes up when one is shown and keeps an app-open ad from following
 * too closely.
 */
#include "ads/admob_manager.h"

#include "ads/ad_call_guards.h"
#include "ads/ad_pacing.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {

using Floor = AdmobManager::Floor;

// The name links Invoke in ResetAppopen to the method listed in `operations`; both places use this
// constant, so the delayed call finds its target.
constexpr const char* kResetshowAppOpen = "ResetshowAppOpen";
constexpr const char* kReasonSlot = "{0}";
// Highest floor first: showFirstLoaded and ShowAllBanner walk this order and stop at the first
// match, so reordering it changes which ad wins.
constexpr Floor kFloors[] = {Floor::High, Floor::Medium, Floor::Default};

// The unit a failure falls through to; none below Default.
std::optional<Floor> lowerFloor(Floor floor) {
  switch (floor) {
    case Floor::High:
      return Floor::Medium;
    case Floor::Medium:
      return Floor::Default;
    case Floor::Default:
      break;
  }
  return std::nullopt;
}

const char* floorName(Floor floor) {
  switch (floor) {
    case Floor::High:
      return "high";
    case Floor::Medium:
      return "medium";
    case Floor::Default:
      break;
  }
  return "default";
}

// Puts the reason in place of the first {0}: "failed: {0}" with "no fill" gives "failed: no fill".
// A pattern without the slot comes back unchanged and the reason is dropped.
std::string withReason(const std::string& pattern, const std::string& reason) {
  std::string line = pattern;
  if (auto at = line.find(kReasonSlot); at != std::string::npos)
    line.replace(at, std::string(kReasonSlot).size(), reason);
  return line;
}

void logUnit(const char* format, Floor floor, const std::string& what) {
  platform::Debug::Log(std::string(format) + " " + floorName(floor) + ": " + what);
}

}  // namespace

// ---------------------------------------------------------------- shared state

AdmobManager* AdmobManager::Instance(const platform::World& world) {
  return world.registered<AdmobManager>();
}

// Creates the state on first use, so callers get a valid reference without checking; later calls
// return the same object, whichever manager asks.
AdmobManager::SharedState& AdmobManager::Shared(platform::World& world) {
  auto state = world.shared<SharedState>();
  if (!state) {
    state = std::make_shared<SharedState>();
    world.setShared(state);
  }
  return *state;
}

// An owning pointer for callbacks that may run after the component has gone. The call to Shared
// comes first because it creates the state; otherwise the lookup could return null.
std::shared_ptr<AdmobManager::SharedState> AdmobManager::sharedState() const {
  Shared(world());
  return world().shared<SharedState>();
}

platform::AdNetworks& AdmobManager::networks() const {
  return platform::AdNetworksOf(world());
}

// ---------------------------------------------------------------- life cycle

void AdmobManager::Awake() {
  world().registerInstance(this);
}

void AdmobManager::Start() {
  // An earlier component started the network: only the interstitial is new.
  if (Shared(world()).IsInitiaized) {
    RequestInterstitialHigh();
    return;
  }
  CatchAdErrors("AdmobManager initialisation", [&] {
    // The callback owns the state but refers to the component only by Ref, so the flag is set even
    // when the component has gone by then. It is set before OnInitializationComplete because each
    // request made there checks it and would return at once.
    networks().primary.Initialize([state = sharedState(), self = platform::Ref<AdmobManager>(this)](
                                      const platform::InitializationStatus&) {
      state->IsInitiaized = true;
      if (self) self->OnInitializationComplete();
    });
  });
}

void AdmobManager::OnInitializationComplete() {
  LoadAd();
  RequestBannerHigh();
  RequestInterstitialHigh();
  RequestRewardedVideoHigh();
  RequestBannerBig();
}

void AdmobManager::OnApplicationPause(bool paused) {
  // Back in the foreground (not on the way out).
  if (!paused) ShowAdIfAvailable();
}

const platform::NamedOperations* AdmobManager::operations() const {
  static const auto table = platform::NamedOperations::of<AdmobManager>({
      {kResetshowAppOpen, &AdmobManager::ResetshowAppOpen},
  });
  return &table;
}

// ---------------------------------------------------------------- the units by floor

std::shared_ptr<platform::FullScreenAd>& AdmobManager::interstitialAt(Floor floor) {
  switch (floor) {
    case Floor::High:
      return interstitialHigh;
    case Floor::Medium:
      return interstitialMedium;
    case Floor::Default:
      break;
  }
  return interstitial;
}

std::shared_ptr<platform::FullScreenAd>& AdmobManager::rewardedAt(Floor floor) {
  switch (floor) {
    case Floor::High:
      return rewardedAdHigh;
    case Floor::Medium:
      return rewardedAdMedium;
    case Floor::Default:
      break;
  }
  return rewardedAd;
}

// Unlike the other two lookups this one reaches into the shared state, so a banner stays reachable
// from a later manager.
std::shared_ptr<platform::BannerView>& AdmobManager::bannerAt(Floor floor) {
  SharedState& shared = Shared(world());
  switch (floor) {
    case Floor::High:
      return shared.bannerViewHigh;
    case Floor::Medium:
      return shared.bannerViewMedium;
    case Floor::Default:
      break;
  }
  return shared.bannerView;
}

// `unitAt` is the lookup to use, interstitialAt or rewardedAt. With high empty and both medium and
// default loaded, medium shows, and default stays for a later call.
bool AdmobManager::showFirstLoaded(UnitAt unitAt) {
  for (Floor floor : kFloors) {
    auto& unit = (this->*unitAt)(floor);
    if (unit && unit->IsLoaded()) {
      // Raised before Show, so that a return to the foreground while the ad comes up already finds
      // it set and brings no app-open ad.
      Shared(world()).isShowingAd = true;
      unit->Show();
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- interstitials

void AdmobManager::RequestInterstitialHigh() {
  requestInterstitialAt(Floor::High);
}
void AdmobManager::RequestInterstitialMedium() {
  requestInterstitialAt(Floor::Medium);
}
void AdmobManager::RequestInterstitial() {
  requestInterstitialAt(Floor::Default);
}

// A floor that already holds a loaded ad is left alone, which makes repeated requests harmless and
// also ends a fall-through: if high fails while medium is still loaded, nothing new is requested.
void AdmobManager::requestInterstitialAt(Floor floor) {
  if (!Shared(world()).IsInitiaized) return;
  auto& unit = interstitialAt(floor);
  if (unit && unit->IsLoaded()) return;
  const std::string& id = floor == Floor::High     ? InterstitialIdHigh
                          : floor == Floor::Medium ? InterstitialIdMedium
                                                   : InterstitialId;
  std::optional<platform::AdRequest>& built = floor == Floor::High     ? requestIntHigh
                                              : floor == Floor::Medium ? requestIntMedium
                                                                       : requestInt;
  CatchAdErrors("RequestInterstitial", [&] {
    // Handlers are attached once, when the object is created; reloading the same object keeps them
    // and reuses the request stored in `built`.
    if (!unit) {
      unit = networks().primary.CreateInterstitial(id);
      attachInterstitialHandlers(*unit, floor);
    }
    if (!built) built = platform::AdRequest{};
    // An existing object that has not loaded is loaded again.
    unit->LoadAd(*built);
  });
}

void AdmobManager::attachInterstitialHandlers(platform::FullScreenAd& unit, Floor floor) {
  unit.OnAdLoaded = [floor] { logUnit("interstitial", floor, "loaded"); };
  unit.OnAdFailedToLoad = Guarded(this, [floor](AdmobManager& m, const platform::AdError& e) {
    logUnit("interstitial", floor, "failed to load: " + e.message);
    // High failing requests medium, medium failing requests default, and default failing ends the
    // chain because lowerFloor has nothing below it.
    if (auto lower = lowerFloor(floor)) m.requestInterstitialAt(*lower);
  });
  unit.OnAdOpened = [floor] { logUnit("interstitial", floor, "opened"); };
  unit.OnAdClosed = Guarded(this, [floor](AdmobManager& m) {
    logUnit("interstitial", floor, "closed");
    m.RequestInterstitialHigh();
    m.ResetAppopen();
  });
  // No ad came up, so none is showing: the app-open guard must not stay on.
  unit.OnAdFailedToShow = Guarded(this, [floor](AdmobManager& m, const platform::AdError& e) {
    logUnit("interstitial", floor, "failed to show: " + e.message);
    m.ResetAppopen();
  });
}

// If no floor is loaded this call shows nothing and starts a new round from the high floor, for a
// later call to show.
void AdmobManager::ShowInterstitial() {
  if (!Shared(world()).IsInitiaized) return;
  if (!showFirstLoaded(&AdmobManager::interstitialAt)) RequestInterstitialHigh();
}

void AdmobManager::ShowInterstitialHigh() {
  if (interstitialHigh && interstitialHigh->IsLoaded()) {
    Shared(world()).isShowingAd = true;
    interstitialHigh->Show();
  }
}

void AdmobManager::ShowInterstitialMedium() {
  if (interstitialMedium && interstitialMedium->IsLoaded()) {
    Shared(world()).isShowingAd = true;
    interstitialMedium->Show();
  }
}

// ---------------------------------------------------------------- rewarded videos

void AdmobManager::RequestRewardedVideoHigh() {
  requestRewardedAt(Floor::High);
}
void AdmobManager::RequestRewardedVideoMedium() {
  requestRewardedAt(Floor::Medium);
}
void AdmobManager::RequestRewardedVideo() {
  requestRewardedAt(Floor::Default);
}

// Unlike an interstitial, a rewarded video gets a new object for each request, so its handlers are
// attached each time.
void AdmobManager::requestRewardedAt(Floor floor) {
  if (!Shared(world()).IsInitiaized) return;
  auto& unit = rewardedAt(floor);
  if (unit && unit->IsLoaded()) return;
  const std::string& id = floor == Floor::High     ? RewardedIdHigh
                          : floor == Floor::Medium ? RewardedIdMedium
                                                   : RewardedId;
  platform::AdRequest& built = floor == Floor::High     ? requestHigh
                               : floor == Floor::Medium ? requestMedium
                                                        : request;
  CatchAdErrors("RequestRewardedVideo", [&] {
    auto fresh = networks().primary.CreateRewarded(id);
    attachRewardedHandlers(*fresh, floor);
    // The old object is destroyed before its slot is overwritten, except while it is on screen,
    // where destroying it would take away the video the player is watching.
    if (unit && !unit->isShowing()) unit->Destroy();
    unit = fresh;
    built = platform::AdRequest{};
    unit->LoadAd(built);
  });
}

void AdmobManager::attachRewardedHandlers(platform::FullScreenAd& unit, Floor floor) {
  unit.OnAdLoaded = [floor] { logUnit("rewarded video", floor, "loaded"); };
  unit.OnAdFailedToLoad = Guarded(this, [floor](AdmobManager& m, const platform::AdError& e) {
    logUnit("rewarded video", floor, "failed to load: " + e.message);
    if (auto lower = lowerFloor(floor)) m.requestRewardedAt(*lower);
  });
  unit.OnAdOpened = [floor] { logUnit("rewarded video", floor, "opening"); };
  // No ad came up, so none is showing: the app-open guard must not stay on.
  unit.OnAdFailedToShow = Guarded(this, [floor](AdmobManager& m, const platform::AdError& e) {
    logUnit("rewarded video", floor, "failed to show: " + e.message);
    m.ResetAppopen();
  });
  // The reward comes through its own event, not through closing, so a video closed without that
  // event does not call RewardonComplete.
  unit.OnUserEarnedReward =
      Guarded(this, [](AdmobManager& m, const platform::Reward&) { m.RewardonComplete(); });
  unit.OnAdClosed = Guarded(this, [floor](AdmobManager& m) {
    logUnit("rewarded video", floor, "closed");
    m.RequestRewardedVideoHigh();
    m.ResetAppopen();
  });
}

// With nothing loaded, the request goes straight to the default floor, the last in the chain, so a
// failure there leads to no further request.
void AdmobManager::ShowRewardedVideo() {
  if (!Shared(world()).IsInitiaized) return;
  if (!showFirstLoaded(&AdmobManager::rewardedAt)) RequestRewardedVideo();
}

// An empty slot is left as it is; an ad that is there but not loaded is requested again at its own
// floor, from where a failure still steps down.
void AdmobManager::showSingleRewarded(Floor floor) {
  auto& unit = rewardedAt(floor);
  if (!unit) return;
  if (unit->IsLoaded()) {
    Shared(world()).isShowingAd = true;
    unit->Show();
  } else {
    requestRewardedAt(floor);
  }
}

void AdmobManager::ShowRewardedVideoHigh() {
  showSingleRewarded(Floor::High);
}
void AdmobManager::ShowRewardedVideoMedium() {
  showSingleRewarded(Floor::Medium);
}

bool AdmobManager::IsVideoLoaded() const {
  for (const auto* unit : {&rewardedAdHigh, &rewardedAdMedium, &rewardedAd})
    if (*unit && (*unit)->IsLoaded()) return true;
  return false;
}

// ---------------------------------------------------------------- banners

void AdmobManager::RequestBannerHigh() {
  requestBannerAt(Floor::High);
}
void AdmobManager::RequestBannerMedium() {
  requestBannerAt(Floor::Medium);
}
void AdmobManager::RequestBanner() {
  requestBannerAt(Floor::Default);
}

// Builds a new banner on each call, with no check for a loaded one. The handlers are set before
// LoadAd so that no answer can come before them.
void AdmobManager::requestBannerAt(Floor floor) {
  if (!Shared(world()).IsInitiaized) return;
  const std::string& id = floor == Floor::High     ? BannerIdHigh
                          : floor == Floor::Medium ? BannerIdMedium
                                                   : BannerId;
  platform::AdRequest& built = floor == Floor::High     ? request_Banner_High
                               : floor == Floor::Medium ? request_Banner_Medium
                                                        : request_Banner_Default;
  CatchAdErrors("RequestBanner", [&] {
    platform::PrimaryAdNetwork& primary = networks().primary;
    // As wide as the screen; the network picks the anchored adaptive height.
    const platform::AdSize size{primary.screenWidthDp(), 0, true};
    auto banner = primary.CreateBanner(id, size, platform::AdPosition::Top);
    banner->OnBannerAdLoaded = [floor] { logUnit("banner", floor, "loaded"); };
    banner->OnBannerAdLoadFailed =
        Guarded(this, [floor](AdmobManager& m, const platform::AdError& e) {
          logUnit("banner", floor, "failed to load: " + e.message);
          if (auto lower = lowerFloor(floor)) m.requestBannerAt(*lower);
        });
    banner->OnAdOpened = [floor] { logUnit("banner", floor, "opened"); };
    banner->OnAdClosed = [floor] { logUnit("banner", floor, "closed"); };
    // A replaced banner is released first, so that it cannot stay on screen unowned.
    auto& slot = bannerAt(floor);
    if (slot) slot->Destroy();
    slot = banner;
    built = platform::AdRequest{};
    banner->LoadAd(built);
  });
}

void AdmobManager::RequestBannerBig() {
  if (!Shared(world()).IsInitiaized) return;
  CatchAdErrors("RequestBannerBig", [&] {
    auto banner = networks().primary.CreateBanner(BannerIdBig, platform::AdSize::MediumRectangle(),
                                                  platform::AdPosition::BottomLeft);
    // Kept out of sight until ShowBannerBig. The state holds the banner, so
    // the banner's handler holds the state only weakly.
    banner->OnBannerAdLoaded = [weakState = std::weak_ptr<SharedState>(sharedState())] {
      // The lock gives null once the state has gone, and the view is checked again because
      // DestoryBannerBig may have cleared it while the load ran.
      auto state = weakState.lock();
      if (state && state->IsInitiaized && state->bannerViewBig) state->bannerViewBig->Hide();
    };
    banner->OnBannerAdLoadFailed = [](const platform::AdError& e) {
      platform::Debug::Log("medium rectangle failed to load: " + e.message);
    };
    SharedState& shared = Shared(world());
    if (shared.bannerViewBig) shared.bannerViewBig->Destroy();
    shared.bannerViewBig = banner;
    request_Banner_Big = platform::AdRequest{};
    banner->LoadAd(request_Banner_Big);
  });
}

void AdmobManager::ShowBanner() {
  if (auto& banner = Shared(world()).bannerView) banner->Show();
}
void AdmobManager::ShowBannerHigh() {
  if (auto& banner = Shared(world()).bannerViewHigh) banner->Show();
}
void AdmobManager::ShowBannerMedium() {
  if (auto& banner = Shared(world()).bannerViewMedium) banner->Show();
}

// Hiding first leaves at most one of the three on screen: the highest floor whose slot holds a
// banner.
void AdmobManager::ShowAllBanner() {
  HideBanner();
  for (Floor floor : kFloors) {
    if (auto& banner = bannerAt(floor)) {
      banner->Show();
      return;
    }
  }
}

void AdmobManager::HideBanner() {
  for (Floor floor : {Floor::Default, Floor::High, Floor::Medium})
    if (auto& banner = bannerAt(floor)) banner->Hide();
}
void AdmobManager::HideBannerHigh() {
  if (auto& banner = Shared(world()).bannerViewHigh) banner->Hide();
}
void AdmobManager::HideBannerMedium() {
  if (auto& banner = Shared(world()).bannerViewMedium) banner->Hide();
}

// `banner` refers to the shared slot, so writing null clears it for every manager; the show and
// hide methods then skip it rather than touch a destroyed view.
void AdmobManager::DestoryBanner() {
  for (Floor floor : {Floor::Default, Floor::High, Floor::Medium}) {
    auto& banner = bannerAt(floor);
    if (!banner) continue;
    banner->Destroy();
    banner = nullptr;
  }
}
void AdmobManager::DestoryBannerHigh() {
  auto& banner = Shared(world()).bannerViewHigh;
  if (!banner) return;
  banner->Destroy();
  banner = nullptr;
}
void AdmobManager::DestoryBannerMedium() {
  auto& banner = Shared(world()).bannerViewMedium;
  if (!banner) return;
  banner->Destroy();
  banner = nullptr;
}

void AdmobManager::ShowBannerBig() {
  SharedState& shared = Shared(world());
  if (shared.IsInitiaized && shared.bannerViewBig) shared.bannerViewBig->Show();
}
void AdmobManager::HideBannerBig() {
  SharedState& shared = Shared(world());
  if (shared.IsInitiaized && shared.bannerViewBig) shared.bannerViewBig->Hide();
}
void AdmobManager::DestoryBannerBig() {
  auto& banner = Shared(world()).bannerViewBig;
  if (!banner) return;
  banner->Destroy();
  banner = nullptr;
}

// ---------------------------------------------------------------- app-open ad

void AdmobManager::LoadAd() {
  if (!Shared(world()).IsInitiaized) return;
  CatchAdErrors("LoadAd", [&] {
    networks().primary.LoadAppOpenAd(
        AppOpenID, platform::AdOrientation::LandscapeLeft, platform::AdRequest{},
        Guarded(this, [](AdmobManager& m, std::shared_ptr<platform::FullScreenAd> loaded,
                         std::optional<platform::AdError> error) {
          if (!loaded) {
            platform::Debug::Log(withReason(kFailedToLoadAd, error ? error->message : ""));
            return;
          }
          m.ad = std::move(loaded);
          // Recorded together with the ad, since IsAdAvailable measures its age from here, in time
          // that does not follow the game's time scale.
          m.loadTime = m.world().time().unscaledTime;
          SharedState& shared = Shared(m.world());
          // The first app-open ad of the process shows as soon as it is there.
          if (!shared.showfirstTime) {
            // The flag is set before the attempt and stays set if the pacing refuses; the ad then
            // waits for the next return to the foreground.
            shared.showfirstTime = true;
            m.ShowAdIfAvailable();
          }
        }));
  });
}

// An ad exactly kAppOpenExpirySeconds old already counts as expired.
bool AdmobManager::IsAdAvailable() const {
  return ad && world().time().unscaledTime - loadTime < kAppOpenExpirySeconds;
}

void AdmobManager::ShowAdIfAvailable() {
  const SharedState& shared = Shared(world());
  // These checks come first so that the pacing is asked only when there is an ad to show; it logs
  // a line for each refusal.
  if (!shared.IsInitiaized || !IsAdAvailable() || shared.isShowingAd) return;
  // The game's pacing has the last word (none on a first launch, none
  // before the game is learnt, none soon after another ad).
  if (!TakeFullScreenAdChance(world(), AdChance::AppOpen)) return;
  attachAppOpenHandlers(*ad);
  ad->Show();
}

void AdmobManager::attachAppOpenHandlers(platform::FullScreenAd& appOpen) {
  // The shared flag follows the ad even when this component is gone by then.
  auto state = sharedState();
  platform::Ref<AdmobManager> self(this);
  appOpen.OnAdOpened = [state] {
    platform::Debug::Log(kDisplayedAppOpenAd);
    state->isShowingAd = true;
  };
  appOpen.OnAdClosed = [state, self] {
    platform::Debug::Log(kClosedAppOpenAd);
    state->isShowingAd = false;
    if (!self) return;
    // A shown app-open ad is used up. Clearing the slot makes IsAdAvailable false until the new
    // load answers, so the old ad cannot be shown twice.
    self->ad = nullptr;
    self->LoadAd();
  };
  // The shared flag is left alone here: the app-open path raises it in OnAdOpened, not before Show
  // as the other formats do.
  appOpen.OnAdFailedToShow = [self](const platform::AdError& error) {
    platform::Debug::Log(withReason(kFailedToPresentAd, error.message));
    if (!self) return;
    self->ad = nullptr;
    self->LoadAd();
  };
  appOpen.OnAdImpressionRecorded = [] { platform::Debug::Log(kRecordedAdImpression); };
  appOpen.OnAdPaid = Guarded(
      this, [](AdmobManager& m, const platform::AdValue& value) { m.HandlePaidEvent(value); });
}

void AdmobManager::HandlePaidEvent(const platform::AdValue& value) {
  platform::Debug::Log("app open ad paid " + value.currencyCode + " " +
                       std::to_string(value.valueMicros));
}

// Called after an interstitial or rewarded video closed or failed to show. The flag is kept up for
// kAppOpenGuardSeconds more, because a closing ad can bring the game back to the foreground, where
// OnApplicationPause would otherwise offer an app-open ad straight away.
void AdmobManager::ResetAppopen() {
  Shared(world()).isShowingAd = true;
  Invoke(kResetshowAppOpen, kAppOpenGuardSeconds);
}

void AdmobManager::ResetshowAppOpen() {
  Shared(world()).isShowingAd = false;
}
