#pragma once
// A car of the lot: its patience on a stand, the turn into its spot, the
// pause and paying bar, the payment, backing out, driving away and going
// back to its pool. Its path-finding agent (platform::NavAgent) and arrival
// watcher sit on the same object.
#include "lot/lot_enums.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/sequence.h"
#include "platform/ui.h"

class DestinationHandler;
class GameController;
class InputTouchManager;
class StartPoint;

namespace platform {
class NavAgent;
}

class CarHandler : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;

  // Patience below these shares turns the bar magenta, then red.
  static constexpr float kMediumPatience = 0.7f;
  static constexpr float kLowPatience = 0.3f;
  // Durations, seconds.
  static constexpr float kGiveUpSeconds = 1;
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kPauseBeforePaying = 1;
  static constexpr float kBackOutSeconds = 0.8f;
  static constexpr float kDriveAwaySeconds = 4;

  CarSituationStates CarSituationState = CarSituationStates::IsFreenNow;
  Cartype CarType = Cartype::simple;
  // The bar over the car; its first child carries FillerImage.
  ObjectRef Fillertimer;
  platform::Color startFiller{0, 1, 0, 1};
  platform::Color mediumFiller{1, 0, 1, 1};
  platform::Color EndFiller{1, 0, 0, 1};
  // The car's price tag; its first child carries Reward.
  ObjectRef priceObj;
  int rewardedCash = 0;
  platform::Ref<GameController> GCRef;
  platform::Ref<InputTouchManager> InputRef;
  platform::Ref<DestinationHandler> CurrentDesScript;
  // --- computed before the first frame ---
  platform::Ref<platform::Image> FillerImage;
  platform::Ref<platform::Text> Reward;
  float ParkCompleteFillerSpeed = 0;
  bool playHorn = true;

  void Start() override;
  // The stand manager's hand-over once the car stands on `currentPoint`.
  void onStartStandReached(float StartTimerTime, float DecreaseSpeed, float increaseSpeed,
                           StartPoint* currentPoint);
  void stopTimerCorotine();
  // The arrival watcher's message: the parking drive is over.
  void ParkingDoneAtPlace();

  platform::Sequence StartTimer(float StartTimerTime, float DecreaseSpeed, float increaseSpeed,
                                platform::Ref<StartPoint> currentPoint);
  platform::Sequence moveBackToStart(ObjectRef backPos, float time);
  platform::Sequence SmoothSetRotation(platform::Ref<DestinationHandler> currnetDes, float time);
  platform::Sequence afterParkingComplete();
  platform::Sequence exitToPos(ObjectRef pos, float time);

  const platform::NamedOperations* operations() const override;

 private:
  platform::NavAgent* agent() const;
  void setBar(float fill, platform::Color color);
  void forgetChoiceOf(const StartPoint& stand);
};
