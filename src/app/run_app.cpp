#include "app/run_app.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "ads/analytics/firebase_analytics.h"
#include "app/autoplay/hint_player.h"
#include "app/autoplay/lot_player.h"
#include "app/autoplay/solution_player.h"
#include "app/data_directory_hold.h"
#include "content/app_icon.h"
#include "content/game_content.h"
#include "frontend/scene_names.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/data_directory.h"
#include "platform/files.h"
#include "platform/headless_runner.h"
#include "platform/log.h"
#include "platform/termination.h"
#include "platform/window/run_windowed.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "scenes/lot/lot_start.h"
#include "scenes/notice_scene.h"
#include "scenes/process_objects.h"
#include "scenes/puzzle/puzzle_start.h"
#include "scenes/register_scenes.h"

namespace {

// Before the run's last lines: the events still waiting out their delay
// are sent, and every save handed to the writer is on the disk, so that a
// line saying a level was won is never read before its save would survive
// the process being killed (a harness kills it on that line). False when
// the system ended the run and the progress could not be saved.
bool settleBeforeTheLastLines(platform::World& world) {
  // Ended by the system: the record is saved once more as it stands (every
  // change was saved already; this keeps a save that was still to come).
  const int signal = platform::TerminationRequested();
  const bool record = SaveData::Instance(world) != nullptr;
  if (signal && record) GSF_SaveLoad::SaveProgress(world);
  FirebaseAnalytics::SendPendingEvents(world);
  const bool saved = GSF_SaveLoad::WaitForSaves(world);
  if (!signal) return true;
  // Said as it is: before the splash there is no record yet, and a save
  // that failed (logged above) is no saved progress.
  const char* how = !record ? "" : saved ? ", the progress saved" : ", the progress NOT saved";
  std::printf("zazurir: ended by %s%s\n", platform::TerminationSignalName(signal), how);
  return !record || saved;
}

void printSummary(platform::World& world, long frames) {
  std::printf("zazurir: %ld frames (%.2f s) on scene \"%s\"", frames, world.time().unscaledTime,
              world.scenes().activeSceneName().c_str());
  if (SaveData* save = SaveData::Instance(world))
    std::printf("; level %d, coins %d", save->ParkingLevel, save->Coins);
  std::printf("; data in %s\n", world.app().persistentDataPath.c_str());
}

// The autoplay's player, on an object that outlives the scene loads.
SolutionPlayer* StartAutoplay(platform::World& world, const CommandLine& options) {
  platform::GameObject* holder = world.CreateObject("Autoplay");
  world.DontDestroyOnLoad(holder);
  auto* player = holder->AddComponent<SolutionPlayer>();
  player->assetIndex = options.level ? *options.level - 1 : 149 + *options.challenge;
  return player;
}

// The lot autoplay's player, on an object that outlives the scene loads.
LotPlayer* StartLotAutoplay(platform::World& world) {
  platform::GameObject* holder = world.CreateObject("Autoplay");
  world.DontDestroyOnLoad(holder);
  return holder->AddComponent<LotPlayer>();
}

void PrintLotAutoplay(const CommandLine& options, const LotPlayer* player) {
  if (!player) return;
  std::printf("lot %d: %d cars sent; cars on the lot: at most %d at once, median %d\n",
              *options.lot, player->carsSent(), player->mostCarsAtOnce(), player->medianCars());
  std::fflush(stdout);
}

// One line: "level 3: won, moves 5, seconds 9.4", with why it got stuck
// after a colon, or "level 20: not built: <why>".
void PrintAutoplayOutcome(const CommandLine& options, const SolutionPlayer& player) {
  const bool level = options.level.has_value();
  std::printf("%s %d: %s", level ? "level" : "challenge",
              level ? *options.level : *options.challenge, OutcomeName(player.outcome()));
  if (player.outcome() != SolutionPlayer::Outcome::NotBuilt)
    std::printf(", moves %d, seconds %.1f", player.movesMade(), player.seconds());
  if (!player.problem().empty()) std::printf(": %s", player.problem().c_str());
  std::printf("\n");
  std::fflush(stdout);
}

HintPlayer* StartHintPlay(platform::World& world, const CommandLine& options) {
  platform::GameObject* holder = world.CreateObject("HintAutoplay");
  world.DontDestroyOnLoad(holder);
  auto* player = holder->AddComponent<HintPlayer>();
  player->scrambleMoves = options.scramble.value_or(0);
  player->seed = options.seed;
  return player;
}

// "level 12: won, moves 7, hints 7, remaining minimum 7", and why it got stuck.
void PrintHintPlayOutcome(const CommandLine& options, const HintPlayer& player) {
  const bool level = options.level.has_value();
  std::printf("%s %d: %s", level ? "level" : "challenge",
              level ? *options.level : *options.challenge, OutcomeName(player.outcome()));
  if (player.outcome() != HintPlayer::Outcome::NotBuilt)
    std::printf(", moves %d, hints %d, remaining minimum %d", player.movesMade(),
                player.hintsUsed(), player.remainingMinimum());
  if (!player.problem().empty()) std::printf(": %s", player.problem().c_str());
  std::printf("\n");
  std::fflush(stdout);
}

// The window as the command line asks for it (size, screenshot, input
// script, frame count).
platform::WindowOptions windowOptions(const CommandLine& options) {
  platform::WindowOptions wo;
  wo.window.title = "Zazurir";
  // The picture the desktop's menu shows for the game (content/app_icon.h).
  wo.window.iconSize = content::kWindowIconSize;
  wo.window.iconRgba = content::DrawAppIcon(content::kWindowIconSize);
  if (options.windowWidth) {
    wo.window.width = *options.windowWidth;
    wo.window.height = *options.windowHeight;
  }
  wo.screenshotFile = options.screenshot;
  wo.screenshotAfter = options.after.value_or(wo.screenshotAfter);
  wo.inputScriptFile = options.inputScript;
  wo.frames = options.frames;
  wo.frameTimesFile = options.frameTimes;
  return wo;
}

// The windowed game; nothing (and a line saying so) when no window can open,
// so that the caller plays on headless.
std::optional<int> RunInWindow(platform::World& world, const CommandLine& options,
                               const std::function<void(platform::World&)>& startScenes) {
  platform::WindowOptions wo = windowOptions(options);
  wo.beforeFirstFrame = startScenes;
  platform::WindowedRun run = platform::RunWindowed(world, wo);
  if (run.opened) {
    if (!run.error.empty()) std::fprintf(stderr, "zazurir: %s\n", run.error.c_str());
    const bool settled = settleBeforeTheLastLines(world);
    printSummary(world, run.frames);
    // For the start-time bench, which knows when it started the program.
    if (run.firstFrameShown)
      std::printf("zazurir: first frame shown at %.6f s of the monotonic clock\n",
                  *run.firstFrameShown);
    if (platform::TerminationRequested()) return settled ? 0 : 1;
    return run.exitCode;
  }
  if (!options.screenshot.empty() || !options.inputScript.empty()) {
    std::fprintf(stderr, "zazurir: no window for --screenshot or --input-script (%s)\n",
                 run.error.c_str());
    return 1;
  }
  std::printf("zazurir: no display (%s); running headless\n", run.error.c_str());
  return std::nullopt;
}

// A start that cannot go on: the reason in one line, and in the window
// (when one opens) on a screen of its own until the player quits. The world
// shown has no data directory, so nothing is written anywhere.
int Refuse(const CommandLine& options, const StartRefusal& refusal) {
  std::fprintf(stderr, "zazurir: %s\n", refusal.message.c_str());
  if (options.headless) return refusal.exitCode;
  platform::World world(platform::WorldOptions{});
  content::RegisterGameContent(world);
  platform::WindowOptions wo = windowOptions(options);
  wo.beforeFirstFrame = [&](platform::World& w) {
    BuildNoticeScene(w, refusal.message, refusal.exitCode);
  };
  platform::RunWindowed(world, wo);
  return refusal.exitCode;
}

}  // namespace

