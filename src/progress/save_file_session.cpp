/*
 * Holds one session per world, created on first request, and keeps the level reached as a floor
 * while an earlier level is replayed.
 */
#include "progress/save_file_session.h"

#include <algorithm>
#include <memory>

#include "platform/world.h"
#include "progress/save_data.h"

SaveFileSession& SaveFileSessionOf(platform::World& world) {
  if (!world.shared<SaveFileSession>()) world.setShared(std::make_shared<SaveFileSession>());
  return *world.shared<SaveFileSession>();
}

void PlayLevelKeepingProgress(platform::World& world, SaveData& record, int level) {
  SaveFileSession& session = SaveFileSessionOf(world);
  // Reached 12, replaying 5: the floor becomes 12, and the max keeps it at 12 when a replay of 3
  // starts from 5.
  if (record.ParkingLevel > level)
    session.keepParkingLevelAtLeast =
        std::max(session.keepParkingLevelAtLeast, record.ParkingLevel);
  record.ParkingLevel = level;
}
