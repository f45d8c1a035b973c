/*
 * Writes levels and generator targets to JSON text, reads them back, and compares the results by
 * value. A reader returns an empty optional on failure and explains the failure in the error
 * string passed to it. One level with its optional members filled in serves the level round trip
 * and supplies the target for the other one. The refusal cases look for a fragment of the message,
 * so its remaining wording is free to change.
 */
#include "level_model/level_json.h"

#include <gtest/gtest.h>

#include "level_builders.h"

using namespace level_model;

namespace {

// The optional members get values a reader would not fall back to, such as index 150 where an
// absent one reads as -1, so a member lost on the way shows up as a difference.
GridLevel everything() {
  GridLevel level = level_builders::LoopLevel();
  level.pedestrians = {Pedestrian{{{0, 5}, {2, 5}, {2, 4}}}};
  level.carOutVehicle = 2;
  level.index = 150;
  level.isBossLevel = true;
  level.totalMoves = 9;
  GeneratorTarget t;
  t.width = 6;
  t.height = 6;
  t.vehicles = 4;
  t.minMoves = 5;
  t.barriers = 3;
  t.carOut = true;
  t.lengths = {2, 3};
  t.closedExits = {{Direction::NegativeZ, 1}};
  t.minChain = 3;
  // The largest 64-bit seed catches a number passed through a double, which is exact only up to
  // 2^53, or through a signed 64-bit integer.
  level.generatedFrom = Provenance{0xFFFFFFFFFFFFFFFFull, t};
  return level;
}

TEST(LevelJson, RoundTripKeepsEveryField) {
  GridLevel level = everything();
  std::string text = LevelToJson(level);
  std::string error;
  auto back = LevelFromJson(text, error);
  // Stops the test here on failure, since the next lines dereference the optional.
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(*back, level);
  // Written the same way again, byte for byte.
  EXPECT_EQ(LevelToJson(*back), text);
}

TEST(LevelJson, OnlySizeAndVehiclesAreRequired) {
  std::string error;
  auto level = LevelFromJson(
      R"({"width": 5, "height": 4, "vehicles": [{"col": 1, "row": 2, "length": 3, "facing": "-Z"}]})",
      error);
  ASSERT_TRUE(level.has_value()) << error;
  EXPECT_EQ(level->vehicles.size(), 1u);
  EXPECT_EQ(level->vehicles[0].facing, Direction::NegativeZ);
  // Vehicle 0 is a valid choice, so absence has to read as -1 and not as 0.
  EXPECT_EQ(level->carOutVehicle, -1);
  EXPECT_EQ(level->index, -1);
  EXPECT_FALSE(level->generatedFrom.has_value());
}

// Paths in the messages count array elements from zero: the first vehicle is level.vehicles[0].
TEST(LevelJson, BadFilesAreRefusedWithWhereAndWhy) {
  struct Bad {
    const char* text;
    const char* words;
  };
  const Bad bad[] = {
      {"{", "not valid JSON"},
      {"[]", "level: not an object"},
      {R"({"height": 4, "vehicles": []})", "missing \"width\""},
      {R"({"width": 4, "height": 4, "vehicle": []})", "unknown member \"vehicle\""},
      {R"({"width": "4", "height": 4, "vehicles": []})", "level.width: not a whole number"},
      {R"({"width": 4, "height": 4, "vehicles": [{"col": 0, "row": 0, "length": 2, "facing": "up"}]})",
       "level.vehicles[0].facing: \"up\" is not one of"},
      {R"({"width": 4, "height": 4, "vehicles": [], "barriers": [{"col": 1}]})",
       "level.barriers[0]: missing \"row\""},
      {R"({"format": "other", "width": 4, "height": 4, "vehicles": []})",
       "is not \"zazurir-grid-level\""},
      {R"({"version": 2, "width": 4, "height": 4, "vehicles": []})", "level.version: is not 1"},
      {R"({"width": 4, "height": 4, "vehicles": [], "generatedFrom": {"seed": -1, "target": {}}})",
       "level.generatedFrom.seed"},
  };
  for (const Bad& b : bad) {
    std::string error;
    EXPECT_FALSE(LevelFromJson(b.text, error).has_value()) << b.text;
    EXPECT_NE(error.find(b.words), std::string::npos) << b.text << " -> " << error;
  }
}

TEST(LevelJson, TargetRoundTrip) {
  GeneratorTarget t = everything().generatedFrom->target;
  std::string error;
  auto back = TargetFromJson(TargetToJson(t), error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(*back, t);
  // A core's map and corner, which only targets with a core write.
  EXPECT_EQ(TargetToJson(t).find("core"), std::string::npos);
  // A one-row core with a single vehicle, its lane open on +X.
  t.core = {"+##+", "#Aa.", "+##+"};
  t.coreAt = {3, 4};
  back = TargetFromJson(TargetToJson(t), error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(*back, t);
  // A number where a row of text belongs is refused, and the message names the row by its index.
  EXPECT_FALSE(TargetFromJson(R"({"core": [1]})", error).has_value());
  EXPECT_NE(error.find("core[0]"), std::string::npos) << error;
}

}  // namespace
