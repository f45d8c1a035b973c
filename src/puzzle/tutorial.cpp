/*
 * Keeps two lists in step, so that the hand at an index belongs to the vehicle at that index.
 * Adding or removing a vehicle changes both lists and then refreshes which hand shows.
 */
#include "puzzle/tutorial.h"

#include "platform/world.h"

Tutorial* Tutorial::instance(const platform::World& world) {
  return world.registered<Tutorial>();
}

void Tutorial::Awake() {
  // The first instance to register stays; a later one does not replace it.
  if (!instance(world())) world().registerInstance(this);
}

void Tutorial::AddCar(platform::GameObject* GO) {
  if (!GO) return;
  cars.emplace_back(GO);
  platform::GameObject* hand = world().Instantiate(handPointerPrefab, GO);
  if (hand) {
    hand->transform().localPosition = {0, 0, 0};
    hand->transform().localRotation = platform::IdentityQuat();
    hand->SetActive(false);
  }
  // Stored even when null, otherwise later hands would shift onto the wrong vehicles.
  pointers.emplace_back(hand);
  ActivePointer();
}

void Tutorial::ActivePointer() {
  for (auto& hand : pointers)
    if (hand) hand->SetActive(false);
  if (!pointers.empty() && pointers.front()) pointers.front()->SetActive(true);
}

void Tutorial::CarExit(platform::GameObject* exitedCar) {
  if (pointers.empty()) return;
  for (size_t i = 0; i < cars.size(); ++i) {
    if (cars[i].get() != exitedCar) continue;
    if (i < pointers.size()) {
      if (pointers[i]) pointers[i]->SetActive(false);
      // With vehicles A, B and C, B leaving removes entry 1 from both lists, and A's hand keeps
      // showing.
      pointers.erase(pointers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    cars.erase(cars.begin() + static_cast<std::ptrdiff_t>(i));
    ActivePointer();
    return;
  }
}

platform::Sequence Tutorial::StartFunction() {
  // The hands sit on the vehicles from the next frame, once they stand.
  co_await platform::NextFrame{};
  ActivePointer();
}
