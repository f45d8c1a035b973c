#pragma once
// The difficulty curve of a level set: minimum moves and vehicles per
// regular level as two lines over the level number, boss levels marked with
// diamonds, challenge levels as triangles (minimum moves) and squares
// (vehicles) over the middle of the tenth of the regular levels they belong
// to (challenge c of 10 over the c-th tenth). Files that held no level are left out.
#include <vector>

#include "levelgen/canvas.h"
#include "levelgen/report.h"

namespace levelgen {

inline constexpr int kPlotWidth = 1400;
inline constexpr int kPlotHeight = 700;

// Series colours, so that tests can find the marks.
inline constexpr Rgb kMovesColour{31, 119, 180};
inline constexpr Rgb kVehiclesColour{44, 160, 44};
inline constexpr Rgb kBossColour{214, 39, 40};
inline constexpr Rgb kChallengeColour{148, 103, 189};

// Where a level is drawn along the level axis; regular level n at n.
double PlotPosition(const level_model::GridLevel& level, int order);

Canvas DrawDifficultyPlot(const std::vector<ReportRow>& rows);

}  // namespace levelgen
