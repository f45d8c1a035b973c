#pragma once
// The puzzle scene's screen: HUD, loading screen, start popups and the
// panels of the outcome, revive, power-up and tutorial flows. Fills the
// session controller's scene references.
class GameplayHandler;
namespace platform {
class Camera;
class World;
}  // namespace platform

// The hint's two lines in the HUD, by name, in one place below the top rows.
inline constexpr const char* kHintLinesName = "HintLines";
inline constexpr const char* kHintLineName = "HintLine";
inline constexpr const char* kHintToastName = "HintToast";

void BuildPuzzleHud(platform::World& world, GameplayHandler& controller);
// The band the HUD leaves to the lot on a portrait screen: reference pixels
// below the top edge (its two top rows) and above the bottom edge (the
// power-ups, over a bottom banner's strip).
struct HudLotBand {
  float topPixels, bottomPixels;
};
HudLotBand LotBandOfHud();
// Keeps the level camera's picture of the lot between the HUD's top rows and
// its power-ups when a banner at the top pushes the rows down.
void FrameLotBelowTopBanner(GameplayHandler& controller, platform::Camera& camera);
