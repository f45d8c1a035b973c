// The main menu: the record re-read on every visit, the gift, the lot-mode
// unlock, the challenges, the loading bar, the banner, the analytics events,
// the settings and the exit dialog.
#include <gtest/gtest.h>

#include "ads/analytics/analytics_events.h"
#include "ads/my_ads_manager.h"
#include "frontend/menu_texts.h"
#include "frontend/pref_keys.h"
#include "frontend/scene_names.h"
#include "menu_fixture.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/ads_sim/ad_simulation.h"
#include "platform/analytics/analytics_service.h"
#include "platform/render/ad_views.h"
#include "progress/game_manager.h"

namespace {

using front_testing::Launch;
using front_testing::MenuFixture;

using MainMenu = MenuFixture;

TEST_F(MainMenu, EveryVisitReadsTheFileAfreshAndClearsTheChallengeFlag) {
  auto l = openMenu();
  GameManager::Instance(l->world).isChallangeLevel = true;
  save(*l).Coins = 999;  // not saved: the next visit must not see it
  // The second visit happens in the same world, so it is the menu's own start-up, not a new
  // launch, that has to drop the unsaved coins and the flag.
  l->world.scenes().LoadScene(scene_names::kMainMenu);
  l->run.stepSeconds(0.25);
  EXPECT_EQ(save(*l).Coins, 0);
  EXPECT_FALSE(GameManager::Instance(l->world).isChallangeLevel);
  // The menu must hold the record that is current after the re-read; with the old one it would
  // show and change values that are no longer saved.
  EXPECT_EQ(menu(*l)._saveData, SaveData::Instance(l->world));
}

TEST_F(MainMenu, TheFirstVisitGivesTwoOfEachPowerUpOnce) {
  seed([](SaveData& s, platform::PlayerPrefs&) {
    // The tutorial flags start as true so that finding them false afterwards shows that the first
    // visit cleared them.
    s.BarrierPowerUpTutorial = s.CharacterPowerUpTutorial = s.HammerPowerUpTutorial = true;
  });
  {
    auto l = openMenu();
    EXPECT_EQ(l->world.prefs().GetInt(pref_keys::kPowerUpsGift), 1);
  }
  SaveData saved;
  ASSERT_TRUE(savedRecord(saved));
  EXPECT_EQ(saved.BarrierPowerUps, 2);
  EXPECT_EQ(saved.CharacterPowerUps, 2);
  EXPECT_EQ(saved.HammerPowerUps, 2);
  EXPECT_FALSE(saved.BarrierPowerUpTutorial || saved.CharacterPowerUpTutorial ||
               saved.HammerPowerUpTutorial);
  // This zeroes one count and leaves the stored gift mark at 1, so a gift given again would show
  // as 2 instead of 0.
  seed([](SaveData& s, platform::PlayerPrefs&) { s.HammerPowerUps = 0; });
  openMenu();
  ASSERT_TRUE(savedRecord(saved));
  EXPECT_EQ(saved.HammerPowerUps, 0) << "a second visit gives nothing";
}

TEST_F(MainMenu, TheLotModeOpensAfterLevelThirtyAndStaysOpen) {
  // Level 30 is the last locked one and 31 the first open one, so the pair pins the limit on both
  // sides.
  for (int level : {30, 31}) {
    SCOPED_TRACE(level);
    seed([level](SaveData& s, platform::PlayerPrefs&) {
      s.ParkingLevel = level;
      // The launches share one save file, so the unlock is reset for each level; otherwise an
      // unlock stored earlier could open the button.
      s.isLotManagementUnlocked = false;
    });
    auto l = openMenu();
    platform::GameObject* button = menu(*l).lotMngmntModeBtn.get();
    const bool open = level > 30;
    EXPECT_EQ(button->GetComponent<platform::Button>()->interactable, open);
    EXPECT_EQ(button->child(0)->activeSelf(), !open) << "the lock overlay";
    SaveData saved;
    ASSERT_TRUE(savedRecord(saved));
    EXPECT_EQ(saved.isLotManagementUnlocked, open);
  }
  // Level 5 would not open the mode by itself, so an open button here can only come from the
  // stored unlock.
  seed([](SaveData& s, platform::PlayerPrefs&) {
    s.ParkingLevel = 5;
    s.isLotManagementUnlocked = true;
  });
  auto l = openMenu();
  EXPECT_TRUE(menu(*l).lotMngmntModeBtn->GetComponent<platform::Button>()->interactable);
}

// openChallenges counts from the first challenge: with 5, entries 1 to 5 are open and 6 to 10
// locked.
struct LockCase {
  int level;
  bool modeCompleted;
  int openChallenges;
};

TEST_F(MainMenu, ChallengesOpenByLevelOrAllOnceTheModeIsDone) {
  // The first three cases fit one challenge per eleven levels: 10 opens none, 11 the first, 55 the
  // fifth. The last shows that a completed mode opens all ten even at level 1.
  for (LockCase c : {LockCase{10, false, 0}, {11, false, 1}, {55, false, 5}, {1, true, 10}}) {
    SCOPED_TRACE(c.level);
    seed([c](SaveData& s, platform::PlayerPrefs&) {
      s.ParkingLevel = c.level;
      s.ZazurirEvuModeCompleted = c.modeCompleted;
    });
    auto l = openMenu();
    for (int k = 1; k <= 10; ++k) {
      platform::GameObject* entry = menu(*l).challangeLevelsArr[k - 1].get();
      const bool open = k <= c.openChallenges;
      EXPECT_EQ(entry->GetComponent<platform::Button>()->interactable, open) << k;
      // Child 3 is the opposite of the button's state: shown on a locked entry, hidden on an open
      // one.
      EXPECT_EQ(entry->child(3)->activeSelf(), !open) << k;
    }
  }
}

TEST_F(MainMenu, ChallengeEntriesShowTheirPriceTwiceAndTheClearedMark) {
  seed([](SaveData&, platform::PlayerPrefs& p) {
    // Challenge 2 gets the value that counts as cleared and challenge 3 a different non-zero one,
    // so a check for merely non-zero would wrongly mark both.
    p.SetInt("ChallangeCleared2", 1);
    p.SetInt("ChallangeCleared3", 2);
  });
  auto l = openMenu();
  for (int k = 1; k <= 10; ++k) {
    platform::GameObject* e = menu(*l).challangeLevelsArr[k - 1].get();
    // The price rises by 200 a challenge: 400 for the first, 800 for the third, 2200 for the
    // tenth.
    const std::string price = std::to_string(200 * k + 200);
    EXPECT_EQ(e->child(0)->child(0)->GetComponent<platform::Text>()->text, price);
    // The label under child 1 must hold the price too, even on entries where child 1 is hidden.
    EXPECT_EQ(e->child(1)->child(0)->GetComponent<platform::Text>()->text, price);
    EXPECT_EQ(e->child(1)->activeSelf(), k == 2) << "only a stored 1 marks challenge " << k;
  }
}

struct PayCase {
  int coins;
  bool plays;
};

TEST_F(MainMenu, AChallengeCostsItsPriceAndTooFewCoinsSaySo) {
  // Challenge 3 costs 200 * 3 + 200 = 800, so 800 coins pay exactly and leave 0, while 799 are one
  // short and stay untouched.
  for (PayCase c : {PayCase{800, true}, {799, false}}) {
    SCOPED_TRACE(c.coins);
    seed([c](SaveData& s, platform::PlayerPrefs&) {
      s.Coins = c.coins;
      s.ParkingLevel = 40;
    });
    auto l = openMenu();
    menu(*l).PlayChallangeLevel(3);
    l->run.stepSeconds(0.4);
    const GameManager& session = GameManager::Instance(l->world);
    // Read back from the file while the launch is still open, so the payment must already be on
    // disk and not just in memory.
    SaveData saved;
    ASSERT_TRUE(savedRecord(saved));
    if (c.plays) {
      EXPECT_EQ(saved.Coins, 0);
      EXPECT_TRUE(session.isChallangeLevel);
      EXPECT_EQ(session.CurrentChallangeLevel, 3);
      EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kPuzzle);
    } else {
      EXPECT_EQ(saved.Coins, 799);
      EXPECT_FALSE(session.isChallangeLevel);
      platform::Text* toast = menu(*l).challangeModeToast.get();
      EXPECT_TRUE(toast->gameObject().activeSelf());
      EXPECT_EQ(toast->text, menu_texts::kNotEnoughForChallange);
      // Alpha is set to 1 on the compared copy, so the check is about the colour alone and holds
      // whatever the toast's transparency is at this moment.
      EXPECT_EQ(toast->color.withAlpha(1), platform::Color::black());
      EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kMainMenu);
    }
  }
}

