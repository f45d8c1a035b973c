#include "app/autoplay/hint_player.h"

#include <algorithm>
#include <random>

#include "app/autoplay/player_hands.h"
#include "frontend/pref_keys.h"
#include "level_model/board.h"
#include "level_model/hint.h"
#include "level_model/swipe.h"
#include "platform/render/ui_layout.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_world/level_build.h"
#include "puzzle_world/movement_script.h"
#include "scenes/puzzle/hint_guide.h"

namespace {

using platform::PointerEvent;
using platform::Vec2;

// Hints enough for any check; the player's own stock is put back at the end.
constexpr int kCheckStock = 1'000'000;
// Moves beyond the remaining minimum after which the check calls it stuck.
constexpr int kSpareMoves = 30;
// Swipes tried for one move before the check calls it stuck.
constexpr int kAttempts = 3;

}  // namespace

const char* OutcomeName(HintPlayer::Outcome outcome) {
  switch (outcome) {
    case HintPlayer::Outcome::Won:
      return "won";
    case HintPlayer::Outcome::Lost:
      return "lost";
    case HintPlayer::Outcome::Stuck:
      return "stuck";
    case HintPlayer::Outcome::NotBuilt:
      return "not built";
    case HintPlayer::Outcome::Playing:
      break;
  }
  return "playing";
}

void HintPlayer::Start() {
  StartCoroutine(play());
}

void HintPlayer::finish(Outcome outcome, std::string problem) {
  outcome_ = outcome;
  problem_ = std::move(problem);
  world().prefs().SetInt(pref_keys::kHintPowerUps, stockBefore_);
  world().prefs().SetInt(pref_keys::kHintPowerUpTutorial, tutorialBefore_);
  if (onFinished) onFinished(*this);
}

void HintPlayer::giveUp(std::string why) {
  if (!finished()) finish(Outcome::Stuck, std::move(why));
}

// As the window delivers a pointer: the interface first, the rest to the game.
void HintPlayer::deliver(PointerEvent::Kind kind, Vec2 at) {
  const platform::Screen& screen = world().screen();
  const auto canvas = platform::CanvasScale::forScreen(screen.width, screen.height);
  const PointerEvent e{kind, at};
  if (!router_.route(world(), e, canvas)) world().input().queue(e);
}

bool HintPlayer::restless() const {
  GameplayHandler* gh = GameplayHandler::instance(world());
  return player_hands::VehicleDriving(vehicles_, lot_) || (guide_ && !guide_->atRest()) ||
         player_hands::AdOnScreen(world()) || !gh || !gh->swipingEnabled;
}

// Until nothing moves and the board is the player's again. The boss
// level's popup stands over the board as well: a player closes it first.
platform::Sequence HintPlayer::settle() {
  co_await platform::NextFrame{};
  co_await platform::WaitUntil{[&] {
    player_hands::ClosePopups(world());
    if (GameplayHandler* gh = GameplayHandler::instance(world()))
      player_hands::ClosePopup(gh->bossLevelPopup);
    return player_hands::Decided(world()) || !restless();
  }};
}

platform::Sequence HintPlayer::swipe(MovementScript& vehicle, Vec2 way) {
  const Vec2 from = player_hands::PressPoint(world(), vehicle);
  deliver(PointerEvent::Kind::Press, from);
  co_await platform::NextFrame{};
  for (int i = 1; i <= swipeFrames; ++i) {
    deliver(PointerEvent::Kind::Move,
            from + way * (static_cast<float>(i) / static_cast<float>(swipeFrames)));
    co_await platform::NextFrame{};
  }
  deliver(PointerEvent::Kind::Release, from + way);
  co_await platform::NextFrame{};
}

// A tap on the centre of the HINT button, where a player's finger goes.
platform::Sequence HintPlayer::tapHint() {
  GameplayHandler* gh = GameplayHandler::instance(world());
  if (!gh || !gh->hintPowerUpBtn) co_return;
  const platform::Screen& screen = world().screen();
  const auto canvas = platform::CanvasScale::forScreen(screen.width, screen.height);
  const platform::UiLayout layout = platform::UiLayout::Build(world(), canvas);
  const int node = layout.indexOf(gh->hintPowerUpBtn.get());
  if (node < 0) co_return;
  const Vec2 at = canvas.toScreen(layout.nodes()[static_cast<size_t>(node)].hitRect.center());
  deliver(PointerEvent::Kind::Press, at);
  co_await platform::NextFrame{};
  deliver(PointerEvent::Kind::Release, at);
  co_await platform::NextFrame{};
}

