#pragma once
// The lot's taps: a stand with a waiting car, then a spot; purchase
// buttons are forwarded to the controller. Each frame with a new press
// casts one ray from the main camera and acts on the nearest tap volume.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"

class GameController;
class ParkedLotHandler;
class StartPoint;

namespace platform {
class GameObject;
}

class InputTouchManager : public platform::Component {
 public:
  platform::Ref<ParkedLotHandler> ParkedLotRef;
  platform::Ref<GameController> gameControllerRf;
  // The selected stand.
  platform::Ref<StartPoint> CurrentPoint;

  void Update() override;
  // Reloads the scene at once, after emptying the cash-changed notification.
  void resets();
  // What a press at `screen` (pixels, origin bottom-left) does.
  void tapAt(platform::Vec2 screen);
  // A purchase button was pressed: the stand, spot or next level it sells
  // is bought when the cash is there. A tap volume tagged "PurchaseButton"
  // comes here, and so does a tag whose face is a button of the interface.
  void onPurchaseButton(platform::GameObject& button);
  // The tutorial's hand was pressed: a press on what it points at (the
  // stand or bay under its fingertip, or the tag it points at).
  void onTutorialHand();

 private:
  void onSpot(platform::GameObject& hit);
  void onStand(platform::GameObject& hit);
};
