#pragma once
// The first level's pointing hand: hovers over the followed vehicles one
// after another until each has driven away.
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/object_template.h"
#include "platform/sequence.h"

class Tutorial : public platform::Component {
 public:
  // The live tutorial; only while level 1 is played.
  static Tutorial* instance(const platform::World& world);

  platform::ObjectTemplate handPointerPrefab;
  std::vector<platform::Ref<platform::GameObject>> cars;
  std::vector<platform::Ref<platform::GameObject>> pointers;

  void Awake() override;
  // Follows `GO` with a hand of its own.
  void AddCar(platform::GameObject* GO);
  // Called by a vehicle crossing the edge of the parking area.
  void CarExit(platform::GameObject* exitedCar);
  // Shows the hand of the first followed vehicle only.
  void ActivePointer();
  // Started once the followed vehicles are added.
  platform::Sequence StartFunction();
};
