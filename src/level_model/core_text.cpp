/*
 * Converts between a lot and a character map with a border one character wide, in both directions.
 * Lot rows count upwards and text rows downwards; Frame and borderSpot hold that conversion for
 * reader and writer alike. ParseCoreText checks the map's shape before it indexes into it, then
 * reads the border, gathers the cells of each letter into a Run, makes a vehicle of each run and
 * has CheckLevel judge the whole. The first failure sets `error` and returns false, with `core`
 * possibly half filled.
 */
#include "level_model/core_text.h"

#include <cctype>
#include <map>

namespace level_model {

namespace {

constexpr char kClosed = '#';
// The same character as kFree: WriteCoreText fills the whole map with kFree and relies on that to
// show open exits without writing them.
constexpr char kOpen = '.';
constexpr char kCorner = '+';
constexpr char kFree = '.';
constexpr char kBarrier = 'X';

// The text's character for a cell; row 0 of the text is the +Z border.
struct Frame {
  int width;
  int height;
  // With height 3, lot row 0 is text row 3 and lot row 2 is text row 1, which leaves text rows 0
  // and 4 to the border.
  int textRow(int row) const { return height - row; }
  int textCol(int col) const { return col + 1; }
};

// Where the border character of an opening stands.
std::pair<int, int> borderSpot(const Frame& f, Direction side, int lane) {
  switch (side) {
    case Direction::PositiveX:
      return {f.textRow(lane), f.width + 1};
    case Direction::NegativeX:
      return {f.textRow(lane), 0};
    case Direction::PositiveZ:
      return {0, f.textCol(lane)};
    case Direction::NegativeZ:
      return {f.height + 1, f.textCol(lane)};
  }
  return {0, 0};
}

bool readBorder(const CoreText& text, const Frame& f, GridLevel& core, std::string& error) {
  for (Direction side : kAllDirections) {
    // A side facing along X has one opening per row, a side facing along Z one per column.
    const int lanes = AxisOf(side) == Axis::X ? f.height : f.width;
    for (int lane = 0; lane < lanes; ++lane) {
      auto [r, c] = borderSpot(f, side, lane);
      // Not bounds-checked, so all rows must already be known to have the frame's width.
      const char ch = text[r][c];
      if (ch == kClosed) {
        core.closedExits.push_back({side, lane});
      } else if (ch != kOpen) {
        error = "border character '" + std::string(1, ch) + "' is neither '#' nor '.'";
        return false;
      }
    }
  }
  return true;
}

// Cells of each vehicle letter, in reading order, and its nose.
struct Run {
  std::vector<Cell> cells;
  int noses = 0;
  // Holds the last capital read, so it means something only when `noses` is 1.
  Cell nose;
};

bool vehicleFromRun(char letter, const Run& run, Vehicle& v, std::string& error) {
  const std::string name(1, letter);
  Cell low = run.cells.front(), high = run.cells.front();
  for (Cell c : run.cells) {
    low = std::min(low, c);
    high = std::max(high, c);
  }
  const bool alongX = low.row == high.row;
  const bool alongZ = low.col == high.col;
  const int length = static_cast<int>(run.cells.size());
  // Comparing the span with the number of cells finds gaps: columns 1, 2 and 4 span 4 cells but
  // hold 3.
  const int span = alongX ? high.col - low.col + 1 : high.row - low.row + 1;
  if (run.noses != 1 || length < 2 || (!alongX && !alongZ) || span != length) {
    error = "vehicle " + name + " is not one straight run of 2 or more cells with one capital";
    return false;
  }
  if (run.nose != low && run.nose != high) {
    error = "vehicle " + name + " has its capital inside, not at an end";
    return false;
  }
  // The vehicle's cell is its lower end whichever way it faces. "aA" on columns 2 and 3 faces
  // positive X, "Aa" negative X, and both have their cell at column 2.
  v.cell = low;
  v.length = length;
  const bool forward = run.nose == high;
  if (alongX) {
    v.facing = forward ? Direction::PositiveX : Direction::NegativeX;
  } else {
    v.facing = forward ? Direction::PositiveZ : Direction::NegativeZ;
  }
  return true;
}

}  // namespace

bool ParseCoreText(const CoreText& text, GridLevel& core, std::string& error) {
  core = GridLevel{};
  // The row count is tested first, as front() must not be called on an empty map.
  if (text.size() < 3 || text.front().size() < 3) {
    error = "a core map needs a border around at least one cell";
    return false;
  }
  const Frame f{static_cast<int>(text.front().size()) - 2, static_cast<int>(text.size()) - 2};
  for (const std::string& line : text) {
    if (static_cast<int>(line.size()) != f.width + 2) {
      error = "core map rows differ in length";
      return false;
    }
  }
  core.width = f.width;
  core.height = f.height;
  for (auto [r, c] :
       {std::pair{0, 0}, {0, f.width + 1}, {f.height + 1, 0}, {f.height + 1, f.width + 1}}) {
    if (text[r][c] != kCorner) {
      error = "core map corners must be '+'";
      return false;
    }
  }
  if (!readBorder(text, f, core, error)) return false;
  std::map<char, Run> runs;
  for (int row = 0; row < f.height; ++row) {
    for (int col = 0; col < f.width; ++col) {
      const char ch = text[f.textRow(row)][f.textCol(col)];
      const Cell cell{col, row};
      if (ch == kFree) continue;
      // Has to come before the letter test, because the barrier character is itself a letter.
      if (ch == kBarrier) {
        core.barriers.push_back(cell);
        continue;
      }
      if (!std::isalpha(static_cast<unsigned char>(ch))) {
        error = "cell character '" + std::string(1, ch) + "' is not '.', 'X' or a letter";
        return false;
      }
      // Lower case as the key brings the capital and the rest of the vehicle into one run. The
      // casts matter because the character functions are undefined for negative values other than
      // EOF.
      Run& run = runs[static_cast<char>(std::tolower(static_cast<unsigned char>(ch)))];
      run.cells.push_back(cell);
      if (std::isupper(static_cast<unsigned char>(ch))) {
        ++run.noses;
        run.nose = cell;
      }
    }
  }
  // The map is ordered by letter, so vehicle indices follow the alphabet and not the place in the
  // lot: with only b and d in use, b is vehicle 0 and d is vehicle 1.
  for (const auto& [letter, run] : runs) {
    Vehicle v;
    if (!vehicleFromRun(letter, run, v, error)) return false;
    core.vehicles.push_back(v);
  }
  if (std::string problem = CheckLevel(core); !problem.empty()) {
    error = problem;
    return false;
  }
  return true;
}

// Writes size, closed exits, barriers and vehicles; pedestrians and the choice of car-out vehicle
// have no place in the text.
CoreText WriteCoreText(const GridLevel& core) {
  const Frame f{core.width, core.height};
  CoreText text(static_cast<std::size_t>(f.height + 2),
                std::string(static_cast<std::size_t>(f.width + 2), kFree));
  for (int r : {0, f.height + 1})
    for (int c : {0, f.width + 1}) text[r][c] = kCorner;
  for (const ClosedExit& e : core.closedExits) {
    auto [r, c] = borderSpot(f, e.side, e.lane);
    text[r][c] = kClosed;
  }
  for (Cell b : core.barriers) text[f.textRow(b.row)][f.textCol(b.col)] = kBarrier;
  // Letters run from a to z, so vehicles from index 26 on are not drawn.
  for (std::size_t i = 0; i < core.vehicles.size() && i < 26; ++i) {
    const Vehicle& v = core.vehicles[i];
    const char letter = static_cast<char>('a' + i);
    const std::vector<Cell> cells = VehicleCells(v);
    // Depends on VehicleCells listing the cells from the lower end upwards: the nose is then the
    // last cell when facing the positive side, else the first.
    const Cell nose = SignOf(v.facing) > 0 ? cells.back() : cells.front();
    for (Cell c : cells) {
      text[f.textRow(c.row)][f.textCol(c.col)] =
          c == nose ? static_cast<char>(std::toupper(letter)) : letter;
    }
  }
  return text;
}

}  // namespace level_model
