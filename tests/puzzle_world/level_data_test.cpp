// The stored form of level assets: field order, round trip, and the checks
// that keep a malformed asset from being built.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "puzzle_world/level_data_json.h"

namespace {

// A valid level with at least one entry in each list: two vehicles, one barrier and one pedestrian
// with a route of two points. The table of bad assets relies on these counts, for example in "1
// entries, expected 2", so a change here must be carried over there.
LevelData fullLevel() {
  LevelData d;
  d.dataAlreadyStored = true;
  d.gridSize = "6x8";
  d.envPatchIndex = 1;
  d.envNum = 3;
  d.hasCharactersInIt = true;
  d.isCarOutLevel = false;
  d.isBossLevel = true;
  d.totalMoves = 9;
  d.CameraPosition = {0, 40, -25};
  d.CameraRotation = {60, 0, 0};
  d.vehiclePrefabIndexArr = {0, 2};
  d.vehiclePOSArr = {{-3.75f, 1, 5}, {2.5f, 1, -1.25f}};
  d.vehicleROTArr = {{0, 0, 0}, {0, 90, 0}};
  d.hurdlePrefabIndexArr = {1};
  d.hurdlePOSArr = {{1.25f, 0, 8.75f}};
  d.hurdleROTArr = {{0, 90, 0}};
  d.hurdleSCLArr = {{1, 1, 0.5f}};
  d.characterPrefabIndexArr = {0};
  d.characterPOSArr = {{1.25f, 0, -6.25f}};
  d.characterROTArr = {{0, 0, 0}};
  // The leading 2 is the stored point count and has to match the lengths of the position and angle
  // lists that follow it.
  d.characterWPArr = {{2, {{1.25f, 0, -6.25f}, {1.25f, 0, 6.25f}}, {{0, 0, 0}, {0, 180, 0}}}};
  return d;
}

TEST(LevelDataJson, WritesTheFieldsInOrderAndReadsThemBack) {
  const LevelData d = fullLevel();
  const std::string text = LevelDataToJsonText(d);
  const char* order[] = {"dataAlreadyStored",     "gridSize",
                         "envPatchIndex",         "envNum",
                         "hasCharactersInIt",     "isCarOutLevel",
                         "isBossLevel",           "totalMoves",
                         "CameraPosition",        "CameraRotation",
                         "vehiclePrefabIndexArr", "vehiclePOSArr",
                         "vehicleROTArr",         "hurdlePrefabIndexArr",
                         "hurdlePOSArr",          "hurdleROTArr",
                         "hurdleSCLArr",          "characterPrefabIndexArr",
                         "characterPOSArr",       "characterROTArr",
                         "characterWPArr"};
  // The text opens with a brace, so even the first field is found past 0 and the strict comparison
  // below holds for it.
  size_t at = 0;
  for (const char* field : order) {
    // The quotes make the search match a whole name, so a field cannot be found inside a longer
    // one.
    size_t found = text.find(std::string("\"") + field + "\"");
    ASSERT_NE(found, std::string::npos) << field;
    EXPECT_GT(found, at) << field << " out of order";
    at = found;
  }
  // Floats keep their short form.
  EXPECT_NE(text.find("-3.75"), std::string::npos);
  EXPECT_EQ(text.find("0.5000000"), std::string::npos);
  LevelData back;
  std::string error;
  ASSERT_TRUE(ReadLevelDataText(text, "level_001.json", back, error)) << error;
  // Exact equality works for the floats because the sample values, such as -3.75 and 0.5, have
  // exact binary forms.
  EXPECT_EQ(back, d);
}

// One way to spoil a valid level. The change is a plain function pointer, so the lambdas in the
// table cannot capture anything.
struct BadAsset {
  const char* what;
  // Changes the stored JSON of fullLevel().
  void (*mutate)(nlohmann::json&);
  // Expected in the error after the file name.
  const char* field;
};

// Each row makes a single change. The prefab index list sets the length its companion lists must
// have: with one of two vehicle positions erased, the error reads 1 entries, expected 2. The range
// checks are narrower than the number types: 5000000000 does not fit a 32-bit int, but 1e30 would
// fit a float and is still refused as a position.
const BadAsset kBadAssets[] = {
    {"missing field", [](nlohmann::json& j) { j.erase("envNum"); }, "field \"envNum\": missing"},
    {"text for a number", [](nlohmann::json& j) { j["totalMoves"] = "9"; },
     "field \"totalMoves\": expected a whole number"},
    {"fraction for a number", [](nlohmann::json& j) { j["envPatchIndex"] = 1.5; },
     "field \"envPatchIndex\""},
    {"number out of range", [](nlohmann::json& j) { j["totalMoves"] = 5000000000LL; },
     "field \"totalMoves\": number out of range"},
    {"position beyond any lot", [](nlohmann::json& j) { j["vehiclePOSArr"][0][0] = 1e30; },
     "field \"vehiclePOSArr[0]\": number out of range"},
    {"angle beyond any turn", [](nlohmann::json& j) { j["hurdleROTArr"][0][1] = -1e300; },
     "field \"hurdleROTArr[0]\": number out of range"},
    {"number for a flag", [](nlohmann::json& j) { j["isBossLevel"] = 1; },
     "field \"isBossLevel\": expected true or false"},
    {"vector of two",
     [](nlohmann::json& j) {
       // The braces build a JSON array of two numbers, one short of a position.
       j["vehiclePOSArr"][1] = {1, 2};
     },
     "field \"vehiclePOSArr[1]\""},
    {"vehicle position missing", [](nlohmann::json& j) { j["vehiclePOSArr"].erase(1); },
     "field \"vehiclePOSArr\": 1 entries, expected 2"},
    {"vehicle rotation extra",
     [](nlohmann::json& j) {
       // Appends one array of three numbers as a single entry, not three entries, which makes the
       // count 3.
       j["vehicleROTArr"].push_back({0, 0, 0});
     },
     "field \"vehicleROTArr\": 3 entries, expected 2"},
    {"barrier scale missing",
     [](nlohmann::json& j) { j["hurdleSCLArr"] = nlohmann::json::array(); },
     "field \"hurdleSCLArr\": 0 entries, expected 1"},
    {"pedestrian rotation missing",
     [](nlohmann::json& j) { j["characterROTArr"] = nlohmann::json::array(); },
     "field \"characterROTArr\""},
    {"route shorter than its count",
     [](nlohmann::json& j) { j["characterWPArr"][0]["waypointPOSArr"].erase(0); },
     "field \"characterWPArr[0].waypointPOSArr\": 1 entries, expected 2"},
    {"negative route count",
     [](nlohmann::json& j) { j["characterWPArr"][0]["waypointsCount"] = -1; },
     "field \"characterWPArr[0].waypointsCount\""},
    {"index list of texts", [](nlohmann::json& j) { j["hurdlePrefabIndexArr"][0] = "a"; },
     "field \"hurdlePrefabIndexArr[0]\""},
};

class LevelDataRejects : public testing::TestWithParam<BadAsset> {};

TEST_P(LevelDataRejects, NamesTheFileAndTheFieldAndChangesNothing) {
  // Starts from text the writer produced, so the row's change is the only thing wrong with it.
  // Dumping the parsed object sorts the keys by name, so the reader gets the fields in another
  // order than the writer's.
  nlohmann::json j = nlohmann::json::parse(LevelDataToJsonText(fullLevel()));
  GetParam().mutate(j);
  LevelData level;
  // A marker that no stored level here contains. If it survives, the failed read did not leave a
  // half-filled level behind.
  level.gridSize = "untouched";
  std::string error;
  EXPECT_FALSE(ReadLevelDataText(j.dump(), "assets/levels/level_007.json", level, error));
  EXPECT_EQ(error.rfind("assets/levels/level_007.json: ", 0), 0u) << error;
  // Looks for the row's text anywhere in the message, since some rows give only the field and
  // leave the reason open.
  EXPECT_NE(error.find(GetParam().field), std::string::npos) << error;
  EXPECT_EQ(level.gridSize, "untouched");
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelDataRejects, testing::ValuesIn(kBadAssets),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           // Test names may hold only letters, digits and underscores, so "vector
                           // of two" becomes "vector_of_two". Two rows whose texts differ only in
                           // punctuation would end up with the same name, which the framework
                           // rejects.
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(LevelDataJson, RejectsTextThatIsNotALevelObject) {
  LevelData level;
  std::string error;
  // The first two texts are not complete JSON. The last two parse, but as an array and a null, so
  // valid JSON alone is not enough. Each refusal must still begin with the file name.
  for (const char* text : {"", "{\"envNum\": ", "[1, 2]", "null"}) {
    EXPECT_FALSE(ReadLevelDataText(text, "x.json", level, error)) << text;
    EXPECT_EQ(error.rfind("x.json: ", 0), 0u) << error;
  }
}

}  // namespace