// Needs no world, as the fill is worked out from the progress alone. The pair 0.89 and 0.9 marks
// the jump: 0.89 is shown as it is, 0.9 already as a full bar.
TEST(LoadingBar, ShowsTheProgressAsItIsAndFullFromNinetyPercent) {
  for (auto [progress, fill] : {std::pair{0.0f, 0.0f},
                                {0.45f, 0.45f},
                                {0.89f, 0.89f},
                                {0.9f, 1.0f},
                                {0.95f, 1.0f},
                                {1.0f, 1.0f}})
    EXPECT_FLOAT_EQ(GSF_MainMenu::LoadingBarFill(progress), fill) << progress;
}

TEST_F(MainMenu, TheLoadingBarFollowsTheLoadFrameByFrameAndIsFullWhileItWaits) {
  auto l = openMenu();
  GSF_MainMenu& m = menu(*l);
  m.onMenuPlayClick(0);
  EXPECT_TRUE(m.loadingscreen->activeSelf());
  ASSERT_TRUE(m.async);
  // Holding the activation keeps the menu and its bar alive once the load is ready; otherwise the
  // next scene would replace them before the last checks.
  m.async->allowSceneActivation = false;
  // The menu reads the progress the frame after the load reports it.
  for (int frame = 0; frame < platform::SceneManager::kAsyncLoadFrames + 2; ++frame) {
    // Taken before the step, because the bar drawn in that step reflects this value and not the
    // one the load reaches during it.
    const float reported = m.async->progress();
    l->run.step();
    EXPECT_FLOAT_EQ(m.fillbar->fillAmount, GSF_MainMenu::LoadingBarFill(reported));
  }
  EXPECT_FLOAT_EQ(m.async->progress(), platform::SceneManager::kReadyProgress);
  EXPECT_FLOAT_EQ(m.fillbar->fillAmount, 1);
}

