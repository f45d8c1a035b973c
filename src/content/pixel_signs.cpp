/*
 * Turns rows of characters into flat coloured quads. Numbers and icons are both just row tables
 * handed to BuildPixelSign: a number's rows are joined from the digit font, an icon's come from a
 * fixed picture. BuildPixelSign scans each row for runs of one character, asks paintOf for the
 * paint and lays one quad per painted run.
 */
#include "content/pixel_signs.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/mesh/mesh_builder.h"

namespace content {
namespace {

using platform::MeshBuilder;
using platform::Paint;
using platform::Vec3;

// Paint floats this far over the surface it lies on, metres.
constexpr float kLift = 0.012f;

// No paint means a gap in the sign. This covers '.' but also any letter without a case, so a
// mistyped character shows as a hole.
std::optional<Paint> paintOf(char c) {
  switch (c) {
    case 'm':
      return Paint::body();
    case 'w':
      return Paint::fixed({0.96f, 0.96f, 0.94f});
    case 'k':
      return Paint::fixed({0.08f, 0.08f, 0.1f});
    case 'r':
      return Paint::fixed({0.9f, 0.12f, 0.12f});
    case 'o':
      return Paint::fixed({0.98f, 0.55f, 0.1f});
    case 'y':
      return Paint::fixed({1.0f, 0.85f, 0.15f});
    case 'g':
      return Paint::fixed({0.15f, 0.7f, 0.35f});
    case 'b':
      return Paint::fixed({0.15f, 0.4f, 0.85f});
    default:
      return std::nullopt;
  }
}

// The 3 x 5 digits, top row first.
constexpr std::array<std::array<const char*, 5>, 10> kDigits{{
    {"mmm", "m.m", "m.m", "m.m", "mmm"},
    {".m.", "mm.", ".m.", ".m.", "mmm"},
    {"mmm", "..m", "mmm", "m..", "mmm"},
    {"mmm", "..m", "mmm", "..m", "mmm"},
    {"m.m", "m.m", "mmm", "..m", "..m"},
    {"mmm", "m..", "mmm", "..m", "mmm"},
    {"mmm", "m..", "mmm", "m.m", "mmm"},
    {"mmm", "..m", "..m", "..m", "..m"},
    {"mmm", "m.m", "mmm", "m.m", "mmm"},
    {"mmm", "m.m", "mmm", "..m", "mmm"},
}};

// The pictures are built on the first call and live until the program ends, so the returned
// reference stays valid. Ambulance leaves the switch by break, which gives the function a return
// on every path.
const std::vector<std::string>& iconRows(SignIcon icon) {
  static const std::vector<std::string> petrol{"ooooooooo", "okkkkkooo", "okwwwkoko",
                                               "okkkkkoko", "okkkkkoko", "okkkkkkko",
                                               "okkkkkooo", "okkkkkooo", "ooooooooo"};
  static const std::vector<std::string> power{"ggggggggg", "gggggyygg", "ggggyyggg",
                                              "gggyyyggg", "ggyyyyyyg", "ggggyyggg",
                                              "gggyyyggg", "ggyyggggg", "ggggggggg"};
  static const std::vector<std::string> disabled{"bbbbbbbbb", "bbbbwwbbb", "bbbbwwbbb",
                                                 "bbbbwbbbb", "bbwbwwwbb", "bwbbwbbwb",
                                                 "bwbbbbwbb", "bbwwwwbbb", "bbbbbbbbb"};
  // This picture is 17 x 7 while the others are 9 x 9. Pixels stretch to the requested size, so
  // they are square only if the size has the same proportions.
  static const std::vector<std::string> taxi{
      "yyyyyyyyyyyyyyyyy", "ykkkykkkykykykkky", "yykyykykykykyykyy", "yykyykkkyykyyykyy",
      "yykyykykykykyykyy", "yykyykykykykykkky", "yyyyyyyyyyyyyyyyy"};
  static const std::vector<std::string> ambulance{"wwwwwwwww", "wwwrrrwww", "wwwrrrwww",
                                                  "wrrrrrrrw", "wrrrrrrrw", "wrrrrrrrw",
                                                  "wwwrrrwww", "wwwrrrwww", "wwwwwwwww"};
  switch (icon) {
    case SignIcon::Petrol:
      return petrol;
    case SignIcon::Power:
      return power;
    case SignIcon::Disabled:
      return disabled;
    case SignIcon::Taxi:
      return taxi;
    case SignIcon::Ambulance:
      break;
  }
  return ambulance;
}

}  // namespace

platform::MeshData BuildPixelSign(const std::vector<std::string>& rows, Vec3 size) {
  MeshBuilder b;
  // The first row sets the pixel width for all, so rows need equal lengths and at least one
  // character; a longer row would run past the right edge. With no rows, the 1 here and the max
  // below avoid dividing by zero and the mesh comes out empty.
  const size_t cols = rows.empty() ? 1 : rows.front().size();
  const float px = size.x / static_cast<float>(cols);
  const float pz = size.z / static_cast<float>(std::max<size_t>(rows.size(), 1));
  for (size_t r = 0; r < rows.size(); ++r) {
    // Row 0 lies at the +z edge and later rows step towards -z: with 5 rows and size.z 1, row 0
    // spans z 0.3 to 0.5.
    const float z1 = size.z / 2 - pz * static_cast<float>(r);
    const float z0 = z1 - pz;
    for (size_t c = 0; c < rows[r].size();) {
      const char colour = rows[r][c];
      // The first comparison matches by itself, so end passes c and the outer loop moves on even
      // over unpainted runs. A row "mmm" becomes one quad instead of three.
      size_t end = c;
      while (end < rows[r].size() && rows[r][end] == colour) ++end;
      if (auto paint = paintOf(colour)) {
        const float x0 = -size.x / 2 + px * static_cast<float>(c);
        const float x1 = -size.x / 2 + px * static_cast<float>(end);
        // The corner order makes the cross product of the first two edges point to +y, so the
        // paint faces up.
        b.quad({x0, kLift, z0}, {x0, kLift, z1}, {x1, kLift, z1}, {x1, kLift, z0}, *paint);
      }
      c = end;
    }
  }
  return b.take();
}

platform::MeshData BuildNumberSign(int number, Vec3 size) {
  // Out-of-range numbers are clamped, not refused: -5 shows 0 and 120 shows 99. This also keeps a
  // minus sign out of the digit lookup.
  const std::string digits = std::to_string(std::clamp(number, 0, 99));
  std::vector<std::string> rows(5);
  for (size_t i = 0; i < digits.size(); ++i)
    for (size_t r = 0; r < 5; ++r) {
      // One empty column separates the digits, making two of them 3 + 1 + 3 = 7 columns wide.
      if (i > 0) rows[r] += '.';
      rows[r] += kDigits[static_cast<size_t>(digits[i] - '0')][r];
    }
  // One digit keeps the proportions of two: a lone 7 is not stretched wide.
  Vec3 s = size;
  // Three of seven columns: at size.x 0.7 both "12" and "7" get pixels 0.1 wide, and the lone
  // digit stays centred.
  if (digits.size() == 1) s.x *= 3.0f / 7.0f;
  return BuildPixelSign(rows, s);
}

platform::MeshData BuildIconSign(SignIcon icon, Vec3 size) {
  return BuildPixelSign(iconRows(icon), size);
}

}  // namespace content
