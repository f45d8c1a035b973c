#pragma once
// The state of one puzzle level: how many vehicles were placed and have
// left, the move budget of a boss level, and the single decision between
// winning and losing. Sits on the level root.
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"

class GameplayHandler;

class LevelFunctionality : public platform::Component {
 public:
  // The live level state; registered when created, if none is.
  static LevelFunctionality* instance(const platform::World& world);

  int totalVehicles = 0;
  int vehiclesParked = 0;
  // The outcome of the level has been decided.
  bool flag = false;
  platform::Ref<platform::GameObject> hurldesParentObj;
  platform::Ref<platform::GameObject> characters;
  platform::Ref<platform::GameObject> vehiclesContainer;
  platform::Ref<platform::GameObject> envGO;
  bool isBossLevel = false;
  int totalMoves = 0;
  platform::Ref<GameplayHandler> _gameplayHandler;

  void Awake() override;
  void Start() override;

  // A vehicle has left (or was removed): completes the level once all have.
  void CheckCompletionStatus();
  // A vehicle hit a pedestrian: fails the level unless it is decided.
  void CheckFailStatus();
  // Shows the power-up buttons this level can use.
  void PowerUpBtnsActivation();
  // The barrier container is there and holds at least one barrier: a lot
  // without barriers offers no barrier power-up.
  bool hasBarriers() const;
};
