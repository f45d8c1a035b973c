// The map of the levels, reached from the main menu and pressed at the
// centres of its tiles through the interface (with the test ads' banner at
// the top, which the map keeps clear of): open and locked levels, best
// stars, bosses, a replay that plays the tapped level and keeps the save at
// the level reached, and the way back.
#include <gtest/gtest.h>

#include "frontend/gsf_level_selection.h"
#include "frontend/scene_names.h"
#include "menu_fixture.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/render/ad_views.h"
#include "platform/render/screen_pointer.h"
#include "progress/level_stars.h"

namespace {

using front_testing::Launch;
using front_testing::MenuFixture;
using platform::GameObject;

class LevelMap : public MenuFixture {
 protected:
  void SetUp() override {
    seed([](SaveData& s, platform::PlayerPrefs& prefs) {
      s.ParkingLevel = 15;
      RecordStars(prefs, 3, 3);
      RecordStars(prefs, 11, 2);
      RecordStars(prefs, 14, 1);
    });
  }
  // The menu, then its LEVELS button tapped at its centre.
  std::unique_ptr<Launch> openMap() {
    auto l = openMenuToPress();
    tap(*l, l->world.Find("MenuCanvas")->findChild("SafeArea/Home/Buttons/LevelsButton"));
    EXPECT_TRUE(l->run.runUntil(
        [&] { return l->world.scenes().activeSceneName() == scene_names::kLevelSelection; }, 300));
    // As the window forgets a gesture on a scene change.
    pointer->reset();
    l->run.stepSeconds(0.5);
    EXPECT_TRUE(
        l->run.runUntil([&] { return platform::VisibleAdOverlays(l->world).empty(); }, 600));
    return l;
  }
  static LevelTile& tile(Launch& l, int n) {
    return *GSF_LevelSelection::instance(l.world)->tiles[static_cast<size_t>(n - 1)];
  }
};

TEST_F(LevelMap, ShowsEveryLevelOpenUpToTheLevelReachedWithItsStarsAndBosses) {
  auto l = openMap();
  GSF_LevelSelection& map = *GSF_LevelSelection::instance(l->world);
  ASSERT_EQ(map.tiles.size(), 66u);
  for (int n = 1; n <= 66; ++n) {
    LevelTile& t = tile(*l, n);
    EXPECT_EQ(t.lock->activeSelf(), n > 15) << n;
    EXPECT_EQ(t.GetComponent<platform::Button>()->interactable, n <= 15) << n;
    EXPECT_EQ(t.gameObject().findChild("Boss") != nullptr, n % 11 == 0) << n;
  }
  EXPECT_EQ(tile(*l, 3).stars->text, StarsText(3, tile(*l, 3).starWon, tile(*l, 3).starNotWon));
  EXPECT_EQ(tile(*l, 11).stars->text, StarsText(2, tile(*l, 11).starWon, tile(*l, 11).starNotWon));
  EXPECT_EQ(tile(*l, 4).stars->text, StarsText(0, tile(*l, 4).starWon, tile(*l, 4).starNotWon));
  EXPECT_EQ(map.totalStars->text, "\xE2\x98\x85 6 / 198");
  // A locked tile takes no press.
  tap(*l, &tile(*l, 20).gameObject());
  l->run.stepSeconds(0.5);
  EXPECT_EQ(l->world.scenes().activeSceneName(), scene_names::kLevelSelection);
  tap(*l, l->world.Find("MapCanvas")->findChild("SafeArea/TopBar/BackButton"));
  EXPECT_TRUE(l->run.runUntil(
      [&] { return l->world.scenes().activeSceneName() == scene_names::kMainMenu; }, 300));
}

TEST_F(LevelMap, ATappedLevelIsPlayedAndTheSaveKeepsTheLevelReached) {
  auto l = openMap();
  tap(*l, &tile(*l, 5).gameObject());
  EXPECT_TRUE(l->run.runUntil(
      [&] { return l->world.scenes().activeSceneName() == scene_names::kPuzzle; }, 300));
  EXPECT_EQ(save(*l).ParkingLevel, 5);
  SaveData stored;
  ASSERT_TRUE(savedRecord(stored));
  EXPECT_EQ(stored.ParkingLevel, 15);
}

}  // namespace
