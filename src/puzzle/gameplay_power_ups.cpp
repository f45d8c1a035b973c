// GameplayHandler: the three power-ups (barriers off, pedestrians standing
// still, the hammer), their stocks, timers and purchase with coins.
#include <algorithm>
#include <cmath>

#include "frontend/helper.h"
#include "platform/highlight.h"
#include "platform/physics/physics.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_data_ranges.h"
#include "puzzle/cs_highlighter_controller.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle/puzzle_texts.h"
#include "puzzle/scene_refs.h"
#include "puzzle/tagged_objects.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/puzzle_tags.h"
#include "puzzle_world/waypoints.h"
#include "puzzle_world/waypoints1.h"

namespace {

using platform::GameObject;
using scene_refs::SetText;
using scene_refs::Show;

// After the barriers return, a touched barrier loses its collider for this long, seconds.
constexpr float kDisableFlagSeconds = 1;
// The hammer strikes this long after it appears, game seconds.
constexpr float kHammerStrikeDelay = 0.15f;
// The hammer is removed this long after its animation ended, seconds.
constexpr float kDestroyHammerDelay = 1;

void setClickable(const platform::Ref<GameObject>& button, bool clickable) {
  if (!button) return;
  if (auto* b = button->GetComponent<platform::Button>()) b->interactable = clickable;
}

// Switches the walking components and leaves the pedestrian itself active, so it stays in the
// scene and stands where it was.
template <class Walker>
void setWalking(GameObject& pedestrian, bool on) {
  for (auto* w : pedestrian.GetComponentsInChildren<Walker>(true)) w->setEnabled(on);
}

// The whole seconds left ("6" at the start, "1" in the last second) on a
// running power-up's button, or nothing once it ended.
void showTimeLeft(const platform::Ref<platform::Text>& label, bool running, float seconds) {
  if (!label) return;
  label->gameObject().SetActive(running);
  if (running) label->text = std::to_string(std::max(1, static_cast<int>(std::ceil(seconds))));
}

}  // namespace

// ---------------------------------------------------------------- buttons

bool GameplayHandler::usePowerUp(int id, int& stock, const platform::Ref<GameObject>& button,
                                 const platform::Ref<platform::Text>& count,
                                 const platform::Ref<GameObject>& tutorialPanel) {
  isTutorialActiveFlag = false;
  // An empty stock turns the press into an offer to buy. The false result tells the caller to
  // start no effect.
  if (stock <= 0) {
    openBuyPanel(id);
    return false;
  }
  // The button goes off so that a second press cannot spend another item; advancePowerUpTimers or,
  // for the hammer, strikeWithHammer turns it on again.
  setClickable(button, false);
  // stock is a reference into the save data, so it must be lowered before SaveProgress for the
  // file to hold the new count.
  --stock;
  GSF_SaveLoad::SaveProgress(world());
  SetText(count, std::to_string(stock));
  Show(tutorialPanel, false);
  scene_refs::ShowHand(button, false);
  return true;
}

// powerUpID has to be set first, since powerUpPrice reads it. It also tells
// PurchasePowerUpWithCoins and the rewarded video's grant later which power-up to add.
void GameplayHandler::openBuyPanel(int id) {
  powerUpID = id;
  SetText(coinsAmountForPowerUpsPurchase,
          std::to_string(powerUpPrice()) + puzzle_texts::kCoinsSuffix);
  Show(rewardedPanelForPowerUps, true);
}

// Price of the power-up in powerUpID. An unknown id costs 0, and PowerUpsAddition adds nothing for
// it.
int GameplayHandler::powerUpPrice() const {
  switch (powerUpID) {
    case kBarriersPowerUpID:
      return coinsForPurchasingBarrierPowerUps;
    case kCharactersPowerUpID:
      return coinsForPurchasingCharacterPowerUps;
    case kHammerPowerUpID:
      return coinsForPurchasingHammerPowerUps;
    case kHintPowerUpID:
      return coinsForPurchasingHintPowerUps;
    default:
      return 0;
  }
}

void GameplayHandler::DisableBarriersPowerUp() {
  if (!_saveData) return;
  const bool used =
      usePowerUp(kBarriersPowerUpID, _saveData->BarrierPowerUps, disableBarriersPowerUpBtn,
                 disableBarriersCount, barrierTutorialPanel);
  if (!used) return;
  // From here advancePowerUpTimers counts the time down. The item is spent and the timer runs even
  // in a level without barriers.
  disableBarriersPowerUpUsed = true;
  showTimeLeft(barriersTimeLeft, true, timeLeftForDisablingBarriers);
  if (_levelFunctionality && _levelFunctionality->hurldesParentObj)
    DisableBarriesMethod(_levelFunctionality->hurldesParentObj.get(), false);
}

