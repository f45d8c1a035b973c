#include "scenes/puzzle/hint_guide.h"

#include <algorithm>
#include <cmath>

#include "frontend/helper.h"
#include "level_asset/board_reading.h"
#include "level_asset/level_asset.h"
#include "platform/game_object.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_world/level_asset_list.h"
#include "puzzle_world/level_build.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/walker_step.h"
#include "puzzle_world/waypoints.h"
#include "puzzle_world/waypoints1.h"

namespace {

using level_model::HintAnswer;
using platform::Vec3;

// The arrow floats this high over the roof and reaches this far beyond the
// vehicle's front, metres.
constexpr float kLift = 0.1f;
constexpr float kReach = 2.2f;
constexpr float kArrowWidth = 1.4f;
// Messages stay this long, seconds.
constexpr float kToastSeconds = 2.5f;
// Planning a crossing: a vehicle drives at least this fast once swiped,
// metres per second (the slowest, with its start, is faster), and the swipe
// and the walker's own reaction add this much, seconds.
constexpr float kCrossingSpeed = 8;
constexpr float kCrossingMargin = 0.8f;
// A walker this close to a crossed cell's edge is in the vehicle's way, metres.
constexpr float kWalkerClearance = 0.8f;
// Steps of the walker's predicted walk, seconds.
constexpr float kPredictionStep = 0.05f;

// The vehicle is out of the lot's grid: left (or leaving), or smashed.
bool leftTheLot(const MovementScript* m) {
  if (!m || !m->gameObject().activeInHierarchy()) return true;
  if (m->boundaryFlag || m->isWaiting) return true;
  const auto* box = m->GetComponent<platform::BoxCollider>();
  return box && !box->enabled();
}

level_model::Vec3f toModel(Vec3 v) {
  return {v.x, v.y, v.z};
}

// Where a walker will be over the next `seconds`, walking its route to and
// fro from where it stands (a stopped walker stays).
template <class W>
std::vector<Vec3> predictedWalk(const W& w, float seconds) {
  Vec3 at = w.transform().position();
  std::vector<Vec3> path{at};
  const int n = static_cast<int>(w.waypoints.size());
  if (!w.isActiveAndEnabled() || n == 0 || w.speed <= 0) return path;
  int current = std::clamp(w.current, 0, n - 1);
  bool reverse = w.isMovingReverse;
  for (float t = 0; t < seconds; t += kPredictionStep) {
    const platform::GameObject* target = w.waypoints[current].get();
    if (!target) break;
    Vec3 goal = target->transform().position();
    goal.y = at.y;
    Vec3 toGoal = goal - at;
    const float length = glm::length(toGoal);
    const float step = w.speed * kPredictionStep;
    at = length <= step ? goal : at + toGoal * (step / length);
    if (glm::length(goal - at) <= w.WPradius) {
      walker::AdvanceTarget(current, reverse, n);
      current = std::clamp(current, 0, n - 1);
    }
    path.push_back(at);
  }
  return path;
}

}  // namespace

MovementScript* HintGuide::vehicle() const {
  if (!showing_ || answer_.move.vehicle >= static_cast<int>(vehicles_.size())) return nullptr;
  return vehicles_[answer_.move.vehicle].get();
}

const level_model::GridLevel* HintGuide::level() const {
  return search_ ? &search_->level() : nullptr;
}

bool HintGuide::atRest() const {
  for (const auto& v : vehicles_)
    if (!leftTheLot(v.get()) && v->startMoving) return false;
  return true;
}

std::optional<level_model::LotState> HintGuide::readBoard(std::string& error) const {
  if (!search_) {
    error = "the level is not ready";
    return std::nullopt;
  }
  level_asset::VehicleCentres centres;
  for (const auto& v : vehicles_) {
    if (leftTheLot(v.get()))
      centres.emplace_back();
    else
      centres.emplace_back(toModel(v->transform().position()));
  }
  return level_asset::ReadBoard(search_->level(), centres, error);
}

