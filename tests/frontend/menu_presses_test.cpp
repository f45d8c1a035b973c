// The main menu as a player meets it, pressed at screen points through the
// interface: what a locked challenge says, a reset that makes a new player
// on every part of the menu at once, toasts that read well, fade whole and
// never take a press, and the garage's video offer, padlocks and in-use
// marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "ads/my_ads_manager.h"
#include "frontend/helper.h"
#include "frontend/menu_texts.h"
#include "frontend/pref_keys.h"
#include "frontend/scene_names.h"
#include "menu_fixture.h"
#include "platform/render/ad_views.h"
#include "platform/render/screen_pointer.h"
#include "support/ui_rects.h"

namespace {

using front_testing::Launch;
using front_testing::MenuFixture;
using platform::GameObject;
using platform::Vec2;

// Plays the main menu by taps at screen points, then reads the outcome from the live record, the
// preferences, the saved file and the widgets. Where a test needs a certain player it seeds the
// record before open(), since the menu takes its state from there at launch. Taps land on what is
// on screen, so a panel is opened by its own button first and closed again before a home screen
// button is pressed. Waits run the world's frames and not the real clock.
class MenuPresses : public MenuFixture {
 protected:
  std::unique_ptr<Launch> open() { return openMenuToPress(); }
  // Looks the path up from the canvas, because several panels hold a child of the same name:
  // "CloseButton" is in the shop, settings and challenges panels. Gives null when there is no menu
  // canvas.
  static GameObject* find(Launch& l, const char* path) {
    GameObject* root = l.world.Find("MenuCanvas");
    return root ? root->findChild(path) : nullptr;
  }
  // A missing object or label gives a readable text instead of a crash. It holds no digit and
  // matches no expected label, so the comparison that uses it fails and shows it.
  static std::string text(GameObject* o) {
    auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
    return t ? t->text : "(no label)";
  }
};

// WCAG's relative luminance and contrast ratio, the box laid over `under`.
float luminance(platform::Color c) {
  // Turns a gamma-coded channel of 0 to 1 into linear light: a straight line near black, a power
  // curve above. 0.5 becomes about 0.21.
  auto ch = [](float v) {
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  // The weights add up to 1, so black gives 0 and white gives 1.
  return 0.2126f * ch(c.r) + 0.7152f * ch(c.g) + 0.0722f * ch(c.b);
}
float contrast(platform::Color text, platform::Color box, platform::Color under) {
  // The box's alpha serves as the mixing weight, so the colour mixed in is made opaque first. A
  // half-clear black box over white is judged as mid grey.
  const platform::Color seen = platform::Lerp(under, box.withAlpha(1), box.a);
  const float a = luminance(text), b = luminance(seen);
  // Lighter over darker, so the order of text and box does not matter. The 0.05 keeps the divisor
  // above zero: black on white gives 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

TEST_F(MenuPresses, ALockedChallengeNamesALevelThereIsAndATapOnItSaysWhatOpensIt) {
  seed([](SaveData& s, platform::PlayerPrefs&) {
    // Challenge k opens after level 10 * k, so level 25 opens 1 and 2 and leaves 3 to 10 locked.
    // The loop below starts at 3 for that reason.
    s.ParkingLevel = 25;
    s.Coins = 5000;
  });
  auto l = open();
  tap(*l, l->world.Find("ChallengesButton"));
  GSF_MainMenu& m = menu(*l);
  for (int k = 3; k <= 10; ++k) {
    SCOPED_TRACE(k);
    // The array counts from 0 and the challenges from 1.
    GameObject* entry = m.challangeLevelsArr[k - 1].get();
    const std::string label = text(entry->findChild("Lock/LockText"));
    std::smatch number;
    ASSERT_TRUE(std::regex_search(label, number, std::regex("[0-9]+"))) << label;
    EXPECT_LE(std::stoi(number.str()), 66) << label;
    // Challenge 6 asks for level 60. Challenge 7 would ask for level 70, past the 66 there are, so
    // from there on the label asks for all of them.
    EXPECT_EQ(label, k <= 6 ? "AFTER LEVEL " + std::to_string(10 * k) : "AFTER ALL 66 LEVELS");
    tap(*l, entry);
    EXPECT_TRUE(m.challangeModeToast->gameObject().activeSelf());
    // The toast may still be up from the tile before, so its being active proves little by itself.
    // The number in the text shows that this tile wrote it.
    const std::string says = m.challangeModeToast->text;
    EXPECT_NE(says.find("CHALLENGE " + std::to_string(k)), std::string::npos) << says;
    EXPECT_NE(says.find(k <= 6 ? "FINISH LEVEL " + std::to_string(10 * k) : "FINISH ALL 66 LEVELS"),
              std::string::npos)
        << says;
  }
  EXPECT_EQ(save(*l).Coins, 5000) << "a locked tile sells nothing";
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kMainMenu);
  // An open one still starts its challenge.
  tap(*l, m.challangeLevelsArr[1].get());
  // Time for the scene change the tap started; the active scene is still the menu until then.
  l->run.stepSeconds(0.3);
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kPuzzle);
}

TEST_F(MenuPresses, AResetMakesANewPlayerOnEveryPartOfTheMenuAtOnce) {
  // The seeded values differ from a new player's, so a part of the menu the reset misses shows up
  // below. The power-ups are 0 and the gift is marked as given: finding 2 of each afterwards
  // proves it was given again.
  seed([](SaveData& s, platform::PlayerPrefs& p) {
    s.ParkingLevel = 45;
    s.LotManagementLevel = 3;
    s.isLotManagementUnlocked = true;
    s.Coins = 20000;
    s.BarrierPowerUps = s.CharacterPowerUps = s.HammerPowerUps = 0;
    p.SetInt(pref_keys::kPowerUpsGift, 1);
    p.SetInt("ChallangeCleared2", 1);
    p.SetInt(pref_keys::kHintPowerUps, 0);
    p.SetInt(pref_keys::kHintPowerUpTutorial, 1);
    p.SetInt("LevelStars12", 3);
  });
  auto l = open();
  GSF_MainMenu& m = menu(*l);
  // `hero` and `m` are used again after the reset, so the test relies on the reset changing the
  // menu in place, without loading the scene anew.
  GameObject* hero = l->world.Find("CurrentVehicle");
  tap(*l, l->world.Find("GarageButton"));
  tap(*l, m.vehiclesArr[4].get());
  // The checks after the reset mean something only if pack 4 was really bought and in use before
  // it.
  ASSERT_EQ(save(*l).currentVehiclePack, 4);
  l->run.step();
  // Read one frame after the purchase, when the home screen shows the new pack's picture.
  const std::string bought = hero->GetComponent<platform::Image>()->sprite;
  tap(*l, find(*l, "SafeArea/Panels/ShopPanel/CloseButton"));
  // The lot mode must be open here, or finding it locked later would prove nothing.
  ASSERT_TRUE(m.lotMngmntModeBtn->GetComponent<platform::Button>()->interactable);

  tap(*l, l->world.Find("SettingsButton"));
  tap(*l, find(*l, "SafeArea/Panels/SettingsPanel/Card/ResetProgressButton"));
  tap(*l, find(*l, "SafeArea/Panels/ResetConfirm/Card/ResetButton"));
  tap(*l, find(*l, "SafeArea/Panels/SettingsPanel/Card/CloseButton"));

  // The home screen: the lot mode locked, the first pack's picture.
  EXPECT_FALSE(m.lotMngmntModeBtn->GetComponent<platform::Button>()->interactable);
  EXPECT_TRUE(m.lotMngmntModeBtn->child(0)->activeSelf()) << "the lock overlay";
  EXPECT_NE(hero->GetComponent<platform::Image>()->sprite, bought);
  EXPECT_EQ(m.availableCoins->text, "0");
  // The challenges: all locked, none cleared.
  for (int k = 1; k <= 10; ++k) {
    GameObject* entry = m.challangeLevelsArr[k - 1].get();
    EXPECT_FALSE(entry->GetComponent<platform::Button>()->interactable) << k;
    EXPECT_TRUE(entry->child(3)->activeSelf()) << k;
    // Challenge 2 is the telling one: its cleared preference was seeded.
    EXPECT_FALSE(entry->child(1)->activeSelf()) << "cleared mark " << k;
  }
  // The garage: pack 4 for sale again, pack 0 in use.
  tap(*l, l->world.Find("GarageButton"));
  EXPECT_TRUE(m.vehiclesArr[4]->child(1)->child(0)->activeSelf()) << "pack 4's lock";
  EXPECT_TRUE(m.vehiclesArr[0]->child(0)->activeSelf()) << "pack 0's highlight";
  // Pressing the locked lot button does nothing.
  tap(*l, find(*l, "SafeArea/Panels/ShopPanel/CloseButton"));
  tap(*l, m.lotMngmntModeBtn.get());
  l->run.stepSeconds(0.3);
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kMainMenu);

