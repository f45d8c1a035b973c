/*
 * Describes the hammer and the tutorial as templates, each pairing a name with a function that
 * builds the object in the world it is given. Nothing is created until a template is run. The
 * hammer's script is handed the explosion's template and the tutorial's script the hand's, so
 * those two objects come into being only when their templates are run in turn.
 */
#include "scenes/puzzle/power_up_templates.h"

#include "content/game_looks.h"
#include "content/look_names.h"
#include "platform/render.h"
#include "platform/world.h"
#include "puzzle/hammer_script.h"
#include "puzzle/tutorial.h"
#include "scenes/puzzle/swipe_hint.h"
#include "scenes/puzzle/template_parts.h"

namespace {

using platform::GameObject;
using platform::World;

// The hammer's head and handle, metres; it swings above the vehicle's roof.
constexpr platform::Vec3 kHeadSize{1.4f, 0.8f, 0.8f};
constexpr platform::Vec3 kHandleSize{0.25f, 2.4f, 0.25f};
constexpr platform::Vec3 kPivot{0, 1.6f, -1.2f};
// The explosion's puff lasts this long, seconds.
constexpr float kExplosionSeconds = 1;
// The hand glides this far above the vehicle's roof, metres, pointing ahead.
constexpr platform::Vec3 kHandSize{1.5f, 0.5f, 2.4f};
constexpr float kHandHeight = 2.6f;

platform::ObjectTemplate explosionTemplate() {
  return {"HammerExplosion", [](World& w) {
            GameObject* root = w.CreateObject("HammerExplosion");
            template_parts::EffectChild(w, root, "Puff", look_names::kEffectExplosion,
                                        {1, 0.8f, 0.3f, 1}, kExplosionSeconds);
            // Removal is scheduled at creation with the puff's own duration, so whoever spawns the
            // explosion need not clean it up.
            w.Destroy(root, kExplosionSeconds);
            return root;
          }};
}

}  // namespace

platform::ObjectTemplate PuzzleHammerTemplate() {
  return {"Hammer", [](World& w) {
            GameObject* root = w.CreateObject("Hammer");
            // Child 0: the swinging part, turned about the pivot.
            GameObject* swing = template_parts::Marker(w, root, "Swing", kPivot);
            template_parts::MeshChild(w, swing, "Handle", platform::Meshes::kCylinder, kHandleSize,
                                      {0.55f, 0.35f, 0.2f, 1}, {0, 0, kHandleSize.y / 2});
            // The pivot is at z -1.2 and the head 2.4 m further on, so before any swing the head's
            // centre is at {0, 1.6, 1.2} from the hammer's root.
            template_parts::MeshChild(w, swing, "Head", platform::Meshes::kBox, kHeadSize,
                                      {0.5f, 0.5f, 0.55f, 1}, {0, 0, kHandleSize.y});
            root->AddComponent<HammerScript>()->explosion = explosionTemplate();
            return root;
          }};
}

platform::ObjectTemplate PuzzleTutorialTemplate() {
  return {"Tutorial", [](World& w) {
            GameObject* root = w.CreateObject("Tutorial");
            root->AddComponent<Tutorial>()->handPointerPrefab = {
                "HandPointer", [](World& hw) {
                  // The hand is built in the world passed at that moment, not the one captured
                  // when the tutorial was built.
                  GameObject* hand = hw.CreateObject("HandPointer");
                  GameObject* model = template_parts::MeshChild(
                      hw, hand, "Hand", content::Look(hw, look_names::kHand), kHandSize,
                      platform::Color::white(), {0, kHandHeight, 0});
                  model->GetComponent<platform::MeshRenderer>()->castShadows = false;
                  // The hint sits on the model rather than the root, which leaves the root free to
                  // be placed over a vehicle.
                  model->AddComponent<SwipeHint>();
                  return hand;
                }};
            return root;
          }};
}