// Once the builder has handed the level over: the level on the grid, its
// vehicles in its order, and its minimum for the completion panel's stars.
bool HintGuide::prepare() {
  if (prepared_) return true;
  GameplayHandler* gh = GameplayHandler::instance(world());
  LevelFunctionality* lf = LevelFunctionality::instance(world());
  auto report = world().shared<LevelBuildReport>();
  if (!gh || !lf || !gh->swipingEnabled || !report || report->assetIndex < 0) return false;
  prepared_ = true;
  platform::Ref<HintGuide> self(this);
  gh->showHint = [self] { return self && self->Show(); };
  std::string error;
  const LevelData* asset = LevelAssetsOf(world())->get(report->assetIndex, error);
  auto level = asset ? level_asset::GridLevelOf(*asset, report->assetIndex, error) : std::nullopt;
  if (!level || !level_model::CheckLevel(*level).empty()) return true;
  if (platform::GameObject* container = lf->vehiclesContainer.get())
    for (platform::GameObject* child : container->children())
      if (auto* m = child->GetComponent<MovementScript>()) vehicles_.emplace_back(m);
  if (vehicles_.size() != level->vehicles.size()) return true;
  geometry_ = level_asset::GameGeometry(level->width, level->height);
  search_ = std::make_unique<level_model::HintSearch>(*level);
  // The way from the start is the minimum, and the first hint's answer.
  level_model::Board board(*level);
  const HintAnswer start = search_->next(board.start());
  if (start.kind == HintAnswer::Kind::Move) gh->levelMinimum = start.remaining;
  return true;
}

void HintGuide::say(const std::string& text) {
  hide();
  Helper::ShowMessage(toast.get(), text, platform::Color::white(), kToastSeconds);
}

bool HintGuide::Show() {
  if (!search_) {
    say("NO HINT FOR THIS LEVEL");
    return false;
  }
  if (!atRest()) {
    say("WAIT UNTIL THE VEHICLES STAND STILL");
    return false;
  }
  std::string error;
  const auto now = readBoard(error);
  if (!now) {
    say("WAIT UNTIL THE VEHICLES STAND STILL");
    return false;
  }
  if (showing_ && *now == shownAt_) return false;
  hide();
  const HintAnswer a = search_->next(*now);
  switch (a.kind) {
    case HintAnswer::Kind::Move:
      break;
    case HintAnswer::Kind::Won:
      return false;
    case HintAnswer::Kind::NoWay:
      say("NO MOVE WINS FROM HERE: RESTART THE LEVEL");
      return false;
    case HintAnswer::Kind::GaveUp:
      say("NO HINT FOUND FOR THIS POSITION");
      return false;
  }
  MovementScript* m = vehicles_[a.move.vehicle].get();
  if (!m) return false;
  answer_ = a;
  shownAt_ = *now;
  swipe_ = level_model::SwipeFor(search_->level().vehicles[a.move.vehicle].facing, a.move.drive);
  showing_ = true;
  place(*m);
  return true;
}

void HintGuide::place(MovementScript& m) {
  auto* o = m.GetComponent<platform::OutlineHighlight>();
  if (!o) o = m.gameObject().AddComponent<platform::OutlineHighlight>();
  outlined_ = o;
  savedMode_ = o->mode;
  savedColor1_ = o->color1;
  savedColor2_ = o->color2;
  savedFrequency_ = o->frequency;
  o->ConstantOn(outline);
  if (!arrow) return;
  const platform::Transform& t = m.transform();
  Vec3 top = t.position();
  float length = 4;
  if (auto* box = m.GetComponent<platform::BoxCollider>()) {
    top = t.TransformPoint(box->center + Vec3{0, box->size.y / 2, 0});
    length = box->size.z;
  }
  const bool forward = answer_.move.drive == level_model::Drive::Forward;
  const Vec3 way = t.forward() * (forward ? 1.0f : -1.0f);
  arrow->SetActive(true);
  // From the vehicle's tail to beyond its front, the way it goes.
  arrow->transform().setPosition(top + Vec3{0, kLift, 0} + way * (kReach / 2));
  // The arrow's head is its +z: the vehicle's own turn, about-face when backing.
  arrow->transform().setRotation(forward ? t.rotation()
                                         : t.rotation() * platform::QuatFromEuler({0, 180, 0}));
  if (auto* r = arrow->GetComponent<platform::MeshRenderer>())
    r->size = {kArrowWidth, 0.04f, length + kReach};
}

