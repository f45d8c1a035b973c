/*
 * Plays every lot level once with a buying bot and lot 1 once more with a bot that only sends,
 * then turns the collected runs into a text table and a plot. The report is plain data: building
 * it does all the playing, and the printing and drawing functions read it without changing it. The
 * plot first fits its scale to all the buyers' runs, then paints axes, runs and legend through
 * that one scale.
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
constexpr Rgb kColours[] = {{31, 119, 180}, {44, 160, 44}, {255, 127, 14}, {148, 103, 189},
                            {214, 39, 40},  {140, 86, 75}, {23, 190, 207}};

// Maps minutes and cash to pixels inside the plot's margins; the wide right margin holds the
// legend. With the 1400 by 700 plot the drawing area runs from x 110 to 1100 and from y 80 to 620.
// The maxima start at 1, so the divisions below hold even when no run has any time or cash.
struct Frame {
  int left = 110, right = kPlotWidth - 300, top = 80, bottom = kPlotHeight - 80;
  double xMax = 1, yMax = 1;
  int x(double minutes) const {
    return left + static_cast<int>(std::lround(minutes / xMax * (right - left)));
  }
  int y(double cash) const {
    // Pixel rows grow downwards, so cash is subtracted from the bottom: 0 lands on the axis and
    // yMax on the top edge.
    return bottom - static_cast<int>(std::lround(cash / yMax * (bottom - top)));
  }
};

// Rounds the raw spacing up to 1, 2, 5 or 10 times a power of ten, so there are about `lines`
// steps or fewer. A range of 1050 over 6 lines gives 175, whose power is 100, and the step becomes
// 200. The range must be above zero for the logarithm.
double niceStep(double range, int lines) {
  const double raw = range / lines;
  const double p = std::pow(10, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * p) return m * p;
  return 10 * p;
}

void drawAxes(Canvas& c, const Frame& f) {
  const double yStep = niceStep(f.yMax, 6), xStep = niceStep(f.xMax, 10);
  // The small allowance keeps the last grid line when repeated adding has pushed v just past the
  // maximum.
  for (double v = 0; v <= f.yMax + 1e-9; v += yStep) {
    c.line(f.left, f.y(v), f.right, f.y(v), kGrid);
    const std::string label = std::to_string(static_cast<int>(v));
    c.text(f.left - 12 - Canvas::textWidth(label, 2), f.y(v) - Canvas::textHeight(2) / 2, label,
           kInk, 2);
  }
  for (double m = 0; m <= f.xMax + 1e-9; m += xStep) {
    const std::string label = std::to_string(static_cast<int>(m));
    c.line(f.x(m), f.bottom, f.x(m), f.bottom + 6, kInk);
    c.text(f.x(m) - Canvas::textWidth(label, 2) / 2, f.bottom + 12, label, kInk, 2);
  }
  c.line(f.left, f.top, f.left, f.bottom, kInk, 2);
  c.line(f.left, f.bottom, f.right, f.bottom, kInk, 2);
  c.text((f.left + f.right - Canvas::textWidth("GAME MINUTES", 2)) / 2, f.bottom + 44,
         "GAME MINUTES", kInk, 2);
  c.text(f.left - 80, f.top - 40, "CASH IN HAND, BOT BUYING AS SOON AS IT CAN", kInk, 2);
}

void drawRun(Canvas& c, const Frame& f, const BotRun& r, Rgb colour) {
  for (size_t i = 1; i < r.cash.size(); ++i)
    c.line(f.x(r.cash[i - 1].minutes), f.y(r.cash[i - 1].cash), f.x(r.cash[i].minutes),
           f.y(r.cash[i].cash), colour, 2);
  // The bot's last sample is taken at the run's final minute, so the diamond sits on the end of
  // the line.
  if (r.boughtOut && !r.cash.empty()) c.diamond(f.x(r.minutes), f.y(r.cash.back().cash), 7, colour);
}

void drawLegend(Canvas& c, const Frame& f, const EconomyReport& report) {
  int y = f.top;
  for (const BotRun& r : report.buyers) {
    char line[64];
    std::snprintf(line, sizeof line, "LOT %d: %.1f MIN", r.level, r.minutes);
    c.line(f.right + 30, y + 7, f.right + 60, y + 7, LevelColour(r.level), 3);
    c.text(f.right + 70, y, line, kInk, 2);
    y += 30;
  }
  y += 20;
  char line[64];
  std::snprintf(line, sizeof line, "SENDS ONLY, LOT 1:");
  c.text(f.right + 30, y, line, kInk, 2);
  std::snprintf(line, sizeof line, "%d OF %d CARS LOST", report.sender.lost, report.sender.arrived);
  c.text(f.right + 30, y + 24, line, kInk, 2);
  c.diamond(f.right + 38, y + 70, 7, kInk);
  c.text(f.right + 54, y + 63, "NEXT LOT BOUGHT", kInk, 2);
}

}  // namespace

Rgb LevelColour(int level) {
  // Levels count from 1 and the seven colours repeat, so level 8 has the colour of level 1.
  return kColours[static_cast<size_t>(level - 1) % std::size(kColours)];
}

EconomyReport BuildEconomyReport(std::shared_ptr<const LotAssetList> levels) {
  EconomyReport report;
  if (!levels)
    levels =
        std::make_shared<LotAssetList>(LotAssetList::Load(platform::AssetsDirectory() + "/lots"));
  // A list that failed to load ends the report here with no runs in it; callers check `problem`
  // before using the rest.
  if (!levels->error.empty()) {
    report.problem = levels->error;
    return report;
  }
  for (size_t i = 0; i < levels->levels.size(); ++i) {
    BotOptions o;
    o.level = static_cast<int>(i) + 1;
    // The run and its name are added together, because the table pairs the two lists by index.
    report.buyers.push_back(PlayLot(o, levels));
    report.names.push_back(levels->levels[i].name);
  }
  // The level is left at its default of 1, which is the lot that the legend and the table name for
  // this run.
  BotOptions sender;
  sender.buys = false;
  sender.maxMinutes = kSenderMinutes;
  report.sender = PlayLot(sender, levels);
  // One failed run marks the whole report. If several failed, the last one's message is kept.
  for (const BotRun& r : report.buyers)
    if (!r.problem.empty()) report.problem = r.problem;
  return report;
}

void PrintEconomyTable(const EconomyReport& report, std::ostream& out) {
  char line[160];
  std::snprintf(line, sizeof line, "%-4s %-18s %9s %8s %7s %6s %6s %7s\n", "lot", "name", "bought",
                "minutes", "arrived", "parked", "lost", "lost%");
  out << line;
  for (size_t i = 0; i < report.buyers.size(); ++i) {
    const BotRun& r = report.buyers[i];
    // lostShare is a fraction, so 3 lost of 12 arrived is 0.25 and prints as 25.0%.
    std::snprintf(line, sizeof line, "%-4d %-18s %9s %8.1f %7d %6d %6d %6.1f%%\n", r.level,
                  report.names[i].c_str(), r.boughtOut ? "yes" : "no", r.minutes, r.arrived,
                  r.parked, r.lost, 100 * r.lostShare());
    out << line;
  }
  const BotRun& s = report.sender;
  std::snprintf(line, sizeof line,
                "sends only, lot 1, %.0f minutes: arrived %d, parked %d, lost %d (%.1f%%)\n",
                s.minutes, s.arrived, s.parked, s.lost, 100 * s.lostShare());
  out << line;
}

Canvas DrawEconomyPlot(const EconomyReport& report) {
  Canvas c(kPlotWidth, kPlotHeight, kWhite);
  Frame f;
  // All runs share one scale, so their lines can be compared directly.
  for (const BotRun& r : report.buyers) {
    f.xMax = std::max(f.xMax, r.minutes);
    for (const CashSample& s : r.cash) f.yMax = std::max<double>(f.yMax, s.cash);
  }
  f.xMax = std::ceil(f.xMax);
  // Five per cent of headroom keeps the highest peak off the top edge: a peak of 1000 gives a
  // maximum of 1050 and is drawn 26 pixels below the top.
  f.yMax *= 1.05;
  // The axes are painted first so that the runs lie over the grid lines.
  drawAxes(c, f);
  for (const BotRun& r : report.buyers) drawRun(c, f, r, LevelColour(r.level));
  drawLegend(c, f, report);
  return c;
}

}  // namespace lotbot
