#pragma once
// One lot level played from nothing in the real lot scene, headless on the
// virtual clock: the world (with the game's process-wide objects and the
// default simulated ads, or with no ads at all), the taps a player makes,
// delivered as the window delivers them (to the interface first, to the lot
// what it leaves), and the referee that keeps the score from the game's own
// state: cars that arrived, parked and gave up, what was bought when, and
// how long the player waited, from one purchase, for the next to be
// affordable. The players never read the referee.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lot/lot_enums.h"
#include "platform/headless_runner.h"
#include "platform/math.h"
#include "platform/render/ui_layout.h"
#include "platform/render/ui_pointer_router.h"
#include "platform/world.h"

struct LotAssetList;
class CarHandler;
class GameController;

namespace lotbot {

struct SessionOptions {
  // Lot level 1 .. the levels' count, played from no cash and nothing bought.
  int level = 1;
  // With the game's process-wide objects and the default simulated ads; else
  // no ad manager at all.
  bool ads = false;
  // The first-time tutorial runs; else it is taken as done.
  bool tutorial = false;
  // Where the game keeps its save file; empty: in memory only.
  std::string dataDir;
  // The world's random seed.
  uint64_t seed = 1;
  // How often the cash is written down, seconds.
  double sampleSeconds = 5;
};

struct CashSample {
  double minutes = 0;
  int cash = 0;
};

// One purchase: what it was, and how long the player waited for it.
struct Purchase {
  enum class Kind { Stand, Spot, NextLevel } kind = Kind::Stand;
  // Its place in the level's stands or spots.
  int index = 0;
  // Seconds of real time: the purchase before it (or the start), the
  // moment this one was first affordable, and the purchase.
  double since = 0, affordableAt = 0, boughtAt = 0;
};

// What the referee counted.
struct Score {
  int arrived = 0;
  int parked = 0;
  int lost = 0;
  int earned = 0;
  int purchases = 0;
  // Full-screen ads that came up, and the seconds of real time they took.
  int ads = 0;
  double adSeconds = 0;
  // The longest time from a purchase (or the start) until the next thing on
  // sale was affordable, seconds of real time; a wait still running counts.
  double longestWait = 0;
  std::vector<Purchase> bought;
  std::vector<CashSample> cash;

  double lostShare() const { return arrived > 0 ? static_cast<double>(lost) / arrived : 0; }
};

class LotSession {
 public:
  LotSession(const SessionOptions& options, std::shared_ptr<const LotAssetList> levels);
  ~LotSession();

  // Builds the scene; false (and `problem` set) when the level is not there.
  bool open();
  const std::string& problem() const { return problem_; }

  platform::World& world() { return world_; }
  // The lot's controller: for the perfect player, which reads the game.
  GameController& controller() { return *gc_; }
  const platform::CanvasScale& canvas() const { return canvas_; }
  // Real time since the start, seconds (game time stands still under ads).
  double now() const { return world_.time().unscaledTime; }

  // One frame, with the referee's look at it.
  void step();
  // A press and its release at `at` (screen pixels, origin bottom-left), a
  // frame apart, through the interface first as in the window.
  void tap(platform::Vec2 at);
  // The next level was bought.
  bool boughtOut() const;

  const Score& score() const { return score_; }
  // The wait still running counted, and the last cash written down.
  void finish();

 private:
  void deliver(platform::PointerEvent::Kind kind, platform::Vec2 at);
  void referee();
  void watchCars();
  void watchPurchases();
  void record(Purchase::Kind kind, int index);
  int cash() const;

  // The engine's log is kept off the terminal while the world lives (its
  // last events are written as it goes), so it comes first and goes last.
  struct QuietLog {
    QuietLog();
    ~QuietLog();
  };
  QuietLog quiet_;
  SessionOptions options_;
  platform::World world_;
  platform::HeadlessRunner run_;
  platform::UiPointerRouter router_;
  platform::CanvasScale canvas_;
  GameController* gc_ = nullptr;
  std::string problem_;
  Score score_;
  std::map<const CarHandler*, CarSituationStates> seen_;
  double nextSample_ = 0;
  // The counts of stands and spots owned at the last look; none before the first.
  bool counting_ = false;
  int stands_ = 0, spots_ = 0;
  double waitingSince_ = 0, affordableAt_ = 0;
  bool affordable_ = false;
};

}  // namespace lotbot
