#pragma once
// The level capture tool of the authoring scenes. On the level state's
// object, before its first frame, it reads the vehicles, barriers and
// pedestrians placed by hand under the level state's containers and writes
// their layout into the level asset, unless the asset says it is already
// stored. The pedestrians' routes follow 0.2 s later, once every
// pedestrian has recorded its own. Nothing in the game uses it.
//
// A malformed scene (a container missing, a child without the component
// its container calls for, fewer vehicles than `totalVehicles`) is found
// before anything is written: the capture logs why and leaves the asset as
// it was, so a designer never ends up with half a level.
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/sequence.h"
#include "puzzle_world/level_data.h"

class LevelFunctionality;

class SpawnScriptableLevel : public platform::Component {
 public:
  // The asset to fill; shared with whoever stores it once the capture is over.
  std::shared_ptr<LevelData> lvlData;
  platform::Ref<LevelFunctionality> _zazurirEvuLvl;
  // Between the capture's steps, game time.
  platform::WaitForSeconds delay{0.01f};

  void Start() override;
  platform::Sequence SaveData();
  platform::Sequence SetWaypointsInfo();

  // For a tool that drives the scene headless: "Save Completed" was logged
  // and the route copy, if one was started, is over too.
  bool finished() const;
  // Why the capture stopped, naming the container and the child; empty
  // while nothing is wrong.
  const std::string& problem() const { return problem_; }

 private:
  void stop(std::string why);

  bool saveCompleted_ = false;
  platform::SequenceHandle routeCopy_;
  std::string problem_;
};

// The line the capture logs when the layout is in the asset.
inline constexpr const char* kSaveCompletedLine = "Save Completed";
