// The main menu scene: the backdrop, the safe area clear of the banner with
// the home screen and the panels over it, the settings' privacy choices,
// the exit dialog and the loading screen on top, the menu controller and
// the studio of pack pictures.
#include "ads/banner_clearance.h"
#include "frontend/consent_script.h"
#include "frontend/game_links.h"
#include "frontend/gsf_main_menu.h"
#include "frontend/scene_names.h"
#include "frontend/shop_prices.h"
#include "platform/world.h"
#include "scenes/frontend/backdrop.h"
#include "scenes/frontend/front_texts.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/menu_scene_parts.h"
#include "scenes/frontend/menu_widgets.h"

using namespace menu_widgets;

namespace {

// The settings' "Privacy choices": the consent dialog again, over the
// settings, answered where the player is.
void buildPrivacyChoices(World& world, GameObject* safe, GSF_MainMenu& menu, GameObject* settings,
                         BannerClearance& clearance) {
  GameObject* holder = world.CreateObject("PrivacyChoices");
  auto* choices = holder->AddComponent<ConsentScript>();
  choices->fromSettings = true;
  const GameLinks& links = GameLinksOf(world);
  choices->PrivacyPolicyLink = links.privacyPolicy;
  choices->TermConditionsLink = links.termsOfUse;
  choices->messageUi = menu.toastMsg;
  BuildConsentDialog(world, safe, *choices, front_texts::kPrivacyChoicesTitle);
  for (GameObject* part : choices->dialog->children())
    clearance.squeeze(*part->GetComponent<platform::RectTransform>(), menu_scene::kHalfHeight,
                      -menu_scene::kHalfHeight);
  platform::Ref<ConsentScript> ref(choices);
  OnClick(settings->findChild("Card/PrivacyChoicesButton"), [ref] {
    if (ref) ref->Open();
  });
}

}  // namespace

void BuildMainMenuScene(World& world) {
  auto scope = world.construction();
  GameObject* root = BuildBackdrop(world, "MenuCanvas");
  GameObject* safe = Stretch(world, root, "SafeArea");
  safe->AddComponent<platform::SafeAreaLayout>();
  auto* menu = world.CreateObject("GSF_MainMenu")->AddComponent<GSF_MainMenu>();
  const ShopPrices prices = LoadShopPrices();
  menu->vehiclesPriceArr = prices.vehiclePacks;
  menu->trailsPriceArr = prices.trailPacks;
  const GameLinks& links = GameLinksOf(world);
  menu->privacyLink = links.privacyPolicy;
  menu->rateUsLink = links.storePage;
  menu->moreFunLink = links.developerPage;
  menu_scene::BuildPackPictures(world);
  // The home screen first, the panels over it.
  GameObject* homeLayer = Stretch(world, safe, "Home");
  GameObject* panels = Stretch(world, safe, "Panels");
  GameObject* challenges = menu_scene::BuildChallenges(world, panels, *menu);
  GameObject* shop = menu_scene::BuildShop(world, panels, *menu);
  GameObject* settings = menu_scene::BuildSettings(world, panels, *menu);
  // Under a banner at the top, what the panels show shrinks into the space
  // below it; their shade still covers the whole screen.
  auto* clearance = safe->AddComponent<BannerClearance>();
  for (GameObject* panel : {challenges, shop, settings})
    for (GameObject* part : panel->children())
      clearance->squeeze(*part->GetComponent<platform::RectTransform>(), menu_scene::kHalfHeight,
                         -menu_scene::kHalfHeight);
  menu_scene::BuildHome(world, homeLayer, *menu, challenges, shop, settings, *clearance);
  // Low on the screen, under the garage's packs and offers.
  menu->toastMsg = ToastLine(world, safe, "ShopToast", {0, -376});
  buildPrivacyChoices(world, safe, *menu, settings, *clearance);
  menu_scene::BuildExitDialog(world, safe, *menu);
  menu_scene::BuildLoadingScreen(world, root, *menu);
}

void RegisterFrontendScenes(World& world) {
  world.scenes().registerScene(scene_names::kConsent, BuildConsentScene);
  world.scenes().registerScene(scene_names::kSplash, BuildSplashScene);
  world.scenes().registerScene(scene_names::kMainMenu, BuildMainMenuScene);
}
