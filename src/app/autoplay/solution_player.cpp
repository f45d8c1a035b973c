/*
 * One coroutine, play(), carries a whole run: it waits for the level to be ready, solves the
 * asset, pairs the solver's vehicle indices with the scene's vehicles, then performs the moves as
 * pointer swipes and waits for a result. Time and input advance only while it is suspended, so
 * each condition is polled through a co_await. Its ways out go through finish(), which stores the
 * result and then reports it. The small members forward to player_hands, adding this component's
 * world, vehicles and lot size.
 */
#include "app/autoplay/solution_player.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/player_hands.h"
#include "level_asset/level_asset.h"
#include "level_model/solver.h"
#include "level_model/swipe.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/input.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_world/level_asset_list.h"
#include "puzzle_world/level_build.h"
#include "puzzle_world/lot_grid.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/piece_measures.h"

namespace {

using platform::Vec2;
using platform::Vec3;

// A vehicle that moved this far since the swipe began drove, metres.
constexpr float kMovedMetres = 0.05f;

}  // namespace

// The cases return directly except Playing, which breaks out to the last line; a value outside the
// enumeration ends there too.
const char* OutcomeName(SolutionPlayer::Outcome outcome) {
  switch (outcome) {
    case SolutionPlayer::Outcome::Won:
      return "won";
    case SolutionPlayer::Outcome::Lost:
      return "lost";
    case SolutionPlayer::Outcome::Stuck:
      return "stuck";
    case SolutionPlayer::Outcome::NotBuilt:
      return "not built";
    case SolutionPlayer::Outcome::Playing:
      break;
  }
  return "playing";
}

bool SolutionPlayer::vehicleDriving() const {
  return player_hands::VehicleDriving(vehicles_, lot_);
}

bool SolutionPlayer::decided() const {
  return player_hands::Decided(world());
}

void SolutionPlayer::closePopups() {
  player_hands::ClosePopups(world());
}

Vec2 SolutionPlayer::pressPoint(const MovementScript& vehicle) {
  return player_hands::PressPoint(world(), vehicle);
}

bool SolutionPlayer::adOnScreen() {
  return player_hands::AdOnScreen(world());
}

void SolutionPlayer::Start() {
  StartCoroutine(play());
}

// The result fields are filled in before the callback runs, because it receives this object and
// reads them through the getters. startedAt_ stays at -1 until the vehicles are matched, so a run
// that ends earlier reports 0 seconds.
void SolutionPlayer::finish(Outcome outcome, std::string problem) {
  outcome_ = outcome;
  problem_ = std::move(problem);
  seconds_ = startedAt_ < 0 ? 0 : world().time().time - startedAt_;
  if (onFinished) onFinished(*this);
}

// An outcome already reached is kept, so a late call neither overwrites it nor runs onFinished
// again.
void SolutionPlayer::giveUp(std::string why) {
  if (!finished()) finish(Outcome::Stuck, std::move(why));
}

