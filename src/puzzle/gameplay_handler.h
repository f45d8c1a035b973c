#pragma once
// The puzzle scene's controller: starts the scene (progress, level kind,
// HUD labels, the level root with the builder) and turns a press and swipe
// on a vehicle into a forward or backward command for it. The outcome,
// navigation, rewarded-offer, power-up and introduction operations hang off
// this class too (gameplay_*.cpp, one file per concern).
#include <functional>
#include <string>
#include <vector>

#include "frontend/exit_question.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/object_template.h"
#include "platform/sequence.h"
#include "platform/ui.h"
#include "puzzle_world/vehicle_material.h"

class GameManager;
class LevelFunctionality;
class MovementScript;
class MyAdsManager;
class SaveData;

class GameplayHandler : public platform::Component {
 public:
  template <class T>
  using Ref = platform::Ref<T>;
  using ObjectRef = platform::Ref<platform::GameObject>;

  // The live controller; null until start-up registered it and after its scene is gone.
  static GameplayHandler* instance(const platform::World& world);

  // --- state ---
  bool isDraging = false;
  // Where the press began and how far the pointer is from there, screen pixels.
  platform::Vec2 startTouch{0, 0};
  platform::Vec2 swipeDelta{0, 0};
  Ref<MovementScript> ms;
  ObjectRef lastVehicle;
  bool swipingEnabled = false;
  bool isRevive = false;
  // A power-up introduction is showing (it no longer holds swipes back).
  bool isTutorialActiveFlag = false;
  int levelNum = 0;
  int totalLevels = 0;
  int vehiclesOnRoad = 0;
  bool reviveUsed = false;
  bool lastLevelFlag = false;
  bool disableBarriersPowerUpUsed = false;
  bool disableGranniesPowerUpUsed = false;
  bool hammerPowerUpUsed = false;
  bool hammerPowerUpInUse = false;
  bool disableBarriersFlag = false;
  // Durations and time left of the two timed power-ups, seconds.
  float totalTimeForDisablingBarriers = 6;
  float totalTimeForDisablingGrannies = 6;
  float timeLeftForDisablingBarriers = 0;
  float timeLeftForDisablingGrannies = 0;
  int powerUpID = 0;
  // What `powerUpID` names: the power-up the buy panel offers.
  static constexpr int kBarriersPowerUpID = 1;
  static constexpr int kCharactersPowerUpID = 2;
  static constexpr int kHammerPowerUpID = 3;
  static constexpr int kHintPowerUpID = 4;
  // Prices of one power-up, coins.
  int coinsForPurchasingBarrierPowerUps = 600;
  int coinsForPurchasingCharacterPowerUps = 500;
  int coinsForPurchasingHammerPowerUps = 300;
  // The hint, a fourth power-up (`powerUpID` 4) whose stock and introduction
  // flag live in the preferences: one shows the next move of a shortest way
  // from the board as it stands.
  int coinsForPurchasingHintPowerUps = 200;
  // Swipes in this attempt that commanded a vehicle, and the level's
  // minimum (0 while unknown): the completion panel's stars.
  int movesMade = 0;
  int levelMinimum = 0;
  ObjectRef hammer;
  Ref<MovementScript> VehicleToDisableOnHammerHit;
  SaveData* _saveData = nullptr;
  GameManager* _gameManager = nullptr;
  Ref<MyAdsManager> _adsManager;
  Ref<LevelFunctionality> _levelFunctionality;
  // The shared start-up wait, 0.1 s of real time.
  platform::WaitForSecondsRealtime delay{0.1f};

