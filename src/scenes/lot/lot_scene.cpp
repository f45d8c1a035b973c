#include "scenes/lot/lot_scene.h"

#include <string>

#include "content/game_looks.h"
#include "frontend/scene_names.h"
#include "lot/game_controller.h"
#include "lot/input_touch_manager.h"
#include "lot/lot_asset_list.h"
#include "lot/parked_lot_handler.h"
#include "lot/start_stand_handler.h"
#include "platform/audio.h"
#include "platform/json_text.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/world.h"
#include "scenes/frontend/exit_question_panel.h"
#include "scenes/lot/lot_hud.h"
#include "scenes/lot/lot_level_builder.h"
#include "scenes/lot/lot_parts.h"

namespace {

using platform::GameObject;
using platform::World;

// The tutorial has five hand positions.
constexpr int kHandSteps = 5;
// The double-income offer is first looked at this long after the start, seconds.
constexpr float kTwoXFirstLook = 10;

// Every look a lot file names must be one the game draws: "file: field ...: what".
std::string unknownLook(World& world, const LotAssetList& list) {
  // Returns the first problem found, or an empty string when the looks of ground, obstacles and
  // scenery are all known. Levels are counted from 1 and boxes from 0, so the first ground box of
  // the second level is reported as lot level 2, ground[0].look.
  for (size_t l = 0; l < list.levels.size(); ++l) {
    const LotLevelAsset& a = list.levels[l];
    const std::pair<const char*, const std::vector<LotBox>*> lists[] = {
        {"ground", &a.ground}, {"obstacles", &a.obstacles}, {"scenery", &a.scenery}};
    for (const auto& [name, boxes] : lists)
      for (size_t i = 0; i < boxes->size(); ++i)
        if (!content::HasLook(world, (*boxes)[i].look))
          return "lot level " + std::to_string(l + 1) + ": field \"" + name + "[" +
                 std::to_string(i) + "].look\": no look is called " +
                 platform::QuotedForMessage((*boxes)[i].look);
  }
  return "";
}

void buildLight(World& world) {
  GameObject* sun = world.CreateObject("Sun");
  sun->transform().setEulerAngles({55, -35, 0});
  sun->AddComponent<platform::Light>();
}

GameController* buildController(World& world) {
  GameObject* o = world.CreateObject("GameController");
  o->AddComponent<platform::AudioSource>();
  auto* gc = o->AddComponent<GameController>();
  gc->CashCollect = {"CashCollect", 0.6f};
  gc->CashDetect = {"CashDetect", 0.5f};
  gc->carDesReach = {"ParkComplete", 0.8f};
  gc->hornClip = {"Horn", 0.6f};
  gc->timeToEnableTwoXObj = kTwoXFirstLook;
  return gc;
}

// Links the controller and the stand manager in both directions, and likewise the input manager
// and the parked-lot handler. The returned refs still have no hand markers; buildTutorialHand adds
// them.
LotSceneRefs buildManagers(World& world, GameController& gc) {
  LotSceneRefs refs;
  refs.controller = &gc;
  GameObject* standsObject = world.CreateObject("StartStandHandler");
  refs.stands = standsObject->AddComponent<StartStandHandler>();
  refs.stands->GcRef = &gc;
  gc.startPointRef = refs.stands;
  GameObject* input = world.CreateObject("InputTouchManager");
  input->AddComponent<platform::AudioSource>();
  refs.input = input->AddComponent<InputTouchManager>();
  auto* lot = input->AddComponent<ParkedLotHandler>();
  lot->rightDesClip = {"RightDestinationClick", 0.3f};
  lot->WrongDesClip = {"WrongDesClip", 0.5f};
  lot->CarClick = {"CarClick", 0.2f};
  lot->inputRef = refs.input;
  refs.input->ParkedLotRef = lot;
  refs.input->gameControllerRf = &gc;
  return refs;
}

// The hand and its positions: world points the levels set when shown.
void buildTutorialHand(World& world, GameController& gc, LotSceneRefs& refs) {
  GameObject* holder = world.CreateObject("Tutorial");
  for (int i = 0; i < kHandSteps; ++i) {
    GameObject* marker = world.CreateObject("HandPos" + std::to_string(i), holder);
    gc.moveHandPos.emplace_back(marker);
    refs.handMarkers.emplace_back(marker);
  }
  GameObject* hand = lot_parts::Floating(world, holder, "Hand", 0, {84, 84});
  // The finger's tip at the point: the badge hangs below it.
  hand->GetComponent<platform::RectTransform>()->pivot = {0.5f, 1};
  auto* badge = hand->AddComponent<platform::Image>();
  badge->color = {0.1f, 0.1f, 0.14f, 0.75f};
  // A new player taps the hand itself, not the few pixels above its
  // fingertip: a press on it is a press on what it points at.
  platform::Ref<InputTouchManager> taps(refs.input);
  hand->AddComponent<platform::Button>()->onClick.AddListener([taps] {
    if (InputTouchManager* input = taps.get()) input->onTutorialHand();
  });
  lot_parts::Label(world, hand, "Glyph", lot_texts::kHand, 64, {1, 0.85f, 0.2f, 1}, {80, 80});
  hand->SetActive(false);
  gc.handObj = hand;
}

}  // namespace

void BuildLotScene(World& world) {
  auto levels = LotAssetsOf(world);
  std::string error = levels->error.empty() ? unknownLook(world, *levels) : levels->error;
  auto scope = world.construction();
  if (!error.empty()) {
    platform::Debug::LogError("lot levels not loaded: " + error);
    BuildLotErrorScreen(world, error);
    return;
  }
  // Nothing of the lot moves by physics; its tap volumes answer rays only.
  platform::Physics::SetAutoSimulation(world, false);
  buildLight(world);
  GameController* gc = buildController(world);
  LotSceneRefs refs = buildManagers(world, *gc);
  buildTutorialHand(world, *gc, refs);
  for (size_t i = 0; i < levels->levels.size(); ++i)
    gc->allLevels.push_back(BuildLotLevel(world, levels->levels[i], static_cast<int>(i) + 1, refs));
  BuildLotHud(world, *gc);
  BuildLotOverlays(world, *gc);
  // Back or the window's close asks first; the lot stands still meanwhile.
  BuildExitQuestion(world);
}

void RegisterLotScene(World& world) {
  // Nothing is built here; the scene system calls BuildLotScene when this scene is loaded.
  world.scenes().registerScene(scene_names::kLot, BuildLotScene);
}
