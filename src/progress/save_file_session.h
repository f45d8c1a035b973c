#pragma once
// How the save file is treated in this run of the app, beside the record
// itself: set by loading and by the command line, read by every save.
#include <optional>
#include <string>

namespace platform {
class World;
}
class SaveData;

struct SaveFileSession {
  // The file at the save path is not to be written over: it could not be
  // read (no permission, or it is a directory, a pipe or a device), or it
  // was rejected and could not be kept aside (a full disk). Progress then
  // lives in memory: saves keep the record's text in `inMemory` instead of
  // the file, and a later load in this run (the main menu's) takes it back.
  // Until anything is saved, a later load tries the file again.
  bool leftAlone = false;
  std::optional<std::string> inMemory;
  // That progress lives in memory was said (once a run).
  bool toldInMemory = false;
  // While the level played is below this, the file keeps this level
  // (an earlier level replayed does not take the player's progress back,
  // see PlayLevelKeepingProgress); 0 when no such floor holds.
  int keepParkingLevelAtLeast = 0;
};

// The world's session, made on first use.
SaveFileSession& SaveFileSessionOf(platform::World& world);

// Makes `level` the regular level to play next in `record`. A level below
// the one reached is a replay: the file keeps the level reached until play
// catches up with it, so quitting during the replay loses nothing. Every
// way to replay an earlier level goes through here (REPLAY on the
// completion panel, a tile of the level map, `--level`).
void PlayLevelKeepingProgress(platform::World& world, SaveData& record, int level);
