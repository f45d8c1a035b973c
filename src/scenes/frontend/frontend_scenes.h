#pragma once
// The front end's scenes: the consent screen (the app's first scene), the
// splash screen and the main menu with its shop and settings.
class ConsentScript;
namespace platform {
class GameObject;
class World;
}  // namespace platform

void BuildConsentScene(platform::World& world);
// The consent dialog under `root`, hidden, its buttons calling `consent`'s
// operations (which shows it: `consent.dialog`), under `title`.
void BuildConsentDialog(platform::World& world, platform::GameObject* root, ConsentScript& consent,
                        const char* title);
void BuildSplashScene(platform::World& world);
void BuildMainMenuScene(platform::World& world);
void RegisterFrontendScenes(platform::World& world);
