#pragma once
// The level builder on the puzzle scene's level root: when enabled it turns
// the level asset of the level to play into the scene (camera, environment,
// vehicles one per 0.01 s, barriers, pedestrians with their routes), hands
// the counts to the level state, opens input on the session controller and
// removes itself 3.5 s later. A level whose asset or authored objects are
// unusable is not built: the error is logged, the loading screen stays up
// with a message, and nothing is handed over.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/object_template.h"
#include "platform/sequence.h"
#include "puzzle_world/level_asset_list.h"

class GameplayHandler;
class LevelFunctionality;

class LevelGeneration : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;

  // Asset index: as authored, the starting point of the index rule; then
  // the index actually built.
  int32_t levelNum = 0;
  ObjectRef vehiclesContainerGO;
  ObjectRef hurdlesContainerGO;
  ObjectRef charactersContainerGO;
  platform::ObjectTemplate tutorialPrefab;
  std::vector<platform::ObjectTemplate> vehiclePrefabsArr;
  std::vector<platform::ObjectTemplate> hurdlesPrefabsArr;
  std::vector<platform::ObjectTemplate> characterPrefabsArr;
  std::vector<platform::ObjectTemplate> patchPrefabsArr;
  // Camera anchors, by envPatchIndex.
  std::vector<ObjectRef> camTransformsArr;
  std::shared_ptr<LevelAssetList> scrLevelsArr;
  platform::Ref<GameplayHandler> _gameplayHandler;
  platform::Ref<LevelFunctionality> _levelFunctionality;
  // The build's waits, real time.
  platform::WaitForSecondsRealtime delay1{0.1f};
  platform::WaitForSecondsRealtime delay01{0.01f};

  void OnEnable() override;
  void OnDestroy() override;
  platform::Sequence EnableFunction();
  void DestroyGO();
  const platform::NamedOperations* operations() const override;

 private:
  // Between enabling and the end of the build (physics stepping is off).
  bool building_ = false;
};

// Both class names of the builder are the same component.
using GenerateLevel = LevelGeneration;

// Shown on the loading screen when a level cannot be built.
inline constexpr const char* kLevelLoadFailedMessage = "THIS LEVEL COULD NOT BE LOADED";
// Name of the loading screen's label for that message.
inline constexpr const char* kLoadingErrorLabel = "ErrorMessage";