platform::Sequence SolutionPlayer::play() {
  auto buildFailure = [this] {
    auto report = world().shared<LevelBuildReport>();
    return report ? report->failure : std::string();
  };
  // A reported build failure also ends this wait, since a level that stopped building may never
  // enable swiping and the run would hang here.
  co_await platform::WaitUntil{[&] {
    GameplayHandler* gh = GameplayHandler::instance(world());
    return !buildFailure().empty() ||
           (gh && gh->swipingEnabled && LevelFunctionality::instance(world()));
  }};
  if (const std::string failure = buildFailure(); !failure.empty()) {
    finish(Outcome::NotBuilt, failure);
    co_return;
  }
  std::string error;
  const LevelData* asset = LevelAssetsOf(world())->get(assetIndex, error);
  auto level = asset ? level_asset::GridLevelOf(*asset, assetIndex, error) : std::nullopt;
  if (!level) {
    finish(Outcome::Stuck, error);
    co_return;
  }
  const level_model::Solution solution = level_model::Solve(*level);
  if (solution.status != level_model::SolveStatus::Solved) {
    finish(Outcome::Stuck, std::string("the solver found no solution: ") +
                               level_model::StatusName(solution.status));
    co_return;
  }
  planned_ = static_cast<int>(solution.moves.size());
  lot_ = lot_grid::kLots[asset->envPatchIndex];
  if (platform::GameObject* container =
          LevelFunctionality::instance(world())->vehiclesContainer.get()) {
    // Children without a MovementScript are skipped, so vehicles_ holds only vehicles, in
    // container order. The solver's move.vehicle indexes this list directly.
    for (platform::GameObject* child : container->children())
      if (auto* m = child->GetComponent<MovementScript>()) vehicles_.emplace_back(m);
  }
  // Equal counts keep every move.vehicle within vehicles_. With a vehicle more or less, the
  // indices could pick the wrong one, so the run stops before its first swipe.
  if (vehicles_.size() != level->vehicles.size()) {
    finish(Outcome::Stuck, "the scene holds " + std::to_string(vehicles_.size()) +
                               " vehicles, the level " + std::to_string(level->vehicles.size()));
    co_return;
  }
  startedAt_ = world().time().time;
  for (const level_model::Move& move : solution.moves) {
    if (thinkSeconds > 0) co_await platform::WaitForSeconds{thinkSeconds};
    // The limit is set after the thinking pause, so thinkSeconds doesn't eat into it. It is set
    // once per move, outside the retry loop, so repeated swipes share the same moveTimeout.
    const double deadline = world().time().time + moveTimeout;
    bool swiped = false;
    bool moved = false;
    while (!swiped) {
      // A full-screen ad (the first app-open ad of the run shows as soon as
      // it loads) is waited out, as a player would close it.
      co_await platform::WaitUntil{[&] {
        closePopups();
        return decided() || world().time().time > deadline ||
               (!vehicleDriving() && !adOnScreen() &&
                GameplayHandler::instance(world())->swipingEnabled);
      }};
      // The outcome is tested before the deadline, so a level decided just as time runs out is
      // still reported as won or lost. Leaving with swiped false also ends the outer loop.
      if (decided()) break;
      MovementScript* v = vehicles_[move.vehicle].get();
      // Reached when the vehicle is gone or the wait ended by timeout. moves_ counts finished
      // moves, hence the + 1 to name the current one.
      if (!v || world().time().time > deadline) {
        finish(Outcome::Stuck, "move " + std::to_string(moves_ + 1) + " never got its turn");
        co_return;
      }
      const Vec3 before = v->transform().position();
      const Vec2 from = pressPoint(*v);
      const Vec2 way = player_hands::ScreenDirection(level_model::SwipeFor(
                           level->vehicles[move.vehicle].facing, move.drive)) *
                       swipePixels;
      // That ad may come up in the middle of a swipe and take the pointer:
      // the swipe is then made again once the ad is closed.
      bool adCameUp = false;
      platform::Input& input = world().input();
      input.queue({platform::PointerEvent::Kind::Press, from});
      co_await platform::NextFrame{};
      adCameUp |= adOnScreen();
      // The pointer covers the distance in equal steps, one per frame: with 60 pixels and 4 frames
      // it stands 15, 30, 45 and 60 pixels from the press. The last step lands where the release
      // follows.
      for (int i = 1; i <= swipeFrames; ++i) {
        input.queue({platform::PointerEvent::Kind::Move,
                     from + way * (static_cast<float>(i) / static_cast<float>(swipeFrames))});
        co_await platform::NextFrame{};
        adCameUp |= adOnScreen();
      }
      input.queue({platform::PointerEvent::Kind::Release, from + way});
      co_await platform::NextFrame{};
      adCameUp |= adOnScreen();
      co_await platform::NextFrame{};
      adCameUp |= adOnScreen();
      // A short slide may be over already; waiting in the exit zone for a
      // vehicle on the road is driving too.
      moved = glm::length(v->transform().position() - before) > kMovedMetres || v->startMoving ||
              v->isWaiting || v->boundaryFlag;
      // Only a swipe that moved nothing while an ad was up is repeated. Without an ad, an idle
      // swipe counts as made and ends the run below as stuck; trying it again would hide a
      // solution that doesn't fit the scene.
      swiped = moved || !adCameUp || decided();
    }
    if (!swiped) break;
    ++moves_;
    if (!moved && !decided()) {
      finish(Outcome::Stuck, "move " + std::to_string(moves_) + " drove nothing");
      co_return;
    }
  }
  // The last swipe only sets its vehicle going, so the result gets a fresh moveTimeout to appear.
  const double deadline = world().time().time + moveTimeout;
  co_await platform::WaitUntil{[&] { return decided() || world().time().time > deadline; }};
  GameplayHandler* gh = GameplayHandler::instance(world());
  if (gh && player_hands::Showing(gh->completePanel)) {
    finish(Outcome::Won);
  } else if (decided()) {
    // Decided without the complete panel means the fail panel or the revive offer is showing; the
    // offer is not taken up and counts as a loss.
    finish(Outcome::Lost, "the level was lost after " + std::to_string(moves_) + " moves");
  } else {
    finish(Outcome::Stuck, "no result after the last move");
  }
}
