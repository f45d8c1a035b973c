/*
 * Plays every lot of the list with both players, gathers the runs in one report, and renders that
 * report as a text table and as a picture with two bar charts. Building comes first; printing and
 * drawing only read the finished report, so both show the same runs. The report's lists run in
 * parallel, one entry per lot in the same order, and the table indexes them together. When the
 * levels fail to load, the lists stay empty and only the problem text is set.
 */
#include "lotbot/economy_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lot/lot_asset_list.h"
#include "platform/assets.h"

namespace lotbot {
namespace {

using levelgen::Canvas;
using levelgen::Rgb;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{40, 40, 40};
constexpr Rgb kGrid{225, 225, 225};
// The bars, the legend and PlayerColour share these two colours, so no other element should be
// drawn in them if bars are to be found by colour.
constexpr Rgb kPerfect{31, 119, 180};
constexpr Rgb kHuman{255, 127, 14};
constexpr Rgb kLimit{214, 39, 40};
// The longest a person should wait for the next purchase, seconds.
constexpr double kWaitLimit = 90;

// One chart: a value per lot and player, as pairs of bars.
struct Chart {
  // The charts are brace-initialised with left and right, so these two must stay the first
  // members.
  int left = 0, right = 0, top = 110, bottom = kPlotHeight - 90;
  double yMax = 1;
  // Pixel rows grow downwards, so larger values give smaller results. With bottom 610, top 110 and
  // yMax 10, a value of 5 lands on row 360. yMax must not be zero.
  int y(double v) const {
    return bottom - static_cast<int>(std::lround(v / yMax * (bottom - top)));
  }
};

// Rounds range / lines up to 1, 2, 5 or 10 times a power of ten. A range of 23 over 6 lines gives
// about 3.8, so the step is 5. The range must be above zero because of the logarithm.
double niceStep(double range, int lines) {
  const double raw = range / lines;
  const double p = std::pow(10, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * p) return m * p;
  return 10 * p;
}

void drawAxes(Canvas& c, const Chart& f, const char* title, size_t lots) {
  const double step = niceStep(f.yMax, 6);
  // The small tolerance keeps the topmost grid line when repeated adding drifts just past yMax.
  for (double v = 0; v <= f.yMax + 1e-9; v += step) {
    c.line(f.left, f.y(v), f.right, f.y(v), kGrid);
    const std::string label = std::to_string(static_cast<int>(v));
    c.text(f.left - 10 - Canvas::textWidth(label, 2), f.y(v) - Canvas::textHeight(2) / 2, label,
           kInk, 2);
  }
  c.line(f.left, f.top, f.left, f.bottom, kInk, 2);
  c.line(f.left, f.bottom, f.right, f.bottom, kInk, 2);
  c.text(f.left, f.top - 40, title, kInk, 2);
  // The same group width as in drawBars, or the labels would no longer sit under their bars; the
  // max avoids dividing by zero without lots.
  const int group = (f.right - f.left) / static_cast<int>(std::max<size_t>(lots, 1));
  for (size_t i = 0; i < lots; ++i) {
    const std::string label = "LOT " + std::to_string(i + 1);
    const int mid = f.left + group * static_cast<int>(i) + group / 2;
    c.text(mid - Canvas::textWidth(label, 2) / 2, f.bottom + 12, label, kInk, 2);
  }
}

void drawBars(Canvas& c, const Chart& f, const std::vector<BotRun>& runs, int slot, Rgb colour,
              double (*value)(const BotRun&), const char* format) {
  const int group = (f.right - f.left) / static_cast<int>(std::max<size_t>(runs.size(), 1));
  const int width = group / 3;
  for (size_t i = 0; i < runs.size(); ++i) {
    const double v = value(runs[i]);
    // Slot 0 ends at the group's middle and slot 1 starts there, leaving a sixth of the group free
    // on either side. A group of 110 pixels gives bars 36 wide, starting 19 and 55 pixels in.
    const int x = f.left + group * static_cast<int>(i) + group / 2 - width + slot * width;
    c.fillRect(x + 2, f.y(v), width - 4, f.bottom - f.y(v), colour);
    char label[16];
    std::snprintf(label, sizeof label, format, v);
    c.text(x + width / 2 - Canvas::textWidth(label, 1) / 2, f.y(v) - 14, label, kInk, 1);
  }
}

double minutesOf(const BotRun& r) {
  return r.minutes;
}
double waitOf(const BotRun& r) {
  return r.longestWait;
}

// Starts at 1, so an empty report or tiny values still give an axis with a height. Both players
// are searched, since they share one scale.
double largest(const EconomyReport& r, double (*value)(const BotRun&)) {
  double m = 1;
  for (const auto* runs : {&r.human, &r.perfect})
    for (const BotRun& run : *runs) m = std::max(m, value(run));
  return m;
}

void drawLegend(Canvas& c, const EconomyReport& r) {
  int lost = 0, arrived = 0;
  for (const BotRun& run : r.human) {
    lost += run.lost;
    arrived += run.arrived;
  }
  const int y = kPlotHeight - 44;
  c.fillRect(110, y, 24, 16, kPerfect);
  // The pace in this text is typed in, unlike the human model's figures below, which are read from
  // its options.
  c.text(144, y, "PERFECT PLAYER: READS THE GAME, 0.5 S A TAP, NO ADS", kInk, 2);
  c.fillRect(110, y + 24, 24, 16, kHuman);
  // The report's human model plays with the default options.
  const HumanOptions o;
  char line[200];
  std::snprintf(line, sizeof line,
                "HUMAN MODEL: SEES THE SCREEN, %.1f + %.1f S A CAR, 1 IN %d WRONG, %.0f S AWAY "
                "A %.0f MIN, ADS, LOST %d OF %d",
                o.standTapSeconds, o.bayTapSeconds, o.wrongBayOneIn, o.lookAwaySeconds,
                o.lookAwayPeriodSeconds / 60, lost, arrived);
  c.text(144, y + 24, line, kInk, 2);
}

}  // namespace

Rgb PlayerColour(Player player) {
  return player == Player::Human ? kHuman : kPerfect;
}

EconomyReport BuildEconomyReport(std::shared_ptr<const LotAssetList> levels) {
  EconomyReport report;
  if (!levels)
    levels =
        std::make_shared<LotAssetList>(LotAssetList::Load(platform::AssetsDirectory() + "/lots"));
  if (!levels->error.empty()) {
    report.problem = levels->error;
    return report;
  }
  // Each lot starts from fresh options: the first run uses the default player, then only the
  // player is switched for the second. Levels count from 1, the list from 0.
  for (size_t i = 0; i < levels->levels.size(); ++i) {
    BotOptions o;
    o.level = static_cast<int>(i) + 1;
    report.perfect.push_back(PlayLot(o, levels));
    o.player = Player::Human;
    report.human.push_back(PlayLot(o, levels));
    report.names.push_back(levels->levels[i].name);
  }
  BotOptions sender;
  sender.perfect.buys = false;
  sender.maxMinutes = kSenderMinutes;
  report.sender = PlayLot(sender, levels);
  // A failed run does not stop the others; the last problem found is the one kept, with the
  // sender's taking precedence.
  for (const auto* runs : {&report.perfect, &report.human})
    for (const BotRun& r : *runs)
      if (!r.problem.empty()) report.problem = r.problem;
  if (!report.sender.problem.empty()) report.problem = report.sender.problem;
  return report;
}

void PrintEconomyTable(const EconomyReport& report, std::ostream& out) {
  char line[200];
  std::snprintf(line, sizeof line, "%-4s %-16s %-8s %6s %8s %8s %7s %6s %5s %6s\n", "lot", "name",
                "player", "bought", "minutes", "wait s", "arrived", "parked", "lost", "lost%");
  out << line;
  for (size_t i = 0; i < report.names.size(); ++i)
    for (const BotRun* r : {&report.human[i], &report.perfect[i]}) {
      std::snprintf(line, sizeof line, "%-4d %-16s %-8s %6s %8.1f %8.0f %7d %6d %5d %5.1f%%\n",
                    r->level, report.names[i].c_str(),
                    r->player == Player::Human ? "human" : "perfect", r->boughtOut ? "yes" : "no",
                    r->minutes, r->longestWait, r->arrived, r->parked, r->lost,
                    100 * r->lostShare());
      out << line;
    }
  const BotRun& s = report.sender;
  std::snprintf(
      line, sizeof line,
      "perfect, sends only, lot 1, %.0f minutes: arrived %d, parked %d, lost %d (%.1f%%)\n",
      s.minutes, s.arrived, s.parked, s.lost, 100 * s.lostShare());
  out << line;
  if (!report.human.empty()) out << report.human.front().parameters << "\n";
}

Canvas DrawEconomyPlot(const EconomyReport& report) {
  Canvas c(kPlotWidth, kPlotHeight, kWhite);
  const size_t lots = report.human.size();
  Chart minutes{110, kPlotWidth / 2 - 40};
  // A tenth of headroom leaves space above the tallest bar for its value: 23.4 minutes gives an
  // axis up to 26.
  minutes.yMax = std::ceil(largest(report, minutesOf) * 1.1);
  Chart wait{kPlotWidth / 2 + 90, kPlotWidth - 40};
  // Including the limit keeps its line inside the chart even when every wait is shorter.
  wait.yMax = std::ceil(std::max(largest(report, waitOf), kWaitLimit) * 1.1);
  drawAxes(c, minutes, "MINUTES TO BUY A LOT OUT", lots);
  drawAxes(c, wait, "LONGEST WAIT FOR A PURCHASE, SECONDS", lots);
  drawBars(c, minutes, report.perfect, 0, kPerfect, minutesOf, "%.1f");
  drawBars(c, minutes, report.human, 1, kHuman, minutesOf, "%.1f");
  drawBars(c, wait, report.perfect, 0, kPerfect, waitOf, "%.0f");
  drawBars(c, wait, report.human, 1, kHuman, waitOf, "%.0f");
  // Drawn after the bars so that the limit stays visible across them; its label is fixed text and
  // has to change along with kWaitLimit.
  c.line(wait.left, wait.y(kWaitLimit), wait.right, wait.y(kWaitLimit), kLimit, 2);
  c.text(wait.right - Canvas::textWidth("90 S", 2), wait.y(kWaitLimit) - 20, "90 S", kLimit, 2);
  drawLegend(c, report);
  return c;
}

}  // namespace lotbot