  // --- scene references ---
  // Level
  ObjectRef gameplayScene;
  ObjectRef levelCam;
  // HUD
  ObjectRef HUD;
  Ref<platform::Text> levelText;
  Ref<platform::Text> movesText;
  Ref<platform::Text> availableCoins;
  // Loading
  ObjectRef LoadingScreen;
  // Popups at start
  ObjectRef bossLevelPopup;
  ObjectRef challangeModeTutorial;
  ObjectRef grannyPanel;
  Ref<platform::Text> grannyText;
  std::vector<std::string> grannyTextArr;
  std::vector<ObjectRef> grannySpritesArr;
  // Sprites (picture names)
  std::string ambulance1Sprite;
  std::string policeSprite;
  std::string ambulance2Sprite;
  // Outcome panels
  ObjectRef completePanel;
  ObjectRef failPanel;
  ObjectRef pausePanel;
  // "EXIT THE GAME?": the window's close, and a back the pause does not take.
  Ref<ExitQuestion> exitQuestion;
  ObjectRef levelCompleteBtns;
  ObjectRef gameCompleteBtns;
  ObjectRef challangeCompleteBtns;
  ObjectRef levelFailButtons;
  ObjectRef challangeFailBtns;
  ObjectRef newModePopup_stay;
  Ref<platform::Text> commentText;
  Ref<platform::Text> failCommentText;
  std::vector<std::string> commentsArr;
  std::vector<std::string> failCommentsArr;
  std::vector<ObjectRef> emojiesArr;
  std::vector<ObjectRef> failEmojiesArr;
  // What failed, said on the failure panel: its words, and the picture of
  // the hit or of the moves run out; the comments after running out of moves.
  Ref<platform::Text> failReasonText;
  ObjectRef failHitPicture;
  ObjectRef failMovesPicture;
  std::vector<std::string> outOfMovesCommentsArr;
  Ref<platform::Text> scoreText;
  Ref<platform::Text> totalCoins;
  Ref<platform::Text> failTotalCoins;
  Ref<platform::Text> completeToastMsg;
  // The completion panel's 2X COINS buttons, gone once the doubling was paid.
  std::vector<ObjectRef> doubleRewardBtns;
  Ref<platform::Text> failToastMsg;
  // Challenge panel
  ObjectRef challangeModePanel;
  std::vector<ObjectRef> challangeLevelsArr;
  Ref<platform::Text> challangeModeToast;
  // Sound
  Ref<platform::AudioSource> WinSound;
  Ref<platform::AudioSource> FailSound;
  Ref<platform::AudioSource> Bg;
  // Ads
  ObjectRef AdaptiveBannerPanel;
  ObjectRef FailNativeBanner;
  // Offers
  ObjectRef inGameSkipLevelButton;
  ObjectRef onfailScreenSkipLevelButton;
  ObjectRef revivePenal;
  ObjectRef reviveForMovesBtn;
  ObjectRef reviveToResetBtn;
  ObjectRef snapshotOnHit;
  // The revive panel's words for what happened, and its picture when the
  // moves ran out (the hit has `snapshotOnHit`).
  Ref<platform::Text> reviveReasonText;
  ObjectRef outOfMovesPicture;
  // Power-ups
  ObjectRef disableBarriersPowerUpBtn;
  ObjectRef disableGranniesPowerUpBtn;
  ObjectRef hammerPowerUpBtn;
  Ref<platform::Text> disableBarriersCount;
  Ref<platform::Text> disableGranniesCount;
  Ref<platform::Text> hammerCount;
  Ref<platform::Image> barriersFillBar;
  Ref<platform::Image> granniesFillBar;
  // The seconds left, on the button while its power-up runs.
  Ref<platform::Text> barriersTimeLeft;
  Ref<platform::Text> granniesTimeLeft;
  ObjectRef rewardedPanelForPowerUps;
  Ref<platform::Text> coinsAmountForPowerUpsPurchase;
  Ref<platform::Text> powerupToast;
  platform::ObjectTemplate hammerObj;
  ObjectRef hintPowerUpBtn;
  Ref<platform::Text> hintCount;
  ObjectRef hintTutorialPanel;
  // Shows the next move on the board; false (having said why) when none can
  // be shown, so that no hint is spent. Set by the scene.
  std::function<bool()> showHint;
  // Tutorials
  ObjectRef barrierTutorialPanel;
  ObjectRef characterTutorialPanel;
  ObjectRef hammerTutorialPanel;
  // The completion panel's three stars, left to right.
  std::vector<ObjectRef> completeStars;
  // Challenge looks of ordinary vehicles (FirstPackMaterialIndex 1 and 2).
  VehicleMaterial carOut_Mat;
  VehicleMaterial carOutD1_Mat;

  // --- start-up ---
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  platform::Sequence AwakeFunction();
  platform::Sequence StartFunction();
  void InitializeGame();
  // Switches the level root on (its builder starts) and takes the level state.
  void LoadScene(int index);
  // Called by the builder once the level is complete.
  void popupCheckerAfterLevelGenerated();
  // Bound to the close buttons of the start popups.
  void CheckOnPopUpClosed(platform::GameObject* popUp);

  // --- input ---
  void Update() override;
  void Reset();

  // --- outcome and rewards ---
  // Runs once per attempt, and not after the failure became final.
  void LevelComplete();
  // `isFail` true: the failure is final, no revive is offered.
  void LevelFail(bool isFail);
  // The level was won, or lost for good: nothing decides it again. An open
  // revive offer is not final, so a car-out vehicle leaving then still wins.
  bool outcomeFinal() const { return levelWon_ || levelLost_; }
  // Puts back every vehicle that hit a pedestrian while an offer was open
  // (those hits end nothing), once the offer let the level go on.
  void ResetVehiclesHitDuringOffer();
  // Boss level: opens the extra-moves offer when the moves ran out.
  void MovesCheckOnClearance();
  // The same check, 1 s of game time after a collision.
  void MovesCheckOnHitting();
  platform::Sequence LevelCompleteCoroutine();
  platform::Sequence LevelFailCoroutine();
  platform::Sequence MovesCheckInsideParkingArea();
  // Silences the sirens of the car-out vehicles below `parent`.
  void DisableSirenOnFail(platform::GameObject* parent);
  void UpdateCoins();

