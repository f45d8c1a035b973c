#pragma once
// What the HINT button shows: the next move of a shortest way to the win
// from the board as it stands (level_model/hint.h) - the vehicle outlined
// and an arrow on its roof pointing the way it is to drive - and a line
// under the HUD's top rows. Where that move crosses a pedestrian's route the
// line says to wait while a walker is near the crossing, and when the way
// is clear.
//
// The board is read from where the vehicles stand after physics, never from
// the moves made, so the hint holds after any swipe, a revive, a hammer or
// a power-up. It is read when nothing drives inside the lot; the hint goes
// away as soon as the board changes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level_model/hint.h"
#include "level_model/lot_geometry.h"
#include "level_model/swipe.h"
#include "platform/component.h"
#include "platform/highlight.h"
#include "platform/object.h"
#include "platform/ui.h"

class MovementScript;

class HintGuide : public platform::Component {
 public:
  // Lies on the hinted vehicle's roof, its head the way to swipe.
  platform::Ref<platform::GameObject> arrow;
  // What to do now: the move, or to wait for a walker.
  platform::Ref<platform::Text> label;
  // Why no hint could be given, shown for a moment.
  platform::Ref<platform::Text> toast;
  platform::Color outline{1, 0.85f, 0.1f, 1};

  void Update() override;
  void OnDestroy() override;

  // Shows the hint for the board now; false, having said why, when there is none.
  bool Show();
  bool showing() const { return showing_; }
  // The hinted move, while showing: the vehicle and the swipe that plays it.
  MovementScript* vehicle() const;
  level_model::Swipe swipe() const { return swipe_; }
  // The move crosses a route and a walker is near it now: wait.
  bool mustWait() const { return mustWait_; }
  bool crossesRoute() const { return !answer_.crossing.empty(); }
  // Moves from the board now to the win, the hinted one included; -1 unknown.
  int remaining() const { return answer_.remaining; }
  // The level as the model holds it, and the board now; nullopt while no
  // level is ready or the board cannot be read (a vehicle mid-move).
  const level_model::GridLevel* level() const;
  std::optional<level_model::LotState> readBoard(std::string& error) const;
  // No vehicle drives inside the lot.
  bool atRest() const;

 private:
  bool prepare();
  void hide();
  void say(const std::string& text);
  void place(MovementScript& vehicle);
  bool walkerNearCrossing() const;

  bool prepared_ = false;
  std::unique_ptr<level_model::HintSearch> search_;
  std::optional<level_model::LotGeometry> geometry_;
  // The level's vehicles in its order, as the builder spawned them.
  std::vector<platform::Ref<MovementScript>> vehicles_;
  bool showing_ = false;
  level_model::LotState shownAt_;
  level_model::HintAnswer answer_;
  level_model::Swipe swipe_ = level_model::Swipe::Up;
  bool mustWait_ = false;
  // The outline the hinted vehicle had before (a challenge's target keeps its own).
  platform::Ref<platform::OutlineHighlight> outlined_;
  platform::OutlineHighlight::Mode savedMode_ = platform::OutlineHighlight::None;
  platform::Color savedColor1_ = platform::Color::white();
  platform::Color savedColor2_ = platform::Color::white();
  float savedFrequency_ = 1;
};
