#pragma once
// "EXIT THE GAME?" over a screen: the player's own close (the window's close
// button, Escape or a phone's back key) asks before the game quits. Asked,
// a second back keeps playing and a second close quits. While the question
// is up the game's time and sound stand still; they go on as they were.
//
// On a screen with no back of its own (consent, splash, lot) the question
// answers every request itself; a screen that has one (the puzzle pauses
// on back) leaves `takesBackRequests` off and hands it what it does not
// answer (Answer).
#include "platform/application.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"

class ExitQuestion : public platform::Component {
 public:
  using BackRequest = platform::Application::BackRequest;

  // The question's panel, hidden until asked.
  platform::Ref<platform::GameObject> panel;
  bool takesBackRequests = true;

  void Update() override;
  void OnDestroy() override;
  // Asks when not asking; asked, a back closes the question and a close quits.
  void Answer(BackRequest request);
  void Ask();
  // The STAY button: the question goes, the game goes on.
  void Stay();
  // The EXIT button.
  void Exit();
  bool asking() const;

 private:
  void letGo();

  bool holding_ = false;
  bool soundPausedBefore_ = false;
};