  // The preferences and the file: the gift again, no challenge won.
  EXPECT_FALSE(l->world.prefs().HasKey("ChallangeCleared2"));
  EXPECT_FALSE(l->world.prefs().HasKey("LevelStars12"));
  EXPECT_FALSE(l->world.prefs().HasKey(pref_keys::kHintPowerUpTutorial));
  EXPECT_EQ(l->world.prefs().GetInt(pref_keys::kHintPowerUps), 2) << "the hints given anew";
  EXPECT_EQ(l->world.prefs().GetInt(pref_keys::kPowerUpsGift), 1) << "given anew";
  // The checks so far read the live world; these read the file, which a reset that was not saved
  // would leave as it was.
  SaveData saved;
  ASSERT_TRUE(savedRecord(saved));
  EXPECT_EQ(saved.ParkingLevel, 1);
  EXPECT_EQ(saved.LotManagementLevel, 1);
  EXPECT_FALSE(saved.isLotManagementUnlocked);
  EXPECT_EQ(saved.currentVehiclePack, 0);
  EXPECT_EQ(saved.BarrierPowerUps, 2);
  EXPECT_EQ(saved.CharacterPowerUps, 2);
  EXPECT_EQ(saved.HammerPowerUps, 2);
  // The next visit agrees.
  l.reset();
  // The old launch is destroyed first, because a plain assignment would run open() while the first
  // world still lives. `m` and `hero` point into that old world and must not be used from here on.
  l = open();
  EXPECT_FALSE(menu(*l).lotMngmntModeBtn->GetComponent<platform::Button>()->interactable);
  EXPECT_FALSE(menu(*l).challangeLevelsArr[1]->child(1)->activeSelf());
}

