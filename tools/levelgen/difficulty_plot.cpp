/*
 * Draws a chart from report rows in two passes: the first sorts the readable rows into regular and
 * challenge levels and finds the range of both axes, the second paints with those ranges fixed. A
 * Frame turns positions and values into pixels, so it has to be complete before anything is drawn.
 * Points refer to the caller's rows and live only as long as the drawing call. Painting order
 * matters because later shapes cover earlier ones: boss lines, then grid and axes, the two series,
 * the boss and challenge marks, and the legend last.
 */
#include "levelgen/difficulty_plot.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace levelgen {

using level_model::GridLevel;
using level_model::SolveStatus;

namespace {

constexpr int kRegularLevels = 66;
constexpr int kChallenges = 10;
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{40, 40, 40};
constexpr Rgb kGrid{225, 225, 225};
constexpr Rgb kBossLine{250, 215, 215};

// Pixel frame of the chart area.
struct Frame {
  int left = 90;
  int right = kPlotWidth - 40;
  int top = 80;
  int bottom = kPlotHeight - 80;
  double xMax = kRegularLevels;
  double yMax = 10;

  // Half a level is taken off so that each level sits in the middle of its own slot. With 66
  // levels over 1270 pixels, level 1 lands at 100 and level 66 at 1350, both inside the frame.
  int x(double level) const {
    return left + static_cast<int>(std::lround((level - 0.5) / xMax * (right - left)));
  }
  // Pixel rows grow downwards, so the value is taken off the bottom edge: with yMax 10, value 5
  // lies 270 pixels above 620, at 350.
  int y(double value) const {
    return bottom - static_cast<int>(std::lround(value / yMax * (bottom - top)));
  }
};

struct Point {
  double position;
  const ReportRow* row;
};

bool solved(const ReportRow& r) {
  return r.verdict.solution.status == SolveStatus::Solved;
}

// yMax is a multiple of 5, so up to 50 the last grid line falls on the top of the frame. Above
// that the step is 10, and with yMax 55 the last line is at 50.
double yStep(double yMax) {
  return yMax > 50 ? 10 : 5;
}

void drawAxes(Canvas& c, const Frame& f) {
  for (double v = 0; v <= f.yMax; v += yStep(f.yMax)) {
    c.line(f.left, f.y(v), f.right, f.y(v), kGrid);
    std::string label = std::to_string(static_cast<int>(v));
    c.text(f.left - 12 - Canvas::textWidth(label, 2), f.y(v) - Canvas::textHeight(2) / 2, label,
           kInk, 2);
  }
  for (int level = 1; level <= static_cast<int>(f.xMax); ++level) {
    // Labels level 1 and then the multiples of 5, as there is no room for every number.
    if (level != 1 && level % 5 != 0) continue;
    std::string label = std::to_string(level);
    c.line(f.x(level), f.bottom, f.x(level), f.bottom + 6, kInk);
    c.text(f.x(level) - Canvas::textWidth(label, 2) / 2, f.bottom + 12, label, kInk, 2);
  }
  c.line(f.left, f.top, f.left, f.bottom, kInk, 2);
  c.line(f.left, f.bottom, f.right, f.bottom, kInk, 2);
  c.text((f.left + f.right - Canvas::textWidth("LEVEL", 2)) / 2, f.bottom + 44, "LEVEL", kInk, 2);
  c.text(f.left - 60, f.top - 30, "MOVES, VEHICLES", kInk, 2);
}

void drawLegend(Canvas& c, const Frame& f) {
  int x = f.left + 20;
  int y = f.top + 12;
  // Shape 0 is a line, 1 a diamond, 2 a triangle and 3 a square. Each call moves y down by 24, so
  // the order of the calls is the order of the entries.
  auto entry = [&](const char* label, Rgb colour, int shape) {
    if (shape == 0) c.line(x, y + 7, x + 24, y + 7, colour, 3);
    if (shape == 1) c.diamond(x + 12, y + 7, 7, colour);
    if (shape == 2) c.triangle(x + 12, y + 7, 7, colour);
    if (shape == 3) c.square(x + 12, y + 7, 5, colour);
    c.text(x + 34, y, label, kInk, 2);
    y += 24;
  };
  entry("MIN MOVES", kMovesColour, 0);
  entry("VEHICLES", kVehiclesColour, 0);
  entry("BOSS LEVEL", kBossColour, 1);
  entry("CHALLENGE", kChallengeColour, 2);
  entry("CHALLENGE VEHICLES", kChallengeColour, 3);
}

void drawSeries(Canvas& c, const Frame& f, const std::vector<Point>& points, bool moves, Rgb colour,
                int thickness) {
  const Point* last = nullptr;
  for (const Point& p : points) {
    // An unsolved level has no minimum to plot, and forgetting `last` leaves a gap: with 4 and 6
    // solved but not 5, no line joins 4 to 6. The vehicle series has no such gaps.
    if (moves && !solved(*p.row)) {
      last = nullptr;
      continue;
    }
    double value = moves ? p.row->verdict.solution.minMoves
                         : static_cast<double>(p.row->level.vehicles.size());
    if (last) {
      double lastValue = moves ? last->row->verdict.solution.minMoves
                               : static_cast<double>(last->row->level.vehicles.size());
      c.line(f.x(last->position), f.y(lastValue), f.x(p.position), f.y(value), colour, thickness);
    }
    // The disc rounds the joint between two segments and keeps a level visible when both its
    // neighbours are unsolved.
    c.disc(f.x(p.position), f.y(value), thickness, colour);
    last = &p;
  }
}

void drawBosses(Canvas& c, const Frame& f, const std::vector<Point>& points) {
  for (const Point& p : points) {
    // An unsolved boss level gets no diamond, but still has its vertical line from
    // DrawDifficultyPlot.
    if (KindOf(p.row->level) != LevelKind::Boss || !solved(*p.row)) continue;
    c.diamond(f.x(p.position), f.y(p.row->verdict.solution.minMoves), 8, kBossColour);
  }
}

void drawChallenges(Canvas& c, const Frame& f, const std::vector<Point>& points) {
  for (const Point& p : points) {
    int x = f.x(p.position);
    c.square(x, f.y(static_cast<double>(p.row->level.vehicles.size())), 5, kChallengeColour);
    if (solved(*p.row)) c.triangle(x, f.y(p.row->verdict.solution.minMoves), 9, kChallengeColour);
  }
}

}  // namespace

