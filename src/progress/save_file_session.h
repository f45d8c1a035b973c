#pragma once
// How the save file is treated in this run of the app, beside the record
// itself: set by loading and by the command line, read by every save.
namespace platform {
class World;
}

struct SaveFileSession {
  // The file at the save path could not be read (no permission, or it is a
  // directory, a pipe or a device): it is no damaged save, so it is left as
  // it is and nothing is written over it until a later load can read it.
  bool leftAlone = false;
  // While the level played is below this, the file keeps this level
  // (`--level` replays an earlier level without taking the player's
  // progress back); 0 when no such floor holds.
  int keepParkingLevelAtLeast = 0;
};

// The world's session, made on first use.
SaveFileSession& SaveFileSessionOf(platform::World& world);