TEST_F(MenuPresses, ToastsReadWellFadeWithTheirBoxAndLetPressesThrough) {
  auto l = open();
  GSF_MainMenu& m = menu(*l);
  struct Case {
    platform::Text* label;
    platform::Color ink;
  };
  // Both extremes and a pale tint, as the box lets part of the backdrop through.
  const platform::Color under[] = {
      platform::Color::black(), platform::Color::white(), {0.96f, 0.97f, 1.0f, 1}};
  // The common toast is tried in white and in black because the shop uses both inks.
  for (Case c : {Case{m.toastMsg.get(), platform::Color::white()},
                 Case{m.toastMsg.get(), platform::Color::black()},
                 Case{m.challangeModeToast.get(), platform::Color::black()}}) {
    SCOPED_TRACE(c.label->gameObject().name);
    // The challenge list's toast shows inside its panel.
    tap(*l, l->world.Find("ChallengesButton"));
    Helper::ShowMessage(c.label, menu_texts::kVehiclePackPurchased, c.ink, 3);
    auto* box = c.label->gameObject().GetComponent<platform::Image>();
    ASSERT_NE(box, nullptr);
    // The loop covers about 3.7 s: the 3 s asked for, the fade, and a little more.
    for (double t = 0; t < 3.7; t += 0.1) {
      l->run.stepSeconds(0.1);
      // Once hidden, the toast has no place on screen to measure.
      if (!c.label->gameObject().activeSelf()) break;
      EXPECT_NEAR(box->color.a, c.label->color.a, 0.02) << "at " << t << " s";
      // Contrast is judged while the ink is opaque, since fading text loses it on purpose. 4.5 is
      // WCAG's AA minimum for normal text.
      if (c.label->color.a > 0.99f) {
        for (platform::Color u : under) EXPECT_GE(contrast(c.label->color, box->color, u), 4.5f);
      }
      // A press at its centre goes to what lies under it.
      const auto rect = pointer->screenRect(c.label->gameObject());
      ASSERT_TRUE(rect);
      const platform::CanvasScale canvas = pointer->canvas();
      const platform::UiLayout layout = platform::UiLayout::Build(l->world, canvas);
      const int hit = layout.hitTest(canvas.toCanvas(rect->center()));
      // A negative index means that nothing takes the press there, which is fine too.
      if (hit >= 0) {
        EXPECT_NE(layout.nodes()[static_cast<size_t>(hit)].object, &c.label->gameObject());
      }
    }
    EXPECT_FALSE(c.label->gameObject().activeSelf()) << "gone after 3.6 s";
    // Closed so that the next round can reach the home screen's button again.
    tap(*l, find(*l, "SafeArea/Panels/ChallengesPanel/Card/CloseButton"));
  }
}