TEST_F(MainMenu, TheBannerComesATenthAfterTheMenuOpensAndGoesWhenAModeLoads) {
  // Launched directly, since openMenu runs 0.25 s and would already be past the moment the banner
  // is requested.
  auto l = launch(scene_names::kMainMenu);
  // The bottom banner (the waterfall manager keeps its own at the top).
  auto bottomBanners = [&] {
    int n = 0;
    for (const auto& b : platform::VisibleBanners(l->world))
      n += b->position() == platform::AdPosition::Bottom;
    return n;
  };
  MyAdsManager* facade = MyAdsManager::instance(l->world);
  l->run.stepSeconds(0.08);
  EXPECT_EQ(facade->admobBannerView, nullptr);
  // The total is now 0.12 s; with the check at 0.08 s this brackets the tenth of a second.
  l->run.stepSeconds(0.04);
  EXPECT_NE(facade->admobBannerView, nullptr);
  // Leaves time for the simulated load, whose latency is 0.1 s, before the banner is expected on
  // screen.
  l->run.stepSeconds(0.3);
  EXPECT_EQ(bottomBanners(), 1);
  menu(*l).onMenuPlayClick(0);
  l->run.step();
  EXPECT_EQ(bottomBanners(), 0);
}

TEST_F(MainMenu, SendsMenuStartedAndMenuEndedForEveryModeNumber) {
  // Mode 7 leads to no scene: the menu stays active, yet both events are still sent.
  for (int mode : {0, 1, 7}) {
    SCOPED_TRACE(mode);
    auto l = openMenu();
    menu(*l).onMenuPlayClick(mode);
    l->run.stepSeconds(1.2);
    std::vector<std::string> names;
    for (const auto& e : platform::AnalyticsService::of(l->world).loggedEvents())
      if (e.name.rfind("menu_", 0) == 0) names.push_back(e.name + "=" + e.value);
    EXPECT_EQ(names, (std::vector<std::string>{"menu_started=started", "menu_ended=ended"}));
    const char* expected = mode == 0   ? scene_names::kPuzzle
                           : mode == 1 ? scene_names::kLot
                                       : scene_names::kMainMenu;
    EXPECT_EQ(l->world.scenes().activeSceneName(), expected);
  }
}

