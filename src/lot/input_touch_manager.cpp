#include "lot/input_touch_manager.h"

#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/lot_names.h"
#include "lot/next_level_purchase.h"
#include "lot/parked_lot_handler.h"
#include "lot/start_point.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "progress/save_data.h"

namespace {

using platform::GameObject;

// Where the primary pointer went down this frame: a touch or the first
// mouse button.
bool pressedThisFrame(const platform::Input& input, platform::Vec2& at) {
  // The mouse is asked first, and one press per frame is reported: with two touches beginning
  // together, the first in the list counts.
  if (input.GetMouseButtonDown(0)) {
    at = {input.mousePosition().x, input.mousePosition().y};
    return true;
  }
  for (const platform::Touch& t : input.touches())
    if (t.phase == platform::TouchPhase::Began) {
      at = t.position;
      return true;
    }
  return false;
}

bool showing(const platform::Ref<GameObject>& o) {
  return o && o->activeInHierarchy();
}

template <class T>
T* carriedBy(const GameObject* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

// Without save data the answer is -1, which matches no tutorial step.
int tutorialStep(platform::World& world) {
  const SaveData* s = SaveData::Instance(world);
  return s ? s->LotManagementTutorial : -1;
}

}  // namespace

void InputTouchManager::Update() {
  platform::Vec2 at;
  if (!pressedThisFrame(world().input(), at)) return;
  // The loading screen and the ad panel cover the lot: a press lands on
  // them, never on what is under them (a second press on the next-level
  // button while its load runs would buy it twice).
  if (GameController* gc = gameControllerRf.get())
    if (showing(gc->loadingScreen) || showing(gc->adLoadPanel)) return;
  tapAt(at);
}

// Does not look at the loading screen or the ad panel; Update does that before calling it.
void InputTouchManager::tapAt(platform::Vec2 screen) {
  platform::Camera* camera = platform::Camera::main(world());
  if (!camera) return;
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(world(), camera->ScreenPointToRay(screen), hit)) return;
  GameObject* object = hit.gameObject();
  if (!object) return;
  // An object with none of these tags ends the press, even if a spot lies behind it.
  if (object->CompareTag(lot_names::kParkingPoint))
    onSpot(*object);
  else if (object->CompareTag(lot_names::kStandPoint))
    onStand(*object);
  else if (object->CompareTag(lot_names::kPurchaseButton))
    onPurchaseButton(*object);
}

void InputTouchManager::onSpot(GameObject& hit) {
  DestinationHandler* spot = hit.GetComponent<DestinationHandler>();
  StartPoint* stand = CurrentPoint.get();
  if (!spot || !stand || spot->Parkingsituation != CurrentParkState::IsFree ||
      stand->CurrentStandSituation != CurrentParkState::IsFilled)
    return;
  if (ParkedLotHandler* lot = ParkedLotRef.get()) lot->PlaceingADesiredCar(stand, spot);
  // A bay that refused the car leaves the hand where it is: the car still
  // waits for the bay the hand points at.
  if (stand->CurrentStandSituation == CurrentParkState::IsFilled) return;
  if (tutorialStep(world()) == 2)
    if (GameController* gc = gameControllerRf.get()) {
      gc->moveShowHandToPos();
      gc->disabelHandObj();
    }
}

void InputTouchManager::onStand(GameObject& hit) {
  StartPoint* stand = hit.GetComponent<StartPoint>();
  if (!stand || stand->CurrentStandSituation != CurrentParkState::IsFilled) return;
  CarHandler* car = stand->CurrentCar.get();
  // A car still gliding onto the stand cannot be chosen yet.
  if (!car || car->CarSituationState != CarSituationStates::CanMove) return;
  CurrentPoint = stand;
  stand->StartLightDecision(platform::Color::green());
  if (ParkedLotHandler* lot = ParkedLotRef.get(); lot && lot->thissource)
    lot->thissource->PlayOneShot(lot->CarClick);
  // Step 1 has a cash threshold of 0, so the hand moves on at once and step 2 is saved.
  if (tutorialStep(world()) == 1)
    if (GameController* gc = gameControllerRf.get()) gc->moveShowHandToPos();
}

void InputTouchManager::onPurchaseButton(GameObject& button) {
  GameController* gc = gameControllerRf.get();
  if (!gc) return;
  const GameObject* parent = button.parent();
  const GameObject* grandparent = parent ? parent->parent() : nullptr;
  if (auto* stand = carriedBy<StartPoint>(grandparent))
    gc->OnstartPointsPurchase(stand);
  else if (auto* spot = carriedBy<DestinationHandler>(grandparent))
    gc->OnDestinationPointsPurchaseClick(spot);
  else if (auto* offer = carriedBy<NextLevelPurchase>(parent))
    gc->onNextLevelPurchase(offer);
}

void InputTouchManager::onTutorialHand() {
  GameController* gc = gameControllerRf.get();
  platform::Camera* camera = platform::Camera::main(world());
  if (!gc || !camera) return;
  // The step that placed the hand: the saved step is the next one.
  const int shown = tutorialStep(world()) - 1;
  if (!GameController::handPointsAtTag(shown)) {
    const size_t i = static_cast<size_t>(shown);
    if (shown < 0 || i >= gc->moveHandPos.size() || !gc->moveHandPos[i]) return;
    const platform::Vec3 tip =
        camera->WorldToScreenPoint(gc->moveHandPos[i]->transform().position());
    tapAt({tip.x, tip.y});
  } else {
    gc->buyWhatTheHandPointsAt(shown);
  }
}

// The subscribers are scene objects, so the list is emptied before the load destroys them.
void InputTouchManager::resets() {
  GameController::onUpdateCashEventForPurchase(world()).Clear();
  world().scenes().LoadScene(world().scenes().activeSceneName());
}
