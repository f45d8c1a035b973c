#pragma once
// The map of the levels ("LevelSelection", reached from the main menu): one
// tile per regular level with its best stars and the bosses marked. The
// levels up to the player's `ParkingLevel` are open (all of them once the
// puzzle mode was completed); a tile's `LevelInformation` sets the level to
// play and this controller loads the puzzle behind a loading bar. Replaying
// an earlier level never takes the player's progress back.
#include <memory>
#include <string>
#include <vector>

#include "frontend/exit_question.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/scenes.h"
#include "platform/sequence.h"
#include "platform/ui.h"

// One tile: the caption, the stars' label and the lock over it.
class LevelTile : public platform::Component {
 public:
  int levelNum = 0;
  platform::Ref<platform::Text> stars;
  platform::Ref<platform::GameObject> lock;
  platform::Ref<platform::Image> face;
  // The marks of a star won and not won (the scene may draw them with an
  // icon font, set on `stars`).
  std::string starWon = "\xE2\x98\x85", starNotWon = "\xE2\x98\x86";

  // Open or locked, with `best` stars of 0 to 3; `current` is the level to play next.
  void Show(bool open, int best, bool current);
};

class GSF_LevelSelection : public platform::Component {
 public:
  static GSF_LevelSelection* instance(const platform::World& world);

  std::vector<platform::Ref<LevelTile>> tiles;
  // All stars earned, of all there are.
  platform::Ref<platform::Text> totalStars;
  platform::Ref<platform::GameObject> loadingscreen;
  platform::Ref<platform::Image> fillbar;
  // "EXIT THE GAME?", which answers the window's close (and a back while it asks).
  platform::Ref<ExitQuestion> exitQuestion;
  std::shared_ptr<platform::AsyncOperation> async;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Loads the puzzle mode for the level the record now holds.
  void PlayLevel();
  // Back to the main menu (also the back key).
  void Back();
  // Tiles as the progress record and the stars say.
  void Refresh();

 private:
  platform::Sequence load(const char* scene);
};

// The text of a tile's stars: earned ones filled, the rest hollow.
std::string StarsText(int best, const std::string& won = "\xE2\x98\x85",
                      const std::string& notWon = "\xE2\x98\x86");
// Every eleventh regular level is a boss level, as the shipped levels are
// made: the map marks them by number, without reading each level's file.
inline bool IsBossLevelNumber(int level) {
  return level > 0 && level % 11 == 0;
}