void HintGuide::hide() {
  if (!showing_) return;
  showing_ = false;
  mustWait_ = false;
  if (arrow) arrow->SetActive(false);
  if (label) label->gameObject().SetActive(false);
  if (platform::OutlineHighlight* o = outlined_.get()) {
    if (savedMode_ == platform::OutlineHighlight::Constant)
      o->ConstantOn(savedColor1_);
    else if (savedMode_ == platform::OutlineHighlight::Flashing)
      o->FlashingOn(savedColor1_, savedColor2_, savedFrequency_);
    else
      o->Off();
  }
  outlined_.reset();
}

bool HintGuide::walkerNearCrossing() const {
  LevelFunctionality* lf = LevelFunctionality::instance(world());
  if (!geometry_ || !lf || !lf->characters || answer_.crossing.empty()) return false;
  const level_model::GridLevel& level = search_->level();
  const level_model::Vehicle& v = level.vehicles[answer_.move.vehicle];
  // Long enough for the vehicle to drive across the farthest crossed cell
  // and clear it with its whole length.
  const level_model::Cell far = answer_.crossing.back();
  const int at = shownAt_.positions[answer_.move.vehicle];
  const int farAlong = level_model::AxisOf(v.facing) == level_model::Axis::X ? far.col : far.row;
  const int cells = std::abs(farAlong - at) + 2 * v.length;
  const float seconds =
      static_cast<float>(cells) * geometry_->cellSize / kCrossingSpeed + kCrossingMargin;
  const float reach = geometry_->cellSize / 2 + kWalkerClearance;
  auto inTheWay = [&](const std::vector<Vec3>& walk) {
    for (level_model::Cell c : answer_.crossing) {
      const level_model::Vec3f centre = geometry_->cellCentre(c, 0);
      for (const Vec3& p : walk)
        if (std::fabs(p.x - centre.x) < reach && std::fabs(p.z - centre.z) < reach) return true;
    }
    return false;
  };
  for (auto* w : lf->characters->GetComponentsInChildren<Waypoints>(true))
    if (inTheWay(predictedWalk(*w, seconds))) return true;
  for (auto* w : lf->characters->GetComponentsInChildren<Waypoints1>(true))
    if (inTheWay(predictedWalk(*w, seconds))) return true;
  return false;
}

void HintGuide::Update() {
  if (!prepare() || !showing_) return;
  std::string error;
  const auto now = atRest() ? readBoard(error) : std::nullopt;
  if (!now || *now != shownAt_) {
    hide();
    return;
  }
  mustWait_ = walkerNearCrossing();
  if (!label) return;
  label->gameObject().SetActive(true);
  const std::string togo =
      std::to_string(answer_.remaining) + (answer_.remaining == 1 ? " MOVE TO GO" : " MOVES TO GO");
  if (mustWait_)
    label->text = "WAIT FOR THE PEDESTRIAN TO PASS";
  else if (crossesRoute())
    label->text = "THE WAY IS CLEAR: SWIPE NOW! " + togo;
  else
    label->text = "SWIPE THE OUTLINED VEHICLE THE ARROW'S WAY: " + togo;
}

void HintGuide::OnDestroy() {
  if (GameplayHandler* gh = GameplayHandler::instance(world())) gh->showHint = nullptr;
}
