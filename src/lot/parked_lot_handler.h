#pragma once
// Decides whether the selected stand's car may take a tapped spot, and
// sends it there or flashes the spot red.
#include "lot/lot_enums.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/object.h"

class DestinationHandler;
class InputTouchManager;
class StartPoint;

class ParkedLotHandler : public platform::Component {
 public:
  platform::Ref<InputTouchManager> inputRef;
  platform::AudioClip rightDesClip;
  platform::AudioClip WrongDesClip;
  platform::AudioClip CarClick;
  // The sound source on its own object, taken before the first frame.
  platform::Ref<platform::AudioSource> thissource;

  void Start() override;
  // Whether a car of type `car` may park on `spot`.
  static bool Accepts(Cartype car, const DestinationHandler& spot);
  void PlaceingADesiredCar(StartPoint* currentpoint, DestinationHandler* currentPlace);
  void CarCanGo(StartPoint* startPoint, DestinationHandler* des);
  void onWronGPlaceClick(DestinationHandler* currentPlace);

 private:
  void play(const platform::AudioClip& clip);
};
