#pragma once
// Plays the current puzzle level the way a player would, with the shortest
// solution the level solver finds: closes the pedestrian notice or the
// challenge introduction when one shows, then, move by move, waits until no
// vehicle is driving inside the lot and swipes the next vehicle with the
// pointer, the way it is to travel. It ends when the level is won or lost,
// or as stuck when a swipe drives nothing or the solution runs out without
// a result, and as not built when the level's build stops.
//
// The solution is worked out from the level asset, not from the scene: the
// asset's vehicles are spawned in order, so move k's vehicle is the k-th
// vehicle spawned.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/sequence.h"
#include "puzzle_world/lot_grid.h"

class MovementScript;

class SolutionPlayer : public platform::Component {
 public:
  enum class Outcome { Playing, Won, Lost, Stuck, NotBuilt };

  // Asset index of the level being played (0 to 65, 150 to 159).
  int assetIndex = 0;
  // Pixels a swipe travels, and frames it takes.
  float swipePixels = 60;
  int swipeFrames = 4;
  // Game seconds a single move may take before the player calls it stuck.
  float moveTimeout = 20;
  // Game seconds the player looks at the lot before each move (0: none, as
  // the autoplay plays; a test of a person's session gives them time to think).
  float thinkSeconds = 0;
  // Called once, when the outcome is known.
  std::function<void(SolutionPlayer&)> onFinished;

  Outcome outcome() const { return outcome_; }
  bool finished() const { return outcome_ != Outcome::Playing; }
  int movesMade() const { return moves_; }
  int movesPlanned() const { return planned_; }
  // Game seconds from the first swipe to the end.
  double seconds() const { return seconds_; }
  // Why it got stuck or the level was not built, in words.
  const std::string& problem() const { return problem_; }
  // Ends a play that has no outcome yet as stuck, for `why`.
  void giveUp(std::string why);

  void Start() override;

 private:
  platform::Sequence play();
  platform::Sequence swipe(MovementScript& vehicle, int swipeDirection);
  bool vehicleDriving() const;
  // Screen point to press on to pick the vehicle: on its roof, where no
  // other object stands in front of it.
  platform::Vec2 pressPoint(const MovementScript& vehicle);
  bool decided() const;
  void closePopups();
  bool adOnScreen();
  void finish(Outcome outcome, std::string problem = {});

  std::vector<platform::Ref<MovementScript>> vehicles_;
  lot_grid::LotSize lot_{6, 8};
  Outcome outcome_ = Outcome::Playing;
  int moves_ = 0;
  int planned_ = 0;
  double startedAt_ = -1;
  double seconds_ = 0;
  std::string problem_;
};

// "won", "lost", "stuck", "not built" or "playing".
const char* OutcomeName(SolutionPlayer::Outcome outcome);
