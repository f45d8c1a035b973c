/*
 * Command line front of the bot: the first word picks the report or a single played level, and the
 * rest goes to that command's own parser. Results go to out and complaints to err, and the exit
 * code tells wrong usage apart from a run that failed.
 */
#include "lotbot/lotbot.h"

#include <cstdio>

#include "levelgen/arguments.h"
#include "levelgen/png_file.h"
#include "lotbot/economy_report.h"
#include "lotbot/lot_bot.h"

namespace lotbot {
namespace {

constexpr const char* kUsage =
    "usage: lotbot report [--plot FILE]\n"
    "       lotbot play LEVEL [--player human|perfect] [--seed S] [--sends-only] [--minutes M]\n"
    "                         [--data-dir DIR]\n";

int report(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  auto a = levelgen::Arguments::parse(args, {"--plot"}, {}, error);
  // A failed parse leaves its reason in error; an empty error here means that a stray word was
  // given.
  if (!a || !a->positional().empty()) {
    err << "lotbot report: " << (error.empty() ? "takes no level argument" : error) << "\n";
    return kExitUsage;
  }
  EconomyReport r = BuildEconomyReport();
  if (!r.problem.empty()) {
    err << "lotbot report: " << r.problem << "\n";
    return kExitFailed;
  }
  PrintEconomyTable(r, out);
  // The table is already printed by now, so a plot that cannot be written still leaves it on out,
  // with kExitFailed returned.
  if (a->has("--plot") && !levelgen::WritePng(DrawEconomyPlot(r), a->text("--plot"), error)) {
    err << "lotbot report: " << error << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

std::optional<Player> playerNamed(const std::string& name) {
  if (name == "perfect") return Player::Perfect;
  if (name == "human") return Player::Human;
  return std::nullopt;
}

int play(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  auto a = levelgen::Arguments::parse(args, {"--minutes", "--data-dir", "--player", "--seed"},
                                      {"--sends-only"}, error);
  int level = 0;
  // Text that does not start with a number becomes 0, so "abc" is refused below just like a
  // missing level. A level that is too high passes here and comes back as a problem from PlayLot.
  if (a && a->positional().size() == 1) level = std::atoi(a->positional()[0].c_str());
  auto minutes = a ? a->integer("--minutes", 1, 600, 60, error) : std::nullopt;
  // Not read when the minutes were refused, so the message about them is kept.
  auto seed = a && minutes ? a->unsignedInteger("--seed", 1, error) : std::nullopt;
  auto player = a ? playerNamed(a->text("--player", "perfect")) : std::nullopt;
  if (a && !player) error = "--player is human or perfect, not \"" + a->text("--player") + "\"";
  if (!a || level < 1 || !minutes || !seed || !player) {
    err << "lotbot play: " << (error.empty() ? "needs a lot level number" : error) << "\n"
        << kUsage;
    return kExitUsage;
  }
  BotOptions o;
  o.level = level;
  o.player = *player;
  o.perfect.buys = !a->flag("--sends-only");
  // The seed only matters to the human player; PlayLot gives the perfect player's world a seed of
  // 1.
  o.human.seed = *seed;
  o.maxMinutes = static_cast<double>(*minutes);
  o.dataDir = a->text("--data-dir");
  BotRun r = PlayLot(o);
  // Running out of time is not a problem in this sense: such a run is printed and still returns
  // kExitOk.
  if (!r.problem.empty()) {
    err << "lotbot play: " << r.problem << "\n";
    return kExitFailed;
  }
  char line[160];
  out << "minutes cash\n";
  for (const CashSample& s : r.cash) {
    std::snprintf(line, sizeof line, "%6.2f %d\n", s.minutes, s.cash);
    out << line;
  }
  std::snprintf(line, sizeof line, "%d full-screen ads, %.0f s; %d purchases\n", r.ads, r.adSeconds,
                r.purchases);
  out << line << r.parameters << "\n" << Summary(r) << "\n";
  return kExitOk;
}

}  // namespace

int RunLotbot(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return kExitUsage;
  }
  // Expects args without the program's name, so args[0] is the command.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "report") return report(rest, out, err);
  if (args[0] == "play") return play(rest, out, err);
  if (args[0] == "--help" || args[0] == "-h") {
    out << kUsage;
    return kExitOk;
  }
  err << "lotbot: unknown command \"" << args[0] << "\"\n" << kUsage;
  return kExitUsage;
}

}  // namespace lotbot