// Takes the same steps as DisableBarriersPowerUp with a timer of its own, so both effects can run
// at once.
void GameplayHandler::DisableGranniesPowerUp() {
  if (!_saveData) return;
  const bool used =
      usePowerUp(kCharactersPowerUpID, _saveData->CharacterPowerUps, disableGranniesPowerUpBtn,
                 disableGranniesCount, characterTutorialPanel);
  if (!used) return;
  disableGranniesPowerUpUsed = true;
  showTimeLeft(granniesTimeLeft, true, timeLeftForDisablingGrannies);
  if (_levelFunctionality && _levelFunctionality->characters)
    DisableGranniesMethod(_levelFunctionality->characters.get(), false);
}

void GameplayHandler::HammerPowerUp() {
  if (!_saveData) return;
  const bool used = usePowerUp(kHammerPowerUpID, _saveData->HammerPowerUps, hammerPowerUpBtn,
                               hammerCount, hammerTutorialPanel);
  if (!used) return;
  // The two flags differ: hammerPowerUpInUse arms the next press in selectUnder and is cleared by
  // the strike, while hammerPowerUpUsed makes commandSelected drive no vehicle.
  hammerPowerUpUsed = true;
  hammerPowerUpInUse = true;
  if (GameObject* cam = world().FindWithTag(puzzle_tags::kMainCamera);
      cam && !cam->GetComponent<platform::OutlineRenderer>())
    cam->AddComponent<platform::OutlineRenderer>();
  if (_levelFunctionality && _levelFunctionality->vehiclesContainer)
    HighlightAllVehicles(_levelFunctionality->vehiclesContainer.get(), true);
}

void GameplayHandler::PurchasePowerUpWithCoins() {
  if (!_saveData) return;
  const int price = powerUpPrice();
  if (_saveData->Coins < price) {
    Helper::ShowMessage(powerupToast.get(), puzzle_texts::kNotEnoughCoinsForPowerUp,
                        platform::Color::white(), puzzle_texts::kToastSeconds);
    return;
  }
  // The item and the charge both land before SaveProgress, so one save holds them together. Coins
  // equal to the price are enough: 200 coins and a price of 200 leave 0.
  PowerUpsAddition();
  _saveData->Coins -= price;
  GSF_SaveLoad::SaveProgress(world());
  UpdateCoins();
  Show(rewardedPanelForPowerUps, false);
}

