#pragma once
// The main menu on a data directory whose save file and preferences a test
// prepares first, as an earlier run of the game would have left them.
#include <functional>
#include <memory>

#include "front_fixture.h"
#include "frontend/gsf_main_menu.h"
#include "platform/render/screen_pointer.h"
#include "progress/save_data.h"

namespace front_testing {

class MenuFixture : public FrontFixture {
 protected:
  // Writes the save file as `change` leaves a fresh record (and any
  // preferences it sets), in a launch of its own.
  void seed(const std::function<void(SaveData&, platform::PlayerPrefs&)>& change);
  // Opens the menu and runs its start-up (0.1 s to StartFunction, and a frame).
  std::unique_ptr<Launch> openMenu();
  static GSF_MainMenu& menu(Launch& l) { return *GSF_MainMenu::instance(l.world); }
  static SaveData& save(Launch& l) { return *SaveData::Instance(l.world); }
  // The record as the save file holds it now, read the way the game reads
  // it; false when its hash is not accepted.
  bool savedRecord(SaveData& out);
  // The menu as a player meets it: its staged entrance shown and the ad it
  // may open with waited out, `pointer` pressing its screen.
  std::unique_ptr<Launch> openMenuToPress();
  // A press and release at the centre of `object`, a frame each.
  void tap(Launch& l, const platform::GameObject* object);

  std::unique_ptr<platform::ScreenPointer> pointer;
};

}  // namespace front_testing
