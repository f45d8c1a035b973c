/*
 * Prepares, opens and checks the menu through separate launches that meet in the fixture's data
 * directory. Seeding and reading back run without process objects and build no scene.
 */
#include "menu_fixture.h"

#include "frontend/scene_names.h"
#include "platform/render/ad_views.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"

namespace front_testing {

// Loads first, so a later seed changes just the fields it names and keeps the rest of what is
// stored.
void MenuFixture::seed(const std::function<void(SaveData&, platform::PlayerPrefs&)>& change) {
  Launch l(dir.path(), QuickAds(), false);
  LoadProgressRecord(l.world, true);
  change(*SaveData::Instance(l.world), l.world.prefs());
  GSF_SaveLoad::SaveProgress(l.world);
  l.world.prefs().Save();
}

std::unique_ptr<Launch> MenuFixture::openMenu() {
  auto l = launch(scene_names::kMainMenu);
  l->run.stepSeconds(0.25);
  return l;
}

std::unique_ptr<Launch> MenuFixture::openMenuToPress() {
  auto l = openMenu();
  pointer = std::make_unique<platform::ScreenPointer>(l->world, 540, 960);
  // Until the staged entrance has shown every home button, seconds.
  l->run.stepSeconds(0.5);
  EXPECT_TRUE(l->run.runUntil([&] { return platform::VisibleAdOverlays(l->world).empty(); }, 600));
  return l;
}

void MenuFixture::tap(Launch& l, const platform::GameObject* object) {
  ASSERT_NE(object, nullptr);
  const auto rect = pointer->screenRect(*object);
  ASSERT_TRUE(rect) << object->name << " is not on screen";
  // Press and release fall in separate frames, so the interface sees one before the other.
  pointer->press(rect->center());
  l.run.step();
  pointer->release(rect->center());
  l.run.step();
}

bool MenuFixture::savedRecord(SaveData& out) {
  Launch l(dir.path(), QuickAds(), false);
  // Lines logged earlier in the test are skipped, so only this load's warning makes the result
  // false; out is filled either way.
  const size_t before = log.lines().size();
  LoadProgressRecord(l.world, true);
  out = *SaveData::Instance(l.world);
  for (size_t i = before; i < log.lines().size(); ++i)
    if (log.lines()[i].text.find(GSF_SaveLoad::kModificationWarning) != std::string::npos)
      return false;
  return true;
}

}  // namespace front_testing
