#pragma once
// Plays the current puzzle level by hints alone, as a check anyone can run
// (`--autoplay-hints`): first `scrambleMoves` seeded random safe swipes (no
// pedestrian route on their way, never the winning one), then, over and
// over, a press on the HINT button and the swipe it shows - waiting, where
// it says so, for the pedestrian to pass. Presses and swipes go through the
// interface's pointer routing and the controller's input as a player's do.
// The remaining minimum is the shortest win from the scrambled position, so
// a player that does what the hints show must win in exactly that many moves.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/render/ui_pointer_router.h"
#include "platform/sequence.h"
#include "puzzle_world/lot_grid.h"

class HintGuide;
class MovementScript;
namespace level_model {
class Board;
}

class HintPlayer : public platform::Component {
 public:
  enum class Outcome { Playing, Won, Lost, Stuck, NotBuilt };

  int scrambleMoves = 0;
  std::uint64_t seed = 1;
  // Pixels a swipe travels, and frames it takes.
  float swipePixels = 60;
  int swipeFrames = 4;
  // Game seconds a move (or a wait for a walker) may take before it counts as stuck.
  float moveTimeout = 30;
  std::function<void(HintPlayer&)> onFinished;

  Outcome outcome() const { return outcome_; }
  bool finished() const { return outcome_ != Outcome::Playing; }
  // Counted after the scramble.
  int movesMade() const { return moves_; }
  int hintsUsed() const { return hints_; }
  // The shortest win from the scrambled position; -1 until known.
  int remainingMinimum() const { return remaining_; }
  const std::string& problem() const { return problem_; }
  void giveUp(std::string why);
  // Won in exactly the remaining minimum.
  bool proved() const { return outcome_ == Outcome::Won && moves_ == remaining_; }

  void Start() override;

 private:
  platform::Sequence play();
  platform::Sequence scramble(const level_model::Board& board, int budget);
  platform::Sequence followHints(const level_model::Board& board);
  platform::Sequence swipe(MovementScript& vehicle, platform::Vec2 way);
  platform::Sequence tapHint();
  platform::Sequence settle();
  void deliver(platform::PointerEvent::Kind kind, platform::Vec2 at);
  bool restless() const;
  void finish(Outcome outcome, std::string problem = {});

  HintGuide* guide_ = nullptr;
  std::vector<platform::Ref<MovementScript>> vehicles_;
  lot_grid::LotSize lot_{6, 8};
  platform::UiPointerRouter router_;
  Outcome outcome_ = Outcome::Playing;
  int moves_ = 0;
  int hints_ = 0;
  int remaining_ = -1;
  int stockBefore_ = 0;
  int tutorialBefore_ = 0;
  std::string problem_;
};

// "won", "lost", "stuck", "not built" or "playing".
const char* OutcomeName(HintPlayer::Outcome outcome);
