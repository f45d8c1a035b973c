#pragma once
// A model of a person playing the lot. It sees only the screen (lot_sight.h)
// and acts only by taps at screen points, through the interface as the
// window delivers them, at a person's pace:
//   - it taps a waiting car's stand `standTapSeconds` after the car appeared
//     (or after its own last action ended, if it was busy then), the most
//     hurried car first, and the bay `bayTapSeconds` later: a bay painted
//     with the car's number or sign, or for a plain car a plain bay before
//     any other, the nearest of those free;
//   - one send in `wrongBayOneIn` goes to the bay next to the right one
//     first; it sees the car stay and taps the right bay `bayTapSeconds`
//     later (and the stand again if that fails too);
//   - it looks away for `lookAwaySeconds` once in every
//     `lookAwayPeriodSeconds`, at a seeded moment, and sees nothing then;
//   - when a tag's price is within the cash it reads, it looks for
//     `purchaseLookSeconds` and buys the cheapest it can afford (the next
//     lot only when nothing else is for sale), unless a car's bar is red;
//   - where the tutorial's hand points at something it can do, it does that;
//   - it never asks for a video; ads come and go as they will.
// Every random choice comes from its seed.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "lotbot/lot_sight.h"

namespace lotbot {

class LotSession;

struct HumanOptions {
  double standTapSeconds = 1.2;
  double bayTapSeconds = 0.8;
  int wrongBayOneIn = 20;
  double lookAwaySeconds = 15;
  double lookAwayPeriodSeconds = 120;
  double purchaseLookSeconds = 2;
  uint64_t seed = 1;

  // One line: every parameter, for the report.
  std::string describe() const;
};

// What it did, for the record.
struct HumanTally {
  int sends = 0;
  int wrongBays = 0;
  int lookAways = 0;
};

class HumanPlayer {
 public:
  explicit HumanPlayer(const HumanOptions& options);
  ~HumanPlayer();
  // Its turn in the frame: it looks now and then, and taps when it is time.
  void play(LotSession& session);
  const HumanTally& tally() const { return tally_; }

 private:
  enum class Step { StandTap, BayTap, Confirm, Buy };
  struct Plan {
    Step step = Step::StandTap;
    double due = 0;
    const platform::GameObject* car = nullptr;
    // The bay tapped (its centre on the screen), and how often it was tried.
    platform::Vec2 bay{0, 0};
    int attempts = 0;
  };
  struct Booking {
    const platform::GameObject* car = nullptr;
    double since = 0;
    bool arrived = false;
  };

  bool away(double now);
  void remember(const Sight& sight, double now);
  std::optional<Plan> decide(const Sight& sight, double now);
  void carryOut(LotSession& s, const Sight& sight);
  void tapStand(LotSession& s, const Sight& sight, const SeenCar& car);
  void tapBay(LotSession& s, const Sight& sight, const SeenCar& car);
  void confirm(LotSession& s, const SeenCar* car);
  void buy(LotSession& s, const Sight& sight);
  const SeenTag* purchase(const Sight& sight) const;
  const SeenBay* bayFor(const Sight& sight, const SeenCar& car) const;
  bool booked(const SeenBay& bay) const;
  bool tapIn(LotSession& s, const ScreenRect& area, const platform::GameObject* face = nullptr);
  double uniform();
  void done(double now);

  HumanOptions options_;
  std::unique_ptr<LotEyes> eyes_;
  std::optional<Plan> plan_;
  // When each waiting car was first seen waiting.
  std::map<const platform::GameObject*, double> firstSeen_;
  // Bays it sent a car to, by their centre, until the car has been and gone.
  std::map<std::pair<int, int>, Booking> bookings_;
  double freeAt_ = 0;
  double nextGlance_ = 0;
  double awayFrom_ = 0, awayTo_ = 0;
  int period_ = -1;
  bool wasAway_ = false;
  uint64_t random_;
  HumanTally tally_;
};

}  // namespace lotbot