// Adds one of the power-up in powerUpID and updates its label, but does not save. Both the
// purchase and the rewarded grant call SaveProgress afterwards.
void GameplayHandler::PowerUpsAddition() {
  if (!_saveData) return;
  switch (powerUpID) {
    case kBarriersPowerUpID:
      SetText(disableBarriersCount, std::to_string(_saveData->BarrierPowerUps = SaturatingAdd(
                                                       _saveData->BarrierPowerUps, 1)));
      break;
    case kCharactersPowerUpID:
      SetText(disableGranniesCount, std::to_string(_saveData->CharacterPowerUps = SaturatingAdd(
                                                       _saveData->CharacterPowerUps, 1)));
      break;
    case kHammerPowerUpID:
      SetText(hammerCount, std::to_string(_saveData->HammerPowerUps =
                                              SaturatingAdd(_saveData->HammerPowerUps, 1)));
      break;
    case kHintPowerUpID:
      setHintStock(SaturatingAdd(HintStock(), 1));
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- effects

void GameplayHandler::DisableBarriesMethod(GameObject* parent, bool state) {
  // state says whether the barriers are present: false takes them off, true brings them back.
  // Bringing them back relies on TaggedBelow finding inactive objects too.
  for (GameObject* barrier : TaggedBelow(parent, puzzle_tags::kHurdle)) {
    if (auto* box = barrier->GetComponent<platform::BoxCollider>()) box->setEnabled(state);
    barrier->SetActive(state);
  }
}

// Here too false starts the effect and true ends it. Both walker types are switched, whichever the
// pedestrian carries.
void GameplayHandler::DisableGranniesMethod(GameObject* parent, bool state) {
  for (GameObject* pedestrian : TaggedBelow(parent, puzzle_tags::kGranny)) {
    setWalking<Waypoints>(*pedestrian, state);
    setWalking<Waypoints1>(*pedestrian, state);
  }
}

void GameplayHandler::HighlightAllVehicles(GameObject* parent, bool state) {
  for (GameObject* vehicle : TaggedBelow(parent, puzzle_tags::kDraggable)) {
    auto* highlighter = vehicle->GetComponent<CSHighlighterController>();
    if (!highlighter) continue;
    if (state)
      highlighter->FlashingON();
    else
      highlighter->FlashingOFF();
  }
}

// Invoked by name from advancePowerUpTimers once the barriers are back, so the name must match the
// string there.
void GameplayHandler::DisableFlag() {
  disableBarriersFlag = false;
}

// Every frame before input, in game time: a pause freezes the bars.
void GameplayHandler::advancePowerUpTimers() {
  const float dt = world().time().deltaTime;
  LevelFunctionality* level = _levelFunctionality.get();
  // Both timed effects follow these steps. With a total of 10 seconds and 2.5 left, the bar is
  // filled to 0.25 and the label shows 3, as the time is rounded up. At zero or below the label is
  // hidden and the effect ends in the same frame.
  if (disableBarriersPowerUpUsed) {
    timeLeftForDisablingBarriers -= dt;
    if (barriersFillBar)
      barriersFillBar->fillAmount = timeLeftForDisablingBarriers / totalTimeForDisablingBarriers;
    showTimeLeft(barriersTimeLeft, timeLeftForDisablingBarriers > 0, timeLeftForDisablingBarriers);
    if (timeLeftForDisablingBarriers <= 0) {
      disableBarriersPowerUpUsed = false;
      // Refilled at the end of a run, because DisableBarriersPowerUp starts the next one without
      // setting the time.
      timeLeftForDisablingBarriers = totalTimeForDisablingBarriers;
      if (barriersFillBar) barriersFillBar->fillAmount = 1;
      setClickable(disableBarriersPowerUpBtn, true);
      if (level && level->hurldesParentObj) {
        DisableBarriesMethod(level->hurldesParentObj.get(), true);
        disableBarriersFlag = true;
        Invoke("DisableFlag", kDisableFlagSeconds);
      }
    }
  }
  if (disableGranniesPowerUpUsed) {
    timeLeftForDisablingGrannies -= dt;
    if (granniesFillBar)
      granniesFillBar->fillAmount = timeLeftForDisablingGrannies / totalTimeForDisablingGrannies;
    showTimeLeft(granniesTimeLeft, timeLeftForDisablingGrannies > 0, timeLeftForDisablingGrannies);
    if (timeLeftForDisablingGrannies <= 0) {
      disableGranniesPowerUpUsed = false;
      timeLeftForDisablingGrannies = totalTimeForDisablingGrannies;
      if (granniesFillBar) granniesFillBar->fillAmount = 1;
      setClickable(disableGranniesPowerUpBtn, true);
      if (level && level->characters) DisableGranniesMethod(level->characters.get(), true);
    }
  }
}

// ---------------------------------------------------------------- hammer

void GameplayHandler::strikeWithHammer(MovementScript& vehicle) {
  // Places the hammer at the vehicle's pose and leaves the blow to the coroutine. Clearing
  // hammerPowerUpInUse makes one item good for one vehicle, and the button can be pressed again at
  // once.
  const platform::Transform& t = vehicle.transform();
  hammer = world().Instantiate(hammerObj, t.position(), t.rotation());
  VehicleToDisableOnHammerHit = &vehicle;
  StartCoroutine(MethodOnHammerAnimFinishes());
  hammerPowerUpInUse = false;
  setClickable(hammerPowerUpBtn, true);
}

platform::Sequence GameplayHandler::MethodOnHammerAnimFinishes() {
  co_await platform::WaitForSeconds{kHammerStrikeDelay};
  // The vehicle may be gone by the time the hammer lands; the reference is then empty and nothing
  // is struck.
  if (MovementScript* vehicle = VehicleToDisableOnHammerHit.get())
    vehicle->HammerCompletionMethod();
}

// Stops the flashing that HammerPowerUp started. The hammer object itself stays a little longer,
// until DestroyHammer is invoked by name.
void GameplayHandler::HammerMethod() {
  Invoke("DestroyHammer", kDestroyHammerDelay);
  if (_levelFunctionality && _levelFunctionality->vehiclesContainer)
    HighlightAllVehicles(_levelFunctionality->vehiclesContainer.get(), false);
}

void GameplayHandler::DestroyHammer() {
  if (hammer) world().Destroy(hammer.get());
}
