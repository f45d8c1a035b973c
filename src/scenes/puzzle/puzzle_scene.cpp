/*
 * Assembles the puzzle scene in code and registers the builder under the scene's name.
 * BuildPuzzleScene runs its helpers in dependency order inside one construction scope: camera and
 * controller first, then the HUD built with the controller, then the hint guide and level root,
 * which wire themselves to what exists. The vehicle, hurdle and character containers are shared
 * between the level builder and the components that watch them. The camera and level root start
 * inactive and wait to be switched on.
 */
#include "scenes/puzzle/puzzle_scene.h"

#include "content/game_looks.h"
#include "content/look_names.h"
#include "frontend/scene_names.h"
#include "platform/highlight.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_world/collision_matrix.h"
#include "puzzle_world/level_asset_list.h"
#include "puzzle_world/level_generation.h"
#include "puzzle_world/puzzle_tags.h"
#include "scenes/frontend/exit_question_panel.h"
#include "scenes/puzzle/barrier_templates.h"
#include "scenes/puzzle/environment_templates.h"
#include "scenes/puzzle/hint_guide.h"
#include "scenes/puzzle/hit_feedback.h"
#include "scenes/puzzle/pedestrian_templates.h"
#include "scenes/puzzle/picture_studio.h"
#include "scenes/puzzle/power_up_templates.h"
#include "scenes/puzzle/puzzle_hud.h"
#include "scenes/puzzle/selection_arrow.h"
#include "scenes/puzzle/switched_off_marks.h"
#include "scenes/puzzle/template_parts.h"
#include "scenes/puzzle/ui_parts.h"
#include "scenes/puzzle/vehicle_templates.h"

namespace {

using platform::GameObject;
using platform::World;

GameObject* buildLevelCamera(World& world) {
  GameObject* cam = world.CreateObject("LevelCam");
  cam->tag = puzzle_tags::kMainCamera;
  auto* camera = cam->AddComponent<platform::Camera>();
  camera->fieldOfView = kLevelCameraFieldOfView;
  camera->farClipPlane = 300;
  // Outlines (the challenge's target, the hammer's flashing) are drawn from the start.
  cam->AddComponent<platform::OutlineRenderer>();
  // First child: the win effect.
  // The confetti bursts 12 m in front of the lens, filling the view.
  GameObject* confetti =
      template_parts::EffectChild(world, cam, "WinEffect", look_names::kEffectConfetti,
                                  platform::Color::white(), 1.6f, false, {0, 0, 12});
  // Playing on awake, together with the object being inactive, makes switching the object on the
  // trigger for the burst.
  confetti->GetComponent<platform::ParticleSystem>()->playOnAwake = true;
  confetti->SetActive(false);
  // Placed and switched on by the builder.
  cam->SetActive(false);
  return cam;
}

std::vector<platform::Ref<GameObject>> buildCameraAnchors(World& world) {
  GameObject* holder = world.CreateObject("CameraAnchors");
  std::vector<platform::Ref<GameObject>> anchors;
  // One anchor per lot, in the order of kLots, so an index means the same lot in both: CamAnchor0
  // frames kLots[0]. The pose is worked out from the lot and the screen band between the HUD's top
  // and bottom pixels.
  for (size_t i = 0; i < lot_grid::kLots.size(); ++i) {
    const HudLotBand band = LotBandOfHud();
    CameraPose pose = LotCameraPose(lot_grid::kLots[i], band.topPixels, band.bottomPixels);
    anchors.emplace_back(template_parts::Marker(world, holder, "CamAnchor" + std::to_string(i),
                                                pose.position, pose.euler));
  }
  return anchors;
}

// The arrow over the vehicle the player holds.
void buildSelectionArrow(World& world) {
  GameObject* holder = world.CreateObject("SelectionArrow");
  GameObject* arrow = template_parts::MeshChild(world, holder, "Arrow",
                                                content::Look(world, look_names::kAxisArrow),
                                                {1.3f, 0.04f, 6}, {1, 1, 1, 1}, {0, 0, 0});
  arrow->GetComponent<platform::MeshRenderer>()->castShadows = false;
  // Only the mesh child is hidden. The holder stays active so that SelectionArrow's LateUpdate
  // keeps running and can show the arrow again.
  arrow->SetActive(false);
  holder->AddComponent<SelectionArrow>()->arrow = arrow;
}

// What the HINT button shows: an arrow on the hinted vehicle, the HUD's line.
void buildHintGuide(World& world, GameplayHandler& gh) {
  GameObject* holder = world.CreateObject("HintGuide");
  GameObject* arrow = template_parts::MeshChild(world, holder, "Arrow",
                                                content::Look(world, look_names::kHintArrow),
                                                {1.4f, 0.04f, 6}, {1, 0.85f, 0.1f, 1}, {0, 0, 0});
  arrow->GetComponent<platform::MeshRenderer>()->castShadows = false;
  arrow->SetActive(false);
  auto* guide = holder->AddComponent<HintGuide>();
  guide->arrow = arrow;
  // The lines are looked up by path below the HUD, which must therefore exist before this runs. A
  // line that is not found leaves its reference unset and the build goes on.
  const std::string lines = std::string(kHintLinesName) + "/";
  if (GameObject* line = gh.HUD->findChild(lines + kHintLineName))
    guide->label = line->GetComponent<platform::Text>();
  if (GameObject* toast = gh.HUD->findChild(lines + kHintToastName))
    guide->toast = toast->GetComponent<platform::Text>();
}

void buildLight(World& world) {
  GameObject* sun = world.CreateObject("Sun");
  sun->transform().setEulerAngles({50, -30, 0});
  sun->AddComponent<platform::Light>();
}

// The level root: level state, containers, builder; off until the controller
// switches it on.
// A pedestrian hit's burst: an explosion of the hit's colours, gone after a second.
platform::ObjectTemplate impactTemplate() {
  // A template is a name and a function that builds one instance; the function captures nothing,
  // so it can be kept and run long after this returns.
  return {"HitImpact", [](World& w) {
            GameObject* root = w.CreateObject("HitImpact");
            GameObject* burst = template_parts::EffectChild(
                w, root, "Burst", look_names::kEffectExplosion, {1, 0.55f, 0.1f, 1}, 1);
            burst->GetComponent<platform::ParticleSystem>()->playOnAwake = true;
            // The delay outlasts the one-second burst by 0.2 s, and scheduling it here spares
            // whoever spawns the impact from removing it.
            w.Destroy(root, 1.2f);
            return root;
          }};
}

GameObject* buildLevelRoot(World& world, GameplayHandler& gh, GameObject* camera) {
  GameObject* root = world.CreateObject("Level");
  // Switched off before any component is added, so that nothing on or below the root runs until it
  // is activated.
  root->SetActive(false);
  // These containers are the common ground of the level: the builder gets all three, the level
  // state and hit feedback share the vehicles, and the switched-off marks watch hurdles and
  // characters. Pass the same objects to each, or a component would look into an empty container.
  GameObject* vehicles = world.CreateObject("Vehicles", root);
  GameObject* hurdles = world.CreateObject("Hurdles", root);
  GameObject* characters = world.CreateObject("Characters", root);
  auto* level = root->AddComponent<LevelFunctionality>();
  level->vehiclesContainer = vehicles;
  level->hurldesParentObj = hurdles;
  GameObject* builderObject = world.CreateObject("LevelGenerator", root);
  auto* builder = builderObject->AddComponent<LevelGeneration>();
  builder->vehiclesContainerGO = vehicles;
  builder->hurdlesContainerGO = hurdles;
  builder->charactersContainerGO = characters;
  builder->vehiclePrefabsArr = PuzzleVehicleTemplates();
  builder->hurdlesPrefabsArr = PuzzleBarrierTemplates();
  builder->characterPrefabsArr = PuzzlePedestrianTemplates();
  builder->patchPrefabsArr = PuzzleEnvironmentTemplates();
  builder->camTransformsArr = buildCameraAnchors(world);
  builder->scrLevelsArr = LevelAssetsOf(world);
  builder->tutorialPrefab = PuzzleTutorialTemplate();
  gh.gameplayScene = root;
  gh.levelCam = camera;
  FrameLotBelowTopBanner(gh, *camera->GetComponent<platform::Camera>());
  // Has no parent, unlike the containers, so its LateUpdate does not depend on the level root
  // being active.
  GameObject* marks = world.CreateObject("SwitchedOffMarks");
  auto* switchedOff = marks->AddComponent<SwitchedOffMarks>();
  switchedOff->barriers = hurdles;
  switchedOff->pedestrians = characters;
  switchedOff->barrierColor = ui_parts::kBarrierTone;
  switchedOff->pedestrianColor = ui_parts::kPedestrianTone;
  auto* feedback = camera->AddComponent<HitFeedback>();
  feedback->vehicles = vehicles;
  feedback->impact = impactTemplate();
  return root;
}

}  // namespace

