#pragma once
// The texts of the consent, splash and menu screens (the scene's own
// wording; the components' messages live with them).
namespace front_texts {
inline constexpr const char* kGameTitle = "ZAZURIR";
inline constexpr const char* kGameSubtitle = "PARKING PUZZLE";
inline constexpr const char* kConsentTitle = "WELCOME!";
inline constexpr const char* kPrivacyChoicesTitle = "PRIVACY CHOICES";
inline constexpr const char* kConsentBody =
    "We keep your progress on this device and show ads to keep the game free. "
    "Please read and accept our Privacy Policy and Terms of Use.";
inline constexpr const char* kLoading = "LOADING...";
inline constexpr const char* kExitQuestion = "EXIT THE GAME?";
inline constexpr const char* kProgressKept = "Your progress is saved.";
}  // namespace front_texts