platform::Sequence HintPlayer::play() {
  platform::PlayerPrefs& prefs = world().prefs();
  stockBefore_ = prefs.GetInt(pref_keys::kHintPowerUps, 0);
  prefs.SetInt(pref_keys::kHintPowerUps, kCheckStock);
  // The check knows the button: no introduction holds its scramble back.
  tutorialBefore_ = prefs.GetInt(pref_keys::kHintPowerUpTutorial, 0);
  prefs.SetInt(pref_keys::kHintPowerUpTutorial, 1);
  auto buildFailure = [this] {
    auto report = world().shared<LevelBuildReport>();
    return report ? report->failure : std::string();
  };
  co_await platform::WaitUntil{[&] {
    guide_ = world().FindObjectOfType<HintGuide>();
    return !buildFailure().empty() || (guide_ && guide_->level());
  }};
  if (const std::string failure = buildFailure(); !failure.empty()) {
    finish(Outcome::NotBuilt, failure);
    co_return;
  }
  const level_model::GridLevel level = *guide_->level();
  LevelFunctionality* lf = LevelFunctionality::instance(world());
  for (platform::GameObject* child : lf->vehiclesContainer->children())
    if (auto* m = child->GetComponent<MovementScript>()) vehicles_.emplace_back(m);
  lot_ = {level.width, level.height};
  const int budget = lf->totalMoves;
  const level_model::Board board(level);
  co_await StartCoroutine(scramble(board, budget));
  if (finished()) co_return;
  co_await StartCoroutine(settle());
  std::string error;
  const auto scrambled = guide_->readBoard(error);
  if (!scrambled) {
    finish(Outcome::Stuck, "after the scramble: " + error);
    co_return;
  }
  remaining_ = level_model::HintSearch(level).next(*scrambled).remaining;
  // The scramble is the check's, not the player's: a boss level's budget
  // starts again, enough for the way left.
  if (lf->isBossLevel) {
    lf->totalMoves = std::max(budget, remaining_);
    GameplayHandler* gh = GameplayHandler::instance(world());
    if (gh && gh->movesText) gh->movesText->text = std::to_string(lf->totalMoves);
  }
  co_await StartCoroutine(followHints(board));
  if (finished()) co_return;
  const double deadline = world().time().time + moveTimeout;
  co_await platform::WaitUntil{
      [&] { return player_hands::Decided(world()) || world().time().time > deadline; }};
  GameplayHandler* gh = GameplayHandler::instance(world());
  if (gh && player_hands::Showing(gh->completePanel))
    finish(Outcome::Won);
  else if (player_hands::Decided(world()))
    finish(Outcome::Lost, "the level was lost after " + std::to_string(moves_) + " moves");
  else
    finish(Outcome::Stuck, "no result after " + std::to_string(moves_) + " moves");
}

// Safe random swipes, by the model of the board as it stands; a boss
// level's `budget` of moves is the player's, not the scramble's to spend.
platform::Sequence HintPlayer::scramble(const level_model::Board& board, int budget) {
  std::mt19937_64 rng(seed);
  LevelFunctionality* lf = LevelFunctionality::instance(world());
  const level_model::GridLevel& level = board.level();
  for (int k = 0; k < scrambleMoves; ++k) {
    co_await StartCoroutine(settle());
    std::string error;
    const auto now = guide_->readBoard(error);
    if (!now) {
      finish(Outcome::Stuck, "scramble " + std::to_string(k + 1) + ": " + error);
      co_return;
    }
    const std::vector<level_model::Move> open = level_model::ScrambleMoves(board, *now);
    if (open.empty()) break;
    const level_model::Move m = open[rng() % open.size()];
    MovementScript* v = vehicles_[m.vehicle].get();
    if (!v) break;
    const Vec2 way = player_hands::ScreenDirection(
                         level_model::SwipeFor(level.vehicles[m.vehicle].facing, m.drive)) *
                     swipePixels;
    // A safe move always changes the board; one that did not was taken by
    // an ad coming up mid-swipe, and is made again.
    bool drove = false;
    if (lf) lf->totalMoves = budget;
    for (int attempt = 0; attempt < kAttempts && !drove; ++attempt) {
      co_await StartCoroutine(swipe(*v, way));
      co_await StartCoroutine(settle());
      drove = guide_->readBoard(error) != now;
    }
    if (!drove) {
      finish(Outcome::Stuck, "scramble " + std::to_string(k + 1) + " drove nothing");
      co_return;
    }
  }
}

// Over and over: HINT pressed, the wait it asks for, and the swipe it shows,
// until the level is decided or the moves run far past the minimum.
platform::Sequence HintPlayer::followHints(const level_model::Board& board) {
  GameplayHandler* gh = GameplayHandler::instance(world());
  std::string error;
  while (!player_hands::Decided(world()) && moves_ < remaining_ + kSpareMoves) {
    co_await StartCoroutine(settle());
    if (player_hands::Decided(world())) break;
    // The last vehicle is on its way out: the outcome follows.
    if (const auto now = guide_->readBoard(error); now && board.isWon(*now)) break;
    co_await StartCoroutine(tapHint());
    if (!guide_->showing()) {
      finish(Outcome::Stuck, "the hint showed nothing after " + std::to_string(moves_) + " moves");
      co_return;
    }
    ++hints_;
    const double deadline = world().time().time + moveTimeout;
    co_await platform::WaitUntil{
        [&] { return !guide_->mustWait() || world().time().time > deadline; }};
    MovementScript* v = guide_->vehicle();
    if (!v || guide_->mustWait()) {
      finish(Outcome::Stuck, "move " + std::to_string(moves_ + 1) + " never got its turn");
      co_return;
    }
    // The moves are the game's own count: a swipe an ad took is made again.
    const int before = gh->movesMade;
    const Vec2 way = player_hands::ScreenDirection(guide_->swipe()) * swipePixels;
    for (int attempt = 0; attempt < kAttempts && gh->movesMade == before; ++attempt) {
      co_await StartCoroutine(swipe(*v, way));
      co_await StartCoroutine(settle());
    }
    if (gh->movesMade == before) {
      finish(Outcome::Stuck, "move " + std::to_string(moves_ + 1) + " was never taken");
      co_return;
    }
    moves_ += gh->movesMade - before;
  }
}