void BuildPuzzleScene(World& world) {
  ApplyPuzzleCollisionMatrix(world);
  // Held until this function returns, so every object below is created within the one scope.
  auto scope = world.construction();
  buildLight(world);
  buildSelectionArrow(world);
  GameObject* camera = buildLevelCamera(world);
  GameObject* controllerObject = world.CreateObject("GameplayHandler");
  auto* gh = controllerObject->AddComponent<GameplayHandler>();
  gh->carOut_Mat = {"challenge_stripes", {0.95f, 0.95f, 0.95f, 1}};
  gh->carOutD1_Mat = {"challenge_checks", {0.2f, 0.2f, 0.2f, 1}};
  gh->hammerObj = PuzzleHammerTemplate();
  BuildPuzzleHud(world, *gh);
  buildHintGuide(world, *gh);
  PictureNames pictures{gh->ambulance1Sprite, gh->policeSprite, gh->ambulance2Sprite, {}};
  // Stops at the shorter of the two arrays. A slot beyond the controller's pictures, or one whose
  // object has no Image, keeps its empty default: with three pictures for four slots, slot 3 stays
  // empty.
  for (size_t i = 0; i < pictures.pedestrians.size() && i < gh->grannySpritesArr.size(); ++i)
    if (auto* image = gh->grannySpritesArr[i]->GetComponent<platform::Image>())
      pictures.pedestrians[i] = image->sprite;
  BuildPictureStudio(world, pictures);
  buildLevelRoot(world, *gh, camera);
  // Back pauses the level (the controller's); what it does not answer, and
  // the window's close, the question does.
  gh->exitQuestion = BuildExitQuestion(world, false);
}

void RegisterPuzzleScene(World& world) {
  world.scenes().registerScene(scene_names::kPuzzle, BuildPuzzleScene);
}