TEST_F(MainMenu, TheVolumeIsKeptOnlyWhenSavedAndCancelRestoresIt) {
  {
    auto l = openMenu();
    GSF_MainMenu& m = menu(*l);
    // Moving the slider is heard at once, before anything is saved.
    m.sfxSlider->setValue(0.3f);
    EXPECT_FLOAT_EQ(l->world.audioListener().volume, 0.3f);
    // Never saved: closing the panel does not mute the game.
    m.cancelSettings();
    EXPECT_FLOAT_EQ(l->world.audioListener().volume, 1);
    m.sfxSlider->setValue(0.4f);
    m.saveSettings();
    // The 0.9 is only tried out: cancelling must return both the listener and the slider to the
    // saved 0.4.
    m.sfxSlider->setValue(0.9f);
    m.cancelSettings();
    EXPECT_FLOAT_EQ(l->world.audioListener().volume, 0.4f);
    EXPECT_FLOAT_EQ(m.sfxSlider->value(), 0.4f);
  }
  // The first launch has ended, so the 0.4 found here can only come from what was stored.
  auto l = openMenu();
  EXPECT_FLOAT_EQ(l->world.audioListener().volume, 0.4f);
  EXPECT_FLOAT_EQ(menu(*l).sfxSlider->value(), 0.4f);
}

TEST_F(MainMenu, QualityTogglesChooseOneLevelStoredAndAppliedNextVisit) {
  {
    auto l = openMenu();
    GSF_MainMenu& m = menu(*l);
    m.qualityButtons[0]->setIsOn(true);
    EXPECT_EQ(l->world.app().qualityLevel, 0);
    EXPECT_EQ(m.qualityindex, 0);
    EXPECT_EQ(l->world.prefs().GetInt(pref_keys::kQualityLevel), 0);
    // Only toggle 0 was touched, so the others being off shows that the toggles exclude each
    // other.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m.qualityButtons[i]->isOn(), i == 0) << i;
  }
  auto l = openMenu();
  EXPECT_EQ(l->world.app().qualityLevel, 0);
  EXPECT_TRUE(menu(*l).qualityButtons[0]->isOn());
  EXPECT_FALSE(menu(*l).qualityButtons[2]->isOn());
}

TEST_F(MainMenu, VibrationIsSavedWithTheRecord) {
  {
    auto l = openMenu();
    EXPECT_TRUE(menu(*l).vibration->isOn());
    // Nothing else is called before the launch ends: switching the toggle must itself get the
    // value into the save file.
    menu(*l).vibration->setIsOn(false);
  }
  SaveData saved;
  ASSERT_TRUE(savedRecord(saved));
  EXPECT_FALSE(saved.usevibration);
  auto l = openMenu();
  EXPECT_FALSE(menu(*l).vibration->isOn());
}

TEST_F(MainMenu, ResetProgressStartsAFreshRecordSavesItAndRefreshesTheLabels) {
  seed([](SaveData& s, platform::PlayerPrefs&) {
    s.Coins = 5000;
    s.ParkingLevel = 20;
  });
  auto l = openMenu();
  GSF_MainMenu& m = menu(*l);
  EXPECT_EQ(m.availableCoins->text, "5000");
  // Changes the vehicle data before the reset, so that the checks on pack and price below have
  // something to see undone.
  m.PurchaseVehicleWithCoins(1);
  m.ResetSaveData();
  EXPECT_EQ(m.availableCoins->text, "0");
  EXPECT_EQ(m._saveData, SaveData::Instance(l->world));
  EXPECT_EQ(m.vehiclesPriceArr[1], 1500) << "the list price again";
  SaveData saved;
  ASSERT_TRUE(savedRecord(saved));
  EXPECT_EQ(saved.Coins, 0);
  EXPECT_EQ(saved.ParkingLevel, 1);
  EXPECT_EQ(saved.currentVehiclePack, 0);
  ASSERT_TRUE(saved.vehiclesPack);
  // The price is checked in the saved record as well as in the menu's own array, as the two could
  // drift apart.
  EXPECT_EQ((*saved.vehiclesPack)[1].Price, 1500);
}