double PlotPosition(const GridLevel& level, int order) {
  if (level.index >= kFirstChallengeIndex && level.index <= kLastChallengeIndex) {
    int challenge = level.index - kFirstChallengeIndex + 1;
    double tenth = static_cast<double>(kRegularLevels) / kChallenges;
    // A tenth is 6.6 levels wide, so challenge 1 lies at 3.8 and challenge 10 at 63.2. The added
    // 0.5 makes up for the half level that Frame::x takes off.
    return tenth * (challenge - 0.5) + 0.5;
  }
  // Indices count from 0 and the axis from 1. A negative index means the level has no number, and
  // `order` places it instead.
  return level.index >= 0 ? level.index + 1 : order + 1;
}

Canvas DrawDifficultyPlot(const std::vector<ReportRow>& rows) {
  std::vector<Point> regular;
  std::vector<Point> challenges;
  Frame f;
  double highest = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ReportRow& r = rows[i];
    if (!r.readable) continue;
    // The order passed is the number of regular levels so far, so challenges and unreadable rows
    // do not shift a level without an index.
    Point p{PlotPosition(r.level, static_cast<int>(regular.size())), &r};
    (KindOf(r.level) == LevelKind::Challenge ? challenges : regular).push_back(p);
    f.xMax = std::max(f.xMax, p.position);
    highest = std::max(highest, static_cast<double>(r.level.vehicles.size()));
    if (solved(r)) highest = std::max(highest, static_cast<double>(r.verdict.solution.minMoves));
  }
  // Rounds up to a multiple of 5 with at least one unit of headroom: a highest value of 19 gives
  // 20, and 20 gives 25.
  f.yMax = std::max(10.0, std::ceil((highest + 1) / 5) * 5);
  Canvas c(kPlotWidth, kPlotHeight, kWhite);
  for (const Point& p : regular) {
    if (KindOf(p.row->level) == LevelKind::Boss) {
      c.line(f.x(p.position), f.top, f.x(p.position), f.bottom, kBossLine, 1);
    }
  }
  drawAxes(c, f);
  c.text(f.left, 24, "DIFFICULTY CURVE", kInk, 3);
  // Vehicles thinner and on top, so that both show where they are equal.
  drawSeries(c, f, regular, true, kMovesColour, 5);
  drawSeries(c, f, regular, false, kVehiclesColour, 2);
  drawBosses(c, f, regular);
  drawChallenges(c, f, challenges);
  drawLegend(c, f);
  return c;
}

}  // namespace levelgen
