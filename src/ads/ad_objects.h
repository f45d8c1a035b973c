#pragma once
// Builders of the process-wide ad objects, for the start scene. Each object
// registers itself, survives scene loads, and a later duplicate removes
// itself at once, so calling a builder again on a scene reload is harmless.
namespace platform {
class GameObject;
class World;
}  // namespace platform

// The object names.
inline constexpr const char* kAdsManagerObjectName = "MyAdsManager";
inline constexpr const char* kRemoteConfigObjectName = "AdsRemoteConfigManager";
inline constexpr const char* kSafeAreaObjectName = "AdSafeAreaManager";
inline constexpr const char* kAdmobManagerObjectName = "AdmobManager";

// The ad facade (with its units from the assets' unit configuration), the
// remote ad switches and the safe-area manager; returns the facade's object.
platform::GameObject* CreateAdObjects(platform::World& world);

// The price-floor waterfall manager, which works on its own once created and
// survives scene loads (a later one only requests the high interstitial). Not part of
// CreateAdObjects, since the game's screens use the facade and a deployment
// chooses whether a run hosts it.
platform::GameObject* CreateAdmobManager(platform::World& world);
