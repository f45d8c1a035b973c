#pragma once
// When a full-screen ad (interstitial or app-open) may interrupt the
// player. The facade shows whatever it is asked to; the screens ask this
// first, at each chance they have (a level's end, a pause, the lot's
// parkings, the splash, the app coming back), and show an ad only on a yes.
//
// The rules, in the order they are tried:
//   - the remote switch HideAllAds hides every one, Gameplay those of play;
//   - none over a screen kept free of them (ads/ad_free_screen.h: the
//     consent dialog, the splash until its bar is full);
//   - a first launch (the run began on the consent dialog) shows no app-open
//     ad and nothing at the splash, and no ad at all in its first 3 minutes;
//   - none until the player has won level 3;
//   - none on the pause in levels 1 to 10;
//   - none while another is up, nor within the remote AdInterval seconds
//     after the last full-screen ad of any kind ended (a rewarded video the
//     player asked for counts);
//   - of the chances left in play (a level's end, a pause, the lot), only
//     every JumpValue()-th (remote AdJump) shows one; the splash and the
//     app coming back are not counted, they come once a launch or return.
// Rewarded videos are never asked for here: the player asks for those.
namespace platform {
class World;
}

enum class AdChance { Splash, AppOpen, LevelEnd, Pause, LotParkings };

namespace ad_pacing {
// Seconds of real time a first launch stays free of full-screen ads.
inline constexpr double kFirstLaunchQuietSeconds = 180;
// Regular levels won before the first full-screen ad.
inline constexpr int kLevelsBeforeFirstAd = 3;
// The pause asks for no ad up to this level.
inline constexpr int kLastLevelWithoutPauseAds = 10;
}  // namespace ad_pacing

// Whether this chance shows a full-screen ad; `level` is the puzzle level
// played (pause and level end). A yes is the caller's to act on at once.
bool TakeFullScreenAdChance(platform::World& world, AdChance chance, int level = 0);
