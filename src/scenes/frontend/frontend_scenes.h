#pragma once
// The front end's scenes: the consent screen (the app's first scene), the
// splash screen and the main menu with its shop and settings.
namespace platform {
class World;
}

void BuildConsentScene(platform::World& world);
void BuildSplashScene(platform::World& world);
void BuildMainMenuScene(platform::World& world);
void RegisterFrontendScenes(platform::World& world);
