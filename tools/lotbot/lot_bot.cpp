/*
 * Plays one lot level from start to end and hands back what happened. The options become a
 * session, one of the two players takes turns on it until the next level is bought or the time is
 * up, and the session's score is copied into the result. finish() must run before the score is
 * read, because it adds the ads and the last wait.
 */
#include "lotbot/lot_bot.h"

#include <cmath>
#include <cstdio>

namespace lotbot {
namespace {

std::string perfectParameters(const PerfectOptions& o) {
  char line[200];
  std::snprintf(line, sizeof line,
                "player perfect: reads the game, %.1f s between taps, %s, no ads, no tutorial",
                o.reactionSeconds, o.buys ? "buys as soon as it can" : "never buys");
  return line;
}

}  // namespace

BotRun PlayLot(const BotOptions& options, std::shared_ptr<const LotAssetList> levels) {
  BotRun result;
  result.level = options.level;
  result.player = options.player;
  const bool human = options.player == Player::Human;
  SessionOptions so;
  so.level = options.level;
  so.ads = human;
  // A person meets the tutorial on the first lot; it is done by the later ones.
  so.tutorial = human && options.level == 1;
  so.dataDir = options.dataDir;
  so.seed = human ? options.human.seed : 1;
  so.sampleSeconds = options.sampleSeconds;
  LotSession session(so, std::move(levels));
  result.parameters = human ? options.human.describe() : perfectParameters(options.perfect);
  if (!session.open()) {
    result.problem = session.problem();
    return result;
  }
  PerfectPlayer perfect(options.perfect);
  HumanPlayer person(options.human);
  const double end = options.maxMinutes * 60;
  while (session.now() < end && !session.boughtOut()) {
    if (human)
      person.play(session);
    else
      perfect.play(session);
    // LotSession::tap() steps frames by itself, so a player's turn can already end the level;
    // without this check one more frame would run after the purchase.
    if (session.boughtOut()) break;
    session.step();
  }
  session.finish();
  // Assigns only the Score part, so the level, player and parameters set above stay.
  static_cast<Score&>(result) = session.score();
  result.boughtOut = session.boughtOut();
  // A turn can run past the limit: with 60 minutes allowed, stopping at 3602 s still reports 60.
  result.minutes = std::min(session.now(), end) / 60;
  result.tally = person.tally();
  return result;
}

std::string Summary(const BotRun& r) {
  char line[200];
  std::snprintf(
      line, sizeof line,
      "lot %d: %s in %.1f minutes, parked %d, lost %d, longest wait for a purchase %.0f s", r.level,
      r.boughtOut ? "bought out" : "not bought out", r.minutes, r.parked, r.lost,
      std::round(r.longestWait));
  return line;
}

}  // namespace lotbot
