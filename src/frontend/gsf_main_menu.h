#pragma once
// The main menu's controller: reloads the progress on every visit, shows
// coins, cash and score, starts either mode behind a loading bar, sells the
// ten challenge levels, unlocks the lot-management mode after puzzle level
// 30, gives the one-time power-up gift, keeps the settings, opens the
// outside links and runs the garage shop (gsf_main_menu_shop.cpp). Its
// operations hang off this class, one file per concern (gsf_main_menu_*.cpp).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/scenes.h"
#include "platform/sequence.h"
#include "platform/ui.h"

class SaveData;

class GSF_MainMenu : public platform::Component {
 public:
  template <class T>
  using Ref = platform::Ref<T>;
  using ObjectRef = platform::Ref<platform::GameObject>;

  static constexpr int kChallangeCount = 10;
  static constexpr int kPackCount = 6;
  static constexpr int kTabCount = 3;
  static constexpr int kQualityLevels = 3;
  // The name of a trail entry's in-use mark.
  static constexpr const char* kInUseBadge = "InUse";
  // Puzzle levels to pass before the lot-management mode opens.
  static constexpr int kLotUnlockAfterLevel = 30;
  // Power-ups of each kind the first visit gives.
  static constexpr int kPowerUpGift = 2;
  // The menu's waits: banner request and start-up, seconds of game time.
  static constexpr float kShowAdsDelaySeconds = 0.1f;
  static constexpr float kStartFunctionDelaySeconds = 0.1f;
  // The shared fader clears over this long when the menu opens, seconds.
  static constexpr float kFadeOutSeconds = 1;
  // Toasts, seconds on screen.
  static constexpr float kChallangeToastSeconds = 2;
  static constexpr float kShopToastSeconds = 3;
  // A load progress from here on shows a full bar.
  static constexpr float kFullBarFrom = 0.9f;

  // The loading bar's fill for a load progress: as it is, full from 0.9.
  static float LoadingBarFill(float progress) { return progress >= kFullBarFrom ? 1 : progress; }
  // Challenge k (1..10) costs 200 x k + 200 coins.
  static int ChallangePrice(int k) { return 200 * k + 200; }

  // The live menu; null while none is registered.
  static GSF_MainMenu* instance(const platform::World& world);

  Ref<platform::Text> availableCoins;
  Ref<platform::Text> availableCash;
  Ref<platform::Text> totalScore;
  Ref<platform::Text> toastMsg;
  Ref<platform::Text> challangeModeToast;
  ObjectRef lotMngmntModeBtn;
  ObjectRef loadingscreen;
  Ref<platform::Image> fillbar;
  ObjectRef ExitDialogue;
  std::string privacyLink;
  std::array<Ref<platform::Toggle>, kQualityLevels> qualityButtons;
  Ref<platform::Toggle> vibration;
  Ref<platform::Slider> sfxSlider;
  std::array<ObjectRef, kChallangeCount> challangeLevelsArr;
  std::array<ObjectRef, kTabCount> btnsArr;
  std::array<ObjectRef, kTabCount> panelsArr;
  std::array<ObjectRef, kPackCount> vehiclesArr;
  std::array<ObjectRef, kPackCount> trailsArr;
  std::vector<int> vehiclesPriceArr;
  std::vector<int> trailsPriceArr;
  int coinsToDeduct = 0;
  int amountToaddCash = 0;
  std::shared_ptr<platform::AsyncOperation> async;
  SaveData* _saveData = nullptr;
  int qualityindex = 0;
  // Configuration: the store's page of this game and the developer page.
  std::string rateUsLink;
  std::string moreFunLink;

  // --- life cycle ---
  void Awake() override;
  void Start() override;
  void Update() override;
  const platform::NamedOperations* operations() const override;
  void StartFunction();

  // --- modes and challenges ---
  void onMenuPlayClick(int modeNum);
  void PlayChallangeLevel(int num);
  platform::Sequence loadScene(std::string scenename);
  // A tap on a locked challenge: a toast saying what opens it.
  void explainLockedChallange(int num);
  void UpdateCoins();

  // --- settings ---
  void SetSoundVolume();
  void saveSettings();
  void cancelSettings();
  void selectQualitylevel(int index);
  void selectVibration(int value);
  void ResetSaveData();
  // Writes a problem report with the user-report client and says so.
  void reportProblem();

  // --- links, exit, ads ---
  void ShowRateUs();
  void MoreFunBtn();
  void privacyBtn();
  void Exit();
  void ShowAds();

  // --- garage shop (gsf_main_menu_shop.cpp) ---
  void FetchSaveableInfo();
  void FetchFromSavedData();
  void OpenStorePanel(int index);
  void openStore(int index);
  void SettingHighlightsInStore();
  void PurchaseVehicleWithCoins(int ID);
  void PurchaseTrailWithCoins(int ID);
  void PurchaseCashByCoins(int Offid);

 private:
  // The back key or the window's close button: the exit dialog.
  void onBackRequested();
  void applyStoredSettings();
  void attachSettingListeners();
  void givePowerUpGift();
  void prepareShop();
  void prepareChallanges();
  void unlockLotMode();
  void writePriceLabels();
  // The shop's pack lists hold exactly one entry per pack.
  bool packListsWhole() const;
  // The list prices the scene set, for a reset.
  std::vector<int> listVehiclePrices_;
  std::vector<int> listTrailPrices_;
};

// The price group of a shop entry (child 1), its parts and its price label.
platform::GameObject* PriceGroupOf(platform::GameObject* entry);