TEST_F(MenuPresses, TheGaragesVideoOfferComesBackOnceTheNextVideoHasLoaded) {
  auto l = open();
  l->run.stepSeconds(2);
  tap(*l, l->world.Find("GarageButton"));
  tap(*l, menu(*l).btnsArr[2].get());
  GameObject* watch = find(*l, "SafeArea/Panels/ShopPanel/Card/PanelCASH/WatchButton");
  ASSERT_NE(watch, nullptr);
  auto offered = [&] {
    return watch->GetComponent<platform::Button>()->interactable &&
           !watch->findChild("NoVideo")->activeSelf();
  };
  // The second round shows that the offer returns by itself after a video has been used up.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(l->run.runUntil(offered, 600));
    const int cash = save(*l).Cash;
    tap(*l, watch);
    l->run.stepSeconds(front_testing::kOnScreen + 0.5);
    EXPECT_EQ(save(*l).Cash, cash + 1000);
    // The reward panel is closed first so that the next round's tap reaches the watch button.
    tap(*l, find(*l, "SafeArea/Panels/RewardedPanel/Card/OkButton"));
  }
}

TEST_F(MenuPresses, TheGarageMarksTheTrailInUseAndKeepsEachPadlockClearOfItsWord) {
  seed([](SaveData& s, platform::PlayerPrefs&) { s.Coins = 100000; });
  auto l = open();
  GSF_MainMenu& m = menu(*l);
  tap(*l, l->world.Find("GarageButton"));
  tap(*l, m.btnsArr[1].get());
  const platform::CanvasScale canvas = pointer->canvas();
  const platform::UiLayout layout = platform::UiLayout::Build(l->world, canvas);
  // Starts at 1 because pack 0 is open from the beginning.
  for (int i = 1; i < 6; ++i) {
    GameObject* group = m.trailsArr[i]->child(1);
    GameObject* padlock = group->findChild("LockIcon/Disc");
    GameObject* word = group->findChild("LockedWord");
    ASSERT_TRUE(padlock && word);
    const int a = layout.indexOf(padlock), b = layout.indexOf(word);
    // indexOf gives a negative number for an object that is not laid out, and it is used as an
    // index just below.
    ASSERT_TRUE(a >= 0 && b >= 0);
    EXPECT_FALSE(testing_support::Overlaps(layout.nodes()[a].rect, layout.nodes()[b].rect))
        << testing_support::Describe(layout.nodes()[a]) << " and "
        << testing_support::Describe(layout.nodes()[b]);
  }
  // Lists the marked trails, so comparing with {3} proves both that 3 is marked and that no other
  // is. A badge counts only when its parents are active too, so the trails tab has to be open.
  auto badges = [&] {
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
      GameObject* badge = m.trailsArr[i]->findChild(GSF_MainMenu::kInUseBadge);
      if (badge && badge->activeInHierarchy()) shown.push_back(i);
    }
    return shown;
  };
  EXPECT_EQ(badges(), std::vector<int>{0});
  tap(*l, m.trailsArr[3].get());
  EXPECT_EQ(save(*l).currentTrailPack, 3);
  EXPECT_EQ(badges(), std::vector<int>{3});
  tap(*l, m.trailsArr[0].get());
  EXPECT_EQ(badges(), std::vector<int>{0});
}

}  // namespace
