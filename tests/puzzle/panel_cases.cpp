/*
 * Builds the table of panel cases and puts a scene into the state that one of them describes. A
 * case names its objects through a function of the handler, so the table needs no scene to exist;
 * a test calls that function once its scene is built and hands the list to ShowPanel. ShowPanel
 * resets the canvas before it switches the listed objects on, so it can be called again on the
 * same scene between presses. The order of a list matters, because a case's pressed value is an
 * index into it.
 */
#include "panel_cases.h"

#include <cctype>
#include <functional>
#include <string>

#include "platform/tween.h"
#include "platform/world.h"

namespace puzzle_testing {

namespace {

using platform::GameObject;

std::vector<GameObject*> all(std::initializer_list<GameplayHandler::ObjectRef> refs) {
  std::vector<GameObject*> list;
  for (const auto& r : refs) list.push_back(r.get());
  return list;
}

// The objects under the canvas that a panel case switches: every one but the HUD.
std::vector<GameObject*> panelsOf(GameplayHandler& gh) {
  std::vector<GameObject*> list;
  for (GameObject* child : gh.HUD->parent()->children())
    if (child != gh.HUD.get()) list.push_back(child);
  return list;
}

// Copies the children into a list of its own, so ShowPanel can destroy the coins without
// disturbing the list it walks. Without a CoinFlight object the result is empty.
std::vector<GameObject*> flyingCoins(GameplayHandler& gh) {
  std::vector<GameObject*> coins;
  if (GameObject* flight = gh.completePanel->findChild("CoinFlight"))
    for (GameObject* c : flight->children()) coins.push_back(c);
  return coins;
}

}  // namespace

const std::vector<PanelCase>& PanelCases() {
  using G = GameplayHandler;
  static const std::vector<PanelCase> cases = {
      {"HUD", [](G&) { return std::vector<GameObject*>{}; }, PanelCase::kHud},
      {"level complete",
       [](G& g) {
         return all({g.completePanel, g.levelCompleteBtns});
       }},
      {"game complete",
       [](G& g) {
         return all({g.completePanel, g.gameCompleteBtns});
       }},
      {"challenge complete",
       [](G& g) {
         return all({g.completePanel, g.challangeCompleteBtns});
       }},
      {"lot invitation",
       [](G& g) {
         // The popup stands over the completion panel, so pressed is 2, the index of
         // newModePopup_stay here; 0 would mean the panel beneath it.
         return all({g.completePanel, g.levelCompleteBtns, g.newModePopup_stay});
       },
       2},
      {"level failed",
       [](G& g) {
         return all({g.failPanel, g.levelFailButtons, g.onfailScreenSkipLevelButton,
                     g.failHitPicture, g.failEmojiesArr.at(0)});
       }},
      {"level failed out of moves",
       [](G& g) {
         return all({g.failPanel, g.levelFailButtons, g.failMovesPicture, g.failEmojiesArr.at(1)});
       }},
      {"challenge failed",
       [](G& g) {
         return all({g.failPanel, g.challangeFailBtns});
       }},
      {"revive",
       [](G& g) {
         return all({g.revivePenal, g.reviveToResetBtn, g.snapshotOnHit});
       }},
      {"extra moves",
       [](G& g) {
         return all({g.revivePenal, g.reviveForMovesBtn, g.outOfMovesPicture});
       }},
      {"pause", [](G& g) { return all({g.pausePanel}); }},
      {"buy power-up", [](G& g) { return all({g.rewardedPanelForPowerUps}); }},
      {"challenges", [](G& g) { return all({g.challangeModePanel}); }},
      {"boss popup", [](G& g) { return all({g.bossLevelPopup}); }},
      {"challenge introduction", [](G& g) { return all({g.challangeModeTutorial}); }},
      {"pedestrian notice",
       [](G& g) {
         return all({g.grannyPanel, g.grannySpritesArr.at(0)});
       }},
      {"barrier introduction", [](G& g) { return all({g.barrierTutorialPanel}); }, PanelCase::kHud},
      {"hammer introduction", [](G& g) { return all({g.hammerTutorialPanel}); }, PanelCase::kHud},
  };
  return cases;
}

void ShowPanel(GameplayHandler& gh, const std::vector<GameObject*>& shown) {
  for (GameObject* p : panelsOf(gh)) p->SetActive(false);
  for (GameObject* w : gh.HUD->children()) w->SetActive(true);
  gh.HUD->SetActive(true);
  // An object shows only if its parents are on too, and the first loop has just switched the
  // panels off, so this climbs from each listed object to the root.
  for (GameObject* o : shown)
    for (GameObject* up = o; up; up = up->parent()) up->SetActive(true);
  // As the player sees it once its entrance is over, its flying coins landed.
  platform::World& world = gh.world();
  std::function<void(GameObject*)> settle = [&](GameObject* o) {
    world.tweens().killTweensOf(o, true);
    for (GameObject* child : o->children()) settle(child);
  };
  // Runs after the switching on, so that tweens started by it are ended as well.
  for (GameObject* panel : panelsOf(gh)) settle(panel);
  for (GameObject* coin : flyingCoins(gh)) {
    coin->SetActive(false);
    world.Destroy(coin);
  }
}

std::string PanelCaseName(const PanelCase& c) {
  std::string name;
  // GoogleTest wants parameter names without spaces or dashes: "buy power-up" becomes
  // "buypowerup". The cast matters because isalnum is undefined for a negative char.
  for (const char* p = c.name; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
}

}  // namespace puzzle_testing
