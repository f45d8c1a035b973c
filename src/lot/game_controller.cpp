// GameController: start-up, the level set-up from the saved counts, the
// first frame, and the way out of the scene.
#include "lot/game_controller.h"

#include <algorithm>

#include "ads/analytics/analytics_events.h"
#include "ads/analytics/firebase_analytics.h"
#include "ads/my_ads_manager.h"
#include "frontend/scene_names.h"
#include "frontend/screen_fader.h"
#include "lot/destination_handler.h"
#include "lot/lot_names.h"
#include "lot/next_level_purchase.h"
#include "lot/start_point.h"
#include "lot/start_stand_handler.h"
#include "platform/physics/physics.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"

namespace {

using platform::GameObject;

constexpr int kTargetFrameRate = 60;
// The entry fade and the first price-tag refresh, seconds.
constexpr float kFadeSeconds = 2;
constexpr float kFirstRefreshDelay = 1;
// From showing the loading screen to starting the load, seconds of game time.
constexpr float kLoadingDelay = 0.1f;

// The run's cash-changed notification.
struct CashChanged {
  NotificationList list;
};

void show(const platform::Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->SetActive(on);
}

// The tap volume of a stand or spot: the box on its own object, if any.
void enableTapVolume(platform::Component& c) {
  if (auto* box = c.GetComponent<platform::BoxCollider>()) box->setEnabled(true);
}

// A saved count used as an index bound: within 0 .. size.
int owned(int count, size_t size) {
  // With 6 entries a saved 9 becomes 6 and a saved -1 becomes 0. The result may equal the size, so
  // it is a bound and not always a valid index.
  return std::clamp(count, 0, static_cast<int>(size));
}

}  // namespace

GameController* GameController::instance(const platform::World& world) {
  return world.registered<GameController>();
}

// The list is made on first request and stored in the world under the type CashChanged, so later
// callers get the same one, across scenes too.
NotificationList& GameController::onUpdateCashEventForPurchase(platform::World& world) {
  auto shared = world.shared<CashChanged>();
  if (!shared) {
    shared = std::make_shared<CashChanged>();
    world.setShared(shared);
  }
  return shared->list;
}

SaveData* GameController::save() const {
  return SaveData::Instance(world());
}

// Null when currentLevel is outside the list. The pointer leads into allLevels, so it must not be
// kept over a change of that vector's size.
LevelInfo* GameController::shownLevel() {
  if (currentLevel < 0 || currentLevel >= static_cast<int>(allLevels.size())) return nullptr;
  return &allLevels[static_cast<size_t>(currentLevel)];
}

// ---------------------------------------------------------------- start-up

void GameController::Awake() {
  world().registerInstance(this);
  world().time().targetFrameRate = kTargetFrameRate;
  intializeGame();
  SaveData* s = save();
  const size_t levels = allLevels.size();
  if (!s->ParkingLotLevelData)
    FetchDataFromGame();
  else if (s->ParkingLotLevelData->size() < levels)
    addNewLevelsToSavedData();
  fetchFormSavedData();
  resumeTutorial();
  if (s->LotManagementLevel > static_cast<int>(levels)) {
    // After the last lot level the player goes on with level 1 as it was left.
    s->LotManagementLevel = 1;
    GSF_SaveLoad::SaveProgress(world());
  }
  currentLevel = s->LotManagementLevel - 1;
  if (CashText) cashAni = CashText->GetComponent<platform::Animator>();
  g_AudioSource = GetComponent<platform::AudioSource>();
  updateCashText();
  if (LevelInfo* level = shownLevel()) {
    SceneCam = level->levelCam;
    if (SceneCam) {
      SceneCam->gameObject().SetActive(true);
      CamAni = SceneCam->GetComponent<platform::Animator>();
    }
  }
  enableLevelProgression();
}

void GameController::intializeGame() {
  // The scene opened directly: the record is read here.
  if (!save()) LoadProgressRecord(world(), false);
}

// Overwrites the scene's starting counts with the saved ones. The caller must have checked that
// the saved list is at least as long as allLevels, since the same index is used for both.
void GameController::fetchFormSavedData() {
  const auto& saved = *save()->ParkingLotLevelData;
  for (size_t i = 0; i < allLevels.size(); ++i) {
    allLevels[i].nbrOfActiveStands = saved[i].StartStandsToAvtive;
    allLevels[i].nbrOfActiveParkObjs = saved[i].ParkingSlotsToActive;
  }
}

void GameController::FetchDataFromGame() {
  // A first visit: every level at its starting counts.
  save()->ParkingLotLevelData.reset();
  addNewLevelsToSavedData();
}

