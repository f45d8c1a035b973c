#pragma once
// Plain values the simulated ad networks hand to the game: sizes, positions,
// requests, errors, paid values and rewards.
#include <string>

namespace platform {

// Sizes in density-independent pixels (dp).
struct AdSize {
  int width = 320;
  int height = 50;
  // Anchored adaptive banners take their height from the network.
  bool adaptive = false;

  static AdSize Banner() { return {320, 50, false}; }
  static AdSize MediumRectangle() { return {300, 250, false}; }
  static AdSize Custom(int width, int height) { return {width, height, false}; }
  bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class AdOrientation { Portrait, LandscapeLeft, LandscapeRight };

enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };

// An ad request: the game sends no keywords or extras, so it carries nothing.
struct AdRequest {};

struct AdError {
  int code = 0;
  std::string message;
};

// What an impression earned, as the network reports it.
struct AdValue {
  std::string currencyCode = "USD";
  // Millionths of the currency unit.
  long long valueMicros = 0;
};

struct Reward {
  // What the network calls the reward; the game decides what it grants.
  std::string type = "reward";
  double amount = 1;
};

// Error codes of the primary network.
namespace AdErrorCode {
constexpr int kNoFill = 3;
constexpr int kNotReady = 4;
constexpr int kAlreadyShowing = 5;
constexpr int kShowFailed = 6;
}  // namespace AdErrorCode

}  // namespace platform
