#pragma once
// The main menu scene's parts, each filling its fields of the menu: the
// home screen, the challenge list, the settings, the exit dialog, the
// loading screen and the garage shop with its pack pictures.
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui.h"

class BannerClearance;
class GSF_MainMenu;
namespace platform {
class World;
}

namespace menu_scene {

// Where a widget on the menu's home screen sits, reference pixels from the
// safe area's centre (the free area above the banner).
inline constexpr float kHalfHeight = 442;

// The home screen; `clearance` keeps its top bar and title clear of a banner
// at the top of the screen.
void BuildHome(platform::World& world, platform::GameObject* safe, GSF_MainMenu& menu,
               platform::GameObject* challenges, platform::GameObject* shop,
               platform::GameObject* settings, BannerClearance& clearance);
platform::GameObject* BuildChallenges(platform::World& world, platform::GameObject* root,
                                      GSF_MainMenu& menu);
platform::GameObject* BuildSettings(platform::World& world, platform::GameObject* root,
                                    GSF_MainMenu& menu);
void BuildExitDialog(platform::World& world, platform::GameObject* root, GSF_MainMenu& menu);
void BuildLoadingScreen(platform::World& world, platform::GameObject* root, GSF_MainMenu& menu);
// The loading screen with its bar, hidden; `bar` is its fill.
platform::GameObject* BuildLoadingPanel(platform::World& world, platform::GameObject* root,
                                        platform::Ref<platform::Image>& bar);
platform::GameObject* BuildShop(platform::World& world, platform::GameObject* root,
                                GSF_MainMenu& menu);
// The studio whose cameras draw each pack's picture once.
void BuildPackPictures(platform::World& world);

// The picture names the studio's cameras draw into.
std::string VehiclePackPicture(int pack);
std::string TrailPackPicture(int pack);

}  // namespace menu_scene