void GameController::addNewLevelsToSavedData() {
  // Lots added since the list was saved start at their starting counts; the
  // lots already in it keep what the player bought there.
  const auto& saved = save()->ParkingLotLevelData;
  auto list = saved ? std::make_shared<std::vector<ParkingLotLevelsSaveableData>>(*saved)
                    : std::make_shared<std::vector<ParkingLotLevelsSaveableData>>();
  for (size_t i = list->size(); i < allLevels.size(); ++i)
    list->push_back({allLevels[i].nbrOfActiveStands, allLevels[i].nbrOfActiveParkObjs});
  save()->ParkingLotLevelData = list;
  GSF_SaveLoad::SaveProgress(world());
}

// Brings the shown level to its saved state: the owned stands and spots first, then the car rules,
// the tags for sale, the camera and the next-level offer. Awake() has made the saved list long
// enough for the index used here.
void GameController::enableLevelProgression() {
  SaveData* s = save();
  LevelInfo* L = shownLevel();
  if (!s || s->LotManagementLevel < 1 || !L) return;
  const ParkingLotLevelsSaveableData& S =
      (*s->ParkingLotLevelData)[static_cast<size_t>(currentLevel)];
  StartStandHandler* stands = startPointRef.get();
  show(L->LevelObj, true);
  if (stands) stands->poolingSpeedTime = L->PoolingSpeed;
  NotificationList& cashChanged = onUpdateCashEventForPurchase(world());
  // A count saved for a larger level than this one never reaches past its lists.
  const int ownedStands = owned(L->nbrOfActiveStands, L->standObjs.size());
  const int ownedSpots = owned(L->nbrOfActiveParkObjs, L->parkObjs.size());
  setUpStands(*L, ownedStands, cashChanged);
  setUpSpots(*L, ownedSpots, cashChanged, stands);
  if (stands) {
    // The saved count is compared with the level's threshold: with a threshold of 4, three spots
    // leave the flag alone and four set it. These lines only switch the flags on.
    if (S.ParkingSlotsToActive >= L->startPlacingOtherCars) stands->startPlacingOtherCars = true;
    if (S.ParkingSlotsToActive >= L->startPlacingNumCars) stands->startPlacingNumCars = true;
    // The whole list is handed over, stands not yet bought included; their CurrentStandSituation
    // tells them apart.
    stands->AllAvailableStands = L->standObjs;
  }
  // Only the next stand and the next spot in order are for sale.
  if (S.StartStandsToAvtive < static_cast<int>(L->standObjs.size()))
    if (StartPoint* next = L->standObjs[static_cast<size_t>(ownedStands)].get())
      show(next->priceObj, true);
  // With 4 of 6 spots owned, index 4, the fifth spot, gets its tag. This has to follow
  // setUpSpots(), which hides the tags of all spots.
  if (S.ParkingSlotsToActive < static_cast<int>(L->parkObjs.size()))
    if (DestinationHandler* next = L->parkObjs[static_cast<size_t>(ownedSpots)].get())
      show(next->priceObj, true);
  if (S.ParkingSlotsToActive >= L->MoveCamToNextPos) playCamAni();
  // With every spot owned there is none left to sell, so the offer for the next level appears
  // instead.
  if (S.ParkingSlotsToActive >= static_cast<int>(L->parkObjs.size())) showNextLevelOffer(*L);
}

// Ownership is a prefix of the list: with 2 owned, stands 0 and 1 are free to use and the rest are
// for sale. Reordering standObjs would therefore change which stands a saved game owns.
void GameController::setUpStands(LevelInfo& L, int ownedStands, NotificationList& cashChanged) {
  for (int j = 0; j < static_cast<int>(L.standObjs.size()); ++j) {
    StartPoint* stand = L.standObjs[static_cast<size_t>(j)].get();
    // An empty entry is skipped but still takes up its number, so the ownership of later stands
    // does not shift.
    if (!stand) continue;
    const bool mine = j < ownedStands;
    stand->CurrentStandSituation = mine ? CurrentParkState::IsFree : CurrentParkState::NotPurchased;
    stand->isUnlocked = mine;
    if (mine) {
      show(stand->BorderLinesToEnable, true);
      enableTapVolume(*stand);
    } else {
      show(stand->priceObj, false);
      // Every unowned stand subscribes, even those whose tag is still hidden.
      cashChanged.Subscribe(stand, &StartPoint::setPurchaseStatusText);
    }
  }
}

