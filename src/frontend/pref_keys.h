#pragma once
// The preference keys of the front end: the system's own texts, declared once.
namespace pref_keys {
// 1 once the player pressed Yes on the consent dialog.
inline constexpr const char* kIsFirsttime = "IsFirsttime";
// The saved master volume, 0..1.
inline constexpr const char* kMasterVolume = "MASTER_VOLUME";
// The chosen graphics quality, 0..2.
inline constexpr const char* kQualityLevel = "QualityLevel";
// 1 once the one-time power-up gift was given.
inline constexpr const char* kPowerUpsGift = "PowerUpsGift";
// Followed by the challenge number 1..10: 1 once that challenge was won.
inline constexpr const char* kChallangeCleared = "ChallangeCleared";
// The hints the player holds (the fourth power-up); absent until the main
// menu gives the first ones.
inline constexpr const char* kHintPowerUps = "HintPowerUps";
// 1 once the hint's button was introduced.
inline constexpr const char* kHintPowerUpTutorial = "HintPowerUpTutorial";
}  // namespace pref_keys
