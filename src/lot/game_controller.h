#pragma once
// The lot scene's one controller: which lot level is shown and how much of
// it is owned, the cash counter and its label, the cash-changed
// notification the price tags listen to, the tutorial hand, interstitial
// pacing after parkings, the double-income offer, the purchases
// (game_controller_purchases.cpp) and the way out behind a loading bar.
#include <memory>
#include <string>
#include <vector>

#include "ads/notification_list.h"
#include "lot/level_info.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/scenes.h"
#include "platform/sequence.h"
#include "platform/ui.h"

class DestinationHandler;
class NextLevelPurchase;
struct ParkingLotLevelsSaveableData;
class SaveData;
class StartPoint;
class StartStandHandler;

class GameController : public platform::Component {
 public:
  template <class T>
  using Ref = platform::Ref<T>;
  using ObjectRef = Ref<platform::GameObject>;

  // Completed parkings before an interstitial is tried.
  static constexpr int kAdsToShowAfterParkCount = 5;
  // How long double income lasts, seconds.
  static constexpr float kTwoXRewardedTime = 30;
  // Real time the ad panel waits for an interstitial that was asked for
  // and never closed, with no full-screen ad up meanwhile, seconds.
  static constexpr float kInterstitialTimeout = 5;
  // The end of double income, called by name when no bar runs it down.
  static constexpr const char* kAfterTwoX = "afterTwoX";

  // The live controller; null before start-up and after its scene is gone.
  static GameController* instance(const platform::World& world);
  // The cash-changed notification: its subscribers are the price tags. It
  // belongs to the run, not the scene, so every way out empties it.
  static NotificationList& onUpdateCashEventForPurchase(platform::World& world);

  Ref<platform::Text> CashText;
  std::vector<LevelInfo> allLevels;
  platform::AudioClip CashCollect;
  platform::AudioClip CashDetect;
  platform::AudioClip carDesReach;
  platform::AudioClip hornClip;
  Ref<StartStandHandler> startPointRef;
  int adsToShowAfterParkCount = kAdsToShowAfterParkCount;
  ObjectRef twoXButton;
  ObjectRef twoXRewardBar;
  // Delay before the double-income offer is first looked at, seconds.
  float timeToEnableTwoXObj = 0;
  float twoXRewardedTime = kTwoXRewardedTime;
  ObjectRef loadingScreen;
  Ref<platform::Image> loadingfiller;
  ObjectRef adLoadPanel;
  Ref<platform::Image> adfiller;
  ObjectRef TutorialPanel;
  ObjectRef handObj;
  // Where the hand goes at tutorial steps 0 to 4 (local positions).
  std::vector<ObjectRef> moveHandPos;
  // --- computed ---
  Ref<platform::Animator> cashAni;
  Ref<platform::AudioSource> g_AudioSource;
  int currentLevel = 0;
  Ref<platform::Camera> SceneCam;
  int showAdsCount = 0;
  Ref<platform::Animator> CamAni;
  Ref<platform::Image> twoXfiller;
  int isTwoX = 1;
  bool isInternetAvailable = false;
  std::shared_ptr<platform::AsyncOperation> asyncLoad;

  // --- start-up ---
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void intializeGame();
  void FetchDataFromGame();
  void fetchFormSavedData();
  // Appends the levels the saved list lacks, at their starting counts, and saves.
  void addNewLevelsToSavedData();
  void enableLevelProgression();
  // Raises the cash-changed notification once (called by name 1 s after start).
  void delayInvoke();

  // --- cash and tutorial ---
  void increaseCash(int cash);
  void decreaseCash(int cash);
  void updateCashText();
  void moveShowHandToPos();
  void disabelHandObj();
  // Steps 2 to 4 point at a tag (the next bay, the next stand, the next lot).
  static bool handPointsAtTag(int step);
  // A press on the hand at such a step: buys what the tag sells, as the tag would.
  void buyWhatTheHandPointsAt(int step);
  // The chosen stand's car gave up while the hand pointed at the bay.
  void tutorialSelectionLost();

  // --- ads ---
  void showAds();
  platform::Sequence delayShowAd();
  void onInterstitialAdsClose();
  platform::Sequence startCheckTwoXReward();
  void showVideo();
  void GiveReward();

  // --- purchases ---
  void OnstartPointsPurchase(StartPoint* current);
  void onStandPointPurchaseSuccessful(int currentPoint);
  void OnDestinationPointsPurchaseClick(DestinationHandler* current);
  void onDestinationPointPurchaseSuccessful(int currentPoint);
  void onNextLevelPurchase(NextLevelPurchase* currentpurchase);

  // --- leaving ---
  void home();
  platform::Sequence startLoading(std::string scenename);

  const platform::NamedOperations* operations() const override;

 private:
  SaveData* save() const;
  LevelInfo* shownLevel();
  void setUpStands(LevelInfo& level, int ownedStands, NotificationList& cashChanged);
  void setUpSpots(LevelInfo& level, int ownedSpots, NotificationList& cashChanged,
                  StartStandHandler* stands);
  void playCashChange(const platform::AudioClip& clip);
  void playCamAni();
  void showNextLevelOffer(LevelInfo& level);
  // The bay and the stand the hand points at, while they are the next for
  // sale on the shown level, and its next-lot offer while it shows; null
  // where not.
  struct OnSale {
    DestinationHandler* spot = nullptr;
    StartPoint* stand = nullptr;
    NextLevelPurchase* offer = nullptr;
  };
  OnSale nextOnSale();
  // What the player owns on the shown level; null without a save for it.
  const ParkingLotLevelsSaveableData* ownedOnShownLevel();
  // The bay or stand whose tag the hand points at at this step is owned.
  bool handsTagSold(int step);
  // -1 when nothing of it is for sale.
  int priceOfWhatTheHandPointsAt(int step);
  void resumeTutorial();
  void afterTwoX();
  void restoreAfterInterstitial();
  platform::Sequence interstitialWatchdog();
  // The ad panel holds the time scale at 0 until restored.
  bool waitingForInterstitial_ = false;
  platform::SequenceHandle watchdog_;
};