// Follows the same prefix rule as setUpStands() and also collects the types of the owned spots for
// the stand handler.
void GameController::setUpSpots(LevelInfo& L, int ownedSpots, NotificationList& cashChanged,
                                StartStandHandler* stands) {
  for (int j = 0; j < static_cast<int>(L.parkObjs.size()); ++j) {
    DestinationHandler* spot = L.parkObjs[static_cast<size_t>(j)].get();
    if (!spot) continue;
    const bool mine = j < ownedSpots;
    spot->Parkingsituation = mine ? CurrentParkState::IsFree : CurrentParkState::NotPurchased;
    spot->isUnlocked = mine;
    show(spot->priceObj, false);
    show(spot->numObj, mine);
    if (!mine) {
      cashChanged.Subscribe(spot, &DestinationHandler::checkPurchaseStatus);
      // An unowned spot gets no markings or tap volume and adds nothing to the type lists, so no
      // cars are requested for it.
      continue;
    }
    show(spot->LineObjsToEnable, true);
    enableTapVolume(*spot);
    // The spots' types in spot order, duplicates kept: which cars arrive.
    if (stands && spot->Destinationtype != Destinationtype::None)
      stands->numCountList.push_back(lot_enums::Value(spot->Destinationtype));
    // The second type goes to a list of its own, so a spot with both types adds one entry to each.
    // The lists are appended to and not cleared; a second run would double them.
    if (stands && spot->SecondryDestinationtype != Destinationtype::None)
      stands->otherAllTypeofPointList.push_back(lot_enums::Value(spot->SecondryDestinationtype));
  }
}

void GameController::playCamAni() {
  // Does nothing for a level without a camera animator.
  if (platform::Animator* a = CamAni.get()) a->Play(lot_names::kCamAni);
}

void GameController::showNextLevelOffer(LevelInfo& level) {
  GameObject* holder = level.nextlevelPurchaseObj.get();
  NextLevelPurchase* offer = holder ? holder->GetComponent<NextLevelPurchase>() : nullptr;
  // A level may have no offer, as when there is no holder object or it lacks the component.
  if (!offer) return;
  show(offer->priceObj, true);
  // The offer joins the same notification as the stand and spot tags, so a change of cash updates
  // its price text too.
  onUpdateCashEventForPurchase(world()).Subscribe(offer, &NextLevelPurchase::setPurchaseStatusText);
}

// ---------------------------------------------------------------- first frame

void GameController::Start() {
  if (ScreenFader* fader = ScreenFader::Instance(world())) fader->FadeOut(kFadeSeconds, {}, true);
  // The tags subscribed during Awake(), so this one delayed call reaches them all and sets their
  // first price colours.
  Invoke(lot_names::kDelayInvoke, kFirstRefreshDelay);
  // Without a bar image twoXfiller stays null, and GiveReward() then ends double income by a timed
  // call instead of the bar's animation.
  if (GameObject* bar = twoXRewardBar.get(); bar && bar->childCount() > 0)
    twoXfiller = bar->child(0)->GetComponent<platform::Image>();
  // Reachability is looked at once, here. While isInternetAvailable is false, showAds() returns
  // before it even counts a parking.
  const bool reachable =
      world().app().internetReachability != platform::Application::Reachability::NotReachable;
  if (reachable && MyAdsManager::instance(world())) {
    isInternetAvailable = true;
    StartCoroutine(startCheckTwoXReward());
  }
  // The level is passed as the zero-based index, so the first level goes in as 0.
  FirebaseAnalytics::Event(world(), analytics_events::LotLevelStartedEvent(currentLevel),
                           analytics_events::LotLevelStartedEvent(currentLevel),
                           analytics_events::kStarted);
}

void GameController::delayInvoke() {
  onUpdateCashEventForPurchase(world()).Invoke();
}

void GameController::OnDestroy() {
  // Whatever way the scene goes, no price tag of it stays subscribed, and
  // an ad panel left up does not leave the next scene with time stopped.
  onUpdateCashEventForPurchase(world()).Clear();
  if (waitingForInterstitial_) restoreAfterInterstitial();
}

// ---------------------------------------------------------------- leaving

void GameController::home() {
  // Emptied before the loading screen comes up, so a cash change during the load no longer reaches
  // the tags. OnDestroy() clears the list again for the other ways out.
  onUpdateCashEventForPurchase(world()).Clear();
  StartCoroutine(startLoading(scene_names::kMainMenu));
}

// The name is taken by value because the sequence uses it after its first wait, when the caller's
// string may be gone.
platform::Sequence GameController::startLoading(std::string scenename) {
  show(loadingScreen, true);
  if (loadingfiller) loadingfiller->fillAmount = 0;
  // Lets the loading screen be drawn before the load starts.
  co_await platform::WaitForSeconds{kLoadingDelay};
  asyncLoad = world().scenes().LoadSceneAsync(scenename);
  // Without a load operation the loop is skipped; otherwise the bar follows its progress once a
  // frame.
  while (asyncLoad && asyncLoad->progress() < 1) {
    if (loadingfiller) loadingfiller->fillAmount = asyncLoad->progress();
    co_await platform::NextFrame{};
  }
}

const platform::NamedOperations* GameController::operations() const {
  // The names used with Invoke(): the first refresh from Start(), and the end of double income
  // from GiveReward() when there is no bar image.
  static const auto table = platform::NamedOperations::of<GameController>({
      {lot_names::kDelayInvoke, &GameController::delayInvoke},
      {kAfterTwoX, &GameController::afterTwoX},
  });
  return &table;
}
