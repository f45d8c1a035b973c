#pragma once
// The session state of one run of the app; never stored.
namespace platform {
class World;
}

class GameManager {
 public:
  // Number of regular puzzle levels.
  static constexpr int totalParkingLevels = 66;

  // The progress record has been created and loaded in this run.
  bool Initialized = false;
  // Challenge level to play, 1 to 10 (when isChallangeLevel).
  int CurrentChallangeLevel = 0;
  bool isChallangeLevel = false;
  // Rewarded videos shown in this run.
  int videoShowCount = 0;

  // The one session state of the world, created on first access.
  static GameManager& Instance(platform::World& world);

  // Called by the instruction tutorial when its last step is done; nothing
  // listens yet.
  void TaskComplete() {}
};