  // --- navigation (scene buttons) ---
  void NextLevel();
  void RestartLevel();
  void RestartLevelOnCompletePanl();
  void Home();
  void PauseLevel();
  void ResumeLevel();
  void GoToNewMode();
  void ChallangeModeUnlockingMethod();
  void PlayChallangeLevel(int num);

  // --- ads ---
  void ShowBanner();
  void HideBanner();
  void ShowAds();
  // Called by the ad facade after an interstitial closed.
  void ShowAdaptiveBanner();

  // --- rewarded offers ---
  void checkRewaredVideoAvailable();
  void onSkipLevelShowClick();
  void onDoubleRewardBtn();
  void onReviveForExtraMovesBtn();
  void onRewardForPowerUpsBtn();
  // Completion handlers: each schedules its grant once per watched video.
  void onExtraMovesComplete();
  void onRewardedVideoComplete();
  void onDoubleRewardComplete();
  void onRewardedPowerUpsComplete();
  void RewardMethodForExtraMoves();
  void RewardMethodForSkipLevel();
  void RewardMethodForDoubleCoins();
  void RewardMethodForPowerUpsViaRewarded();

  // --- power-ups (HUD and buy panel buttons) ---
  void DisableBarriersPowerUp();
  void DisableGranniesPowerUp();
  void HammerPowerUp();
  void HintPowerUp();
  // The hints the player holds.
  int HintStock() const;
  void PurchasePowerUpWithCoins();
  // Adds one unit of `powerUpID`; its callers save.
  void PowerUpsAddition();
  // Switch every matching object below `parent`, inactive ones included.
  void DisableBarriesMethod(platform::GameObject* parent, bool state);
  void DisableGranniesMethod(platform::GameObject* parent, bool state);
  void HighlightAllVehicles(platform::GameObject* parent, bool state);
  void DisableFlag();
  // Called by the hammer at the end of its animation.
  void HammerMethod();
  platform::Sequence MethodOnHammerAnimFinishes();
  void DestroyHammer();

  // --- power-up introduction ---
  // Started by name after the level is built and after a start popup closed.
  void TutorialCheckForPowerUp();
  platform::Sequence powerUpIntroduction();

  const platform::NamedOperations* operations() const override;

 private:
  // The back key or the window's close, this frame: in play back pauses and
  // on the pause it resumes; anything else asks whether to exit.
  void onBackRequested();
  void labelChallengeLevel();
  void labelRegularLevel();
  void showPedestrianNotice(int entry);
  // Press of the pointer on `screen`: selects the vehicle under it; false
  // when the frame's processing ends here.
  bool selectUnder(platform::Vec2 screen);
  void commandSelected();
  bool isBossLevel() const;
  bool inChallengeLevel() const;
  void awardCoins(int reward, int vehicles);
  void showRandomEmoji(const std::vector<ObjectRef>& emojis);
  void openMovesOffer();
  void reloadScene();
  void hideTutorialPanels();
  // Offers: asks for a video with `handler` subscribed, or shows the message.
  void offerVideo(void (GameplayHandler::*handler)(), platform::Text* messageLabel,
                  platform::Color messageColor);
  // Drops the offer handlers still waiting for a video (the last video was
  // skipped or never played), so a later video grants only its own offer.
  void dropPendingOffers();
  // A power-up button: false (and the buy panel open) without stock.
  bool usePowerUp(int id, int& stock, const ObjectRef& button, const Ref<platform::Text>& count,
                  const ObjectRef& tutorialPanel);
  void openBuyPanel(int id);
  int powerUpPrice() const;
  void advancePowerUpTimers();
  void strikeWithHammer(MovementScript& vehicle);
  void setHintStock(int stock);
  // The introduction of the hint's button, when no other was shown.
  bool introduceHint();
  // The completion panel's stars for this win; the level's best, kept at the win.
  void showStars();
  void recordStars();
  void onOfferVideoSkipped();
  // Vehicles of the level just won, kept for the doubled reward, and the
  // coins the completion paid so far (REWARD shows them).
  int wonVehicles_ = 0;
  int paidReward_ = 0;
  bool doubleRewardPaid_ = false;
  bool levelWon_ = false;
  bool levelLost_ = false;
  // The attempt is failing because the moves ran out, not because of a hit.
  bool failedOutOfMoves_ = false;
  bool listensForSkips_ = false;
};