TEST_F(MainMenu, PrivacyChoicesOpenTheConsentDialogAgainAndTheAnswerHoldsFromNowOn) {
  // Stands for an earlier Yes, which gives the No below something to take back.
  seed([](SaveData&, platform::PlayerPrefs& p) { p.SetInt(pref_keys::kIsFirsttime, 1); });
  auto l = openMenu();
  platform::GameObject* settings = l->world.Find("Panels")->findChild("SettingsPanel");
  settings->SetActive(true);
  platform::GameObject* dialog = l->world.Find("SafeArea")->findChild("ConsentDialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->activeSelf());
  const platform::AdNetworks& ads = platform::AdNetworksOf(l->world);
  // No comes first, against the stored Yes, and Yes second, against the No just given, so each
  // answer has to change the state.
  for (const char* answer : {"NoButton", "YesButton"}) {
    SCOPED_TRACE(answer);
    click(child(settings, "Card/PrivacyChoicesButton"));
    ASSERT_TRUE(dialog->activeInHierarchy());
    click(child(dialog, std::string("Card/") + answer));
    l->run.step();
    const bool yes = std::string(answer) == "YesButton";
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kMainMenu) << "the player stays";
    // The two networks express the choice in opposite senses: after a No the first has its flag
    // true and the second has its consent false.
    EXPECT_EQ(ads.primary.requestConfiguration().nonPersonalizedAds, !yes);
    EXPECT_EQ(ads.secondary.privacyConsent(), yes);
    // A No takes the stored Yes back: the next launch asks again.
    EXPECT_EQ(l->world.prefs().GetInt(pref_keys::kIsFirsttime, 0), yes ? 1 : 0);
  }
}

TEST_F(MainMenu, BackOpensTheExitDialogAgainClosesItAndExitQuits) {
  using Back = platform::Application::BackRequest;
  auto l = openMenu();
  GSF_MainMenu& m = menu(*l);
  EXPECT_FALSE(m.ExitDialogue->activeSelf());
  l->world.app().backRequest = Back::Key;
  l->run.step();
  EXPECT_TRUE(m.ExitDialogue->activeSelf());
  // The request is set anew for each step; the same key that opened the dialog now closes it.
  l->world.app().backRequest = Back::Key;
  l->run.step();
  EXPECT_FALSE(m.ExitDialogue->activeSelf());
  // Closing the window opens the dialog just as the key does, and does not quit until the exit
  // button is clicked.
  l->world.app().backRequest = Back::CloseWindow;
  l->run.step();
  EXPECT_TRUE(m.ExitDialogue->activeSelf());
  EXPECT_FALSE(l->world.app().quitRequested);
  click(child(m.ExitDialogue.get(), "Card/ExitButton"));
  EXPECT_TRUE(l->world.app().quitRequested);
}

TEST_F(MainMenu, TheLinksOpenTheConfiguredHttpsPages) {
  auto l = openMenu();
  GSF_MainMenu& m = menu(*l);
  m.ShowRateUs();
  m.MoreFunBtn();
  m.privacyBtn();
  // Compares the whole list, so each call must open exactly one page, in the order of the calls.
  EXPECT_EQ(l->world.app().openedUrls,
            (std::vector<std::string>{m.rateUsLink, m.moreFunLink, m.privacyLink}));
  for (const std::string& url : l->world.app().openedUrls) EXPECT_EQ(url.rfind("https://", 0), 0u);
}

}  // namespace