int RunApp(const CommandLine& options) {
  // A configuration named on the command line is a value like any other: a
  // bad one ends the start before anything is touched.
  std::optional<platform::AdNetworksConfig> adsConfig;
  if (!options.adsConfig.empty()) {
    std::string error;
    adsConfig = platform::ReadAdNetworksConfigFile(options.adsConfig, error);
    if (!adsConfig) {
      std::fprintf(stderr, "zazurir: the ad configuration %s %s\n", options.adsConfig.c_str(),
                   error.c_str());
      return 2;
    }
  }
  std::unique_ptr<platform::DirectoryLock> lock;
  if (auto refusal = HoldDataDirectory(options.dataDir, lock)) return Refuse(options, *refusal);
  // With the lock held no other copy writes here: what a crash left behind goes.
  platform::RemoveAtomicWriteLeftovers(options.dataDir);

  platform::WorldOptions wo;
  wo.dataDir = options.dataDir;
  wo.seed = options.seed;
  platform::World world(wo);
  content::RegisterGameContent(world);
  RegisterScenes(world);
  if (adsConfig)
    platform::ConfigureAdNetworks(world, std::move(*adsConfig));
  else
    platform::ConfigureAdNetworks(world);

  // Lot levels that cannot be read are the lot scene's to show, whatever N is.
  const int lots = LotLevelCount(world);
  if (options.lot && lots > 0 && *options.lot > lots) {
    std::fprintf(stderr, "zazurir: --lot needs a lot level from 1 to %d, not %d (see --help)\n",
                 lots, *options.lot);
    return 2;
  }
  const bool puzzleLevel = options.level || options.challenge;
  // A level asked for on the command line starts its mode at once.
  const std::string first = !options.scene.empty() ? options.scene
                            : puzzleLevel          ? scene_names::kPuzzle
                            : options.lot          ? scene_names::kLot
                                                   : scene_names::kConsent;
  if (!world.scenes().has(first)) {
    std::string known;
    for (const std::string& name : world.scenes().names()) known += " " + name;
    std::fprintf(stderr, "zazurir: unknown scene \"%s\"; the scenes are:%s\n", first.c_str(),
                 known.c_str());
    return 2;
  }
  auto startScenes = [&](platform::World& w) {
    // Whichever scene comes first, the process-wide objects are there before it.
    CreateProcessObjects(w);
    if (options.level) PreparePuzzleLevel(w, *options.level);
    if (options.challenge) PreparePuzzleChallenge(w, *options.challenge);
    if (options.lot) PrepareLotLevel(w, *options.lot);
    w.scenes().buildNow(w, first);
    if (puzzleLevel && first != scene_names::kPuzzle) w.scenes().LoadScene(scene_names::kPuzzle);
    if (options.lot && first != scene_names::kLot) w.scenes().LoadScene(scene_names::kLot);
  };
  if (!options.headless) {
    // In the window the game goes on after the solution: the outcome is printed when known.
    LotPlayer* lotPlayer = nullptr;
    auto startWindowed = [&](platform::World& w) {
      startScenes(w);
      if (options.autoplay && options.lot) lotPlayer = StartLotAutoplay(w);
      if (options.autoplay && !options.lot)
        StartAutoplay(w, options)->onFinished = [&options](SolutionPlayer& p) {
          // The game goes on: only the saves are waited for.
          GSF_SaveLoad::WaitForSaves(p.world());
          PrintAutoplayOutcome(options, p);
        };
      if (options.autoplayHints)
        StartHintPlay(w, options)->onFinished = [&options](HintPlayer& p) {
          GSF_SaveLoad::WaitForSaves(p.world());
          PrintHintPlayOutcome(options, p);
        };
    };
    if (auto code = RunInWindow(world, options, startWindowed)) {
      PrintLotAutoplay(options, lotPlayer);
      return *code;
    }
  }
  startScenes(world);
  const bool puzzleAutoplay = options.autoplay && !options.lot;
  SolutionPlayer* player = puzzleAutoplay ? StartAutoplay(world, options) : nullptr;
  LotPlayer* lotPlayer = options.autoplay && options.lot ? StartLotAutoplay(world) : nullptr;
  HintPlayer* hints = options.autoplayHints ? StartHintPlay(world, options) : nullptr;

  platform::HeadlessRunner runner(world);
  long frames = 0;
  // Without a frame budget a headless run lasts a minute of game time, an
  // autoplay ten.
  const long budget = options.frames ? *options.frames : 60 * 60 * (player || hints ? 10 : 1);
  while (frames < budget && !world.app().quitRequested && !platform::TerminationRequested() &&
         !(player && player->finished()) && !(hints && hints->finished())) {
    runner.step();
    ++frames;
  }
  if (player) player->giveUp("no outcome after " + std::to_string(frames) + " frames");
  if (hints) hints->giveUp("no outcome after " + std::to_string(frames) + " frames");
  const bool settled = settleBeforeTheLastLines(world);
  printSummary(world, frames);
  if (platform::TerminationRequested()) return settled ? 0 : 1;
  PrintLotAutoplay(options, lotPlayer);
  if (hints) {
    PrintHintPlayOutcome(options, *hints);
    return hints->proved() ? 0 : 1;
  }
  if (player) {
    PrintAutoplayOutcome(options, *player);
    return player->outcome() == SolutionPlayer::Outcome::Won ? 0 : 1;
  }
  return world.app().exitCode;
}
