#pragma once
// The perfect player: reads the game's memory (each car's type and state,
// each spot's state, the prices) and taps as fast as the game lets it. It
// sends each waiting car to a free spot that takes it (its own bay, or for a
// simple car a plain bay before any other) and, as a buyer, buys the next
// stand, the next spot and, once every stand and spot is owned, the next
// level, each as soon as it can afford it, `reactionSeconds` between taps.
// It shows how fast the economy can go at all.
namespace lotbot {

class LotSession;

struct PerfectOptions {
  // False: it only ever sends cars.
  bool buys = true;
  // Between two taps, seconds of game time.
  double reactionSeconds = 0.5;
};

class PerfectPlayer {
 public:
  explicit PerfectPlayer(const PerfectOptions& options) : options_(options) {}
  // Its turn in the frame: one tap or one send when the time has come.
  void play(LotSession& session);

 private:
  bool act(LotSession& session);
  bool buy(LotSession& session);
  bool sendOne(LotSession& session);

  PerfectOptions options_;
  double nextTap_ = 0;
};

}  // namespace lotbot
