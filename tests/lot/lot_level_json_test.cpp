// Lot level files: read and checked, a fault named by file and field; a
// bad file keeps the scene from starting and nothing is saved.
#include "lot/lot_level_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frontend/scene_names.h"
#include "lot/game_controller.h"
#include "lot/lot_asset_list.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/headless_runner.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "scenes/lot/lot_scene.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;

// Parses the file anew on each call, so a test can damage its copy freely. If the file can't be
// read, the failure is recorded and an empty object is returned in place of dereferencing an empty
// optional.
Json shippedLevelOne() {
  auto text = platform::ReadFile(platform::AssetsDirectory() + "/lots/lot_1.json");
  EXPECT_TRUE(text);
  return Json::parse(text.value_or("{}"));
}

// Returns an empty string on success and the reader's message otherwise. The JSON is dumped to
// text first, so the edited copy passes through the same parsing as a file's contents. `out` is
// filled even when reading fails.
std::string read(const Json& j, LotLevelAsset* out = nullptr) {
  LotLevelAsset level;
  std::string error;
  const bool ok = ReadLotLevelText(j.dump(), "lot.json", level, error);
  if (out) *out = level;
  return ok ? "" : error;
}

// The empty string means no error; the ASSERT stops the test before `a.spots[4]` could index into
// a level that was not read.
TEST(LotLevelFile, TheShippedFirstLevelReadsWithEveryField) {
  LotLevelAsset a;
  ASSERT_EQ(read(shippedLevelOne(), &a), "");
  EXPECT_EQ(a.stands.size(), 3u);
  EXPECT_EQ(a.spots.size(), 8u);
  EXPECT_EQ(a.spots[4].number, Destinationtype::NumOne);
  EXPECT_EQ(a.SimpleCars.count, 5);
  EXPECT_FALSE(a.SimpleCars.SpeedToDecreaseFillerAtStand) << "a pool without its own pace";
}

// Each case makes one change to a fresh copy of the valid first level, so the expected message can
// only come from that change. To add a rule, add a row with the edit and the part of the message
// that names the field.
TEST(LotLevelFile, AFaultNamesTheFileAndTheField) {
  struct Case {
    const char* what;
    std::function<void(Json&)> change;
    const char* error;
  };
  const Case cases[] = {
      {"missing", [](Json& j) { j.erase("nextLevelPrice"); }, "field \"nextLevelPrice\": missing"},
      {"a text for a number", [](Json& j) { j["PoolingSpeed"] = "3"; },
       "field \"PoolingSpeed\": expected a number"},
      {"a fraction for a count", [](Json& j) { j["nbrOfActiveStands"] = 1.5; },
       "field \"nbrOfActiveStands\": expected a whole number"},
      {"a huge count", [](Json& j) { j["nextLevelPrice"] = 1e12; },
       "field \"nextLevelPrice\": expected a whole number"},
      {"a nested field", [](Json& j) { j["spots"][3].erase("heading"); },
       "field \"spots[3].heading\": missing"},
      {"an unknown type", [](Json& j) { j["spots"][0]["Destinationtype"] = "NumSixteen"; },
       "field \"spots[0].Destinationtype\": no spot type is called \"NumSixteen\""},
      {"a type with a line break, quoted so that the message stays one line",
       [](Json& j) { j["spots"][0]["Destinationtype"] = "None\nfake: saved"; },
       "field \"spots[0].Destinationtype\": no spot type is called \"None\\nfake: saved\""},
      {"a special type as the number",
       [](Json& j) { j["spots"][0]["Destinationtype"] = "TaxiSection"; },
       "field \"spots[0].Destinationtype\": None or a bay number"},
      {"a side", [](Json& j) { j["spots"][0]["DestinationSide"] = "Up"; },
       "field \"spots[0].DestinationSide\": expected None, Right or Left"},
      {"a point", [](Json& j) { j["stands"][1]["entry"] = Json::array({1}); },
       "field \"stands[1].entry\": expected [x, z], two numbers"},
      {"more owned than there are", [](Json& j) { j["nbrOfActiveParkObjs"] = 9; },
       "field \"nbrOfActiveParkObjs\": from 1 to the number of spots"},
      {"a stand off the ground",
       [](Json& j) {
         // A braced list that starts with a number becomes a JSON array, here [x, z]; z = -40 puts
         // the stand outside the ground.
         j["stands"][0]["position"] = {0, -40};
       },
       "field \"stands[0].position\": not on the ground"},
      {"a spot under an obstacle",
       [](Json& j) {
         // Each inner pair starts with a string, so the braces make a JSON object and not a list.
         // The box is 1 wide around (-4.05, 3.6), covering x from -4.55 to -3.55 and z from 3.1 to
         // 4.1, and the first spot is expected to fall under it.
         j["obstacles"].push_back(
             {{"center", {-4.05, 0.5, 3.6}}, {"size", {1, 1, 1}}, {"yaw", 0}, {"look", "planter"}});
       },
       "field \"spots[0].position\": under an obstacle"},
      {"no car for a bay number", [](Json& j) { j["pools"]["NumCars"]["count"] = 3; },
       "field \"pools.NumCars.count\": no car for the bay number of spots[7]"},
      {"no car for a special bay",
       [](Json& j) { j["spots"][2]["SecondryDestinationtype"] = "PetrolPump"; },
       "field \"spots[2].SecondryDestinationtype\": its pool has no car"},
      {"a paying bar that never fills", [](Json& j) { j["SpeedToinreaseFillerAtPark"] = 0; },
       "field \"SpeedToinreaseFillerAtPark\": must be above 0"},
      {"a pool whose patience never drains",
       [](Json& j) { j["pools"]["SimpleCars"]["SpeedToDecreaseFillerAtStand"] = 0; },
       "field \"pools.SimpleCars.SpeedToDecreaseFillerAtStand\": must be above 0"},
      {"a pool's pace as text",
       [](Json& j) { j["pools"]["NumCars"]["SpeedToinreaseFillerAtPark"] = "fast"; },
       "field \"pools.NumCars.SpeedToinreaseFillerAtPark\": expected a number"},
      {"a flat box",
       [](Json& j) {
         // Only the height is 0; the other two sides stay valid, so the check has to look at each
         // side.
         j["ground"][0]["size"] = {18, 0, 26};
       },
       "field \"ground[0].size\": every side must be above 0"},
      {"no object", [](Json& j) { j = Json::array(); }, "field \"(top)\": expected an object"},
  };
  for (const Case& c : cases) {
    Json j = shippedLevelOne();
    c.change(j);
    const std::string error = read(j);
    // `rfind` with position 0 matches only at the start, so the message must begin with the file
    // name; the field text may stand anywhere after it.
    EXPECT_EQ(error.rfind("lot.json: ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
  }
}

// A hand-made file nested tens of thousands deep is refused with one line,
// not a stack overflow, and neither is a truncated one read.
TEST(LotLevelFile, DeepNestingAndTruncatedTextAreRefusedWithOneLine) {
  // The brackets balance, so this text is well-formed JSON and a missing bracket can't be the
  // reason for refusing it.
  const std::string deep = std::string(48000, '[') + std::string(48000, ']');
  // The first 200 characters end before the outer object is closed, so the parse runs out of
  // input.
  const std::string truncated = shippedLevelOne().dump().substr(0, 200);
  for (const std::string* text : {&deep, &truncated}) {
    LotLevelAsset level;
    std::string error;
    EXPECT_FALSE(ReadLotLevelText(*text, "lot.json", level, error));
    EXPECT_EQ(error.rfind("lot.json", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(LotLevelFile, TheIndexNamesTheFilesInOrderAndAFaultInAnyLeavesNoLevels) {
  testing_support::TempDir dir;
  const std::string level = shippedLevelOne().dump();
  // An ASSERT inside this lambda leaves only the lambda: a failed write is reported, but the test
  // goes on.
  auto write = [&](const std::string& name, const std::string& text) {
    ASSERT_TRUE(platform::WriteFileAtomically(dir.file(name), text));
  };
  write("a.json", level);
  write("b.json", level);
  write("lots.json", R"({"levels": ["a.json", "b.json"]})");
  EXPECT_EQ(LotAssetList::Load(dir.path()).levels.size(), 2u);
  // Each row is an index text and the error expected from it. Where a good a.json comes before the
  // faulty entry, the empty list checks that levels already read are dropped too. c.json is never
  // written, while bad.json is valid JSON that lacks its fields.
  const std::pair<std::string, std::string> faults[] = {
      {R"({"levels": ["a.json", "c.json"]})", "c.json: missing or unreadable"},
      {R"({"levels": []})", "lots.json: field \"levels\": expected a list of 1 to 50 file names"},
      {R"({"levels": ["../a.json"]})", "lots.json: field \"levels[0]\": expected a file name"},
      {R"({"levels": ["a.json", "bad.json"]})", "bad.json: field \"name\": missing"},
      {"[[[", "lots.json: not JSON"},
  };
  // Written before the loop because one of the indexes names it; the earlier load of two levels
  // did not need it.
  write("bad.json", "{}");
  for (const auto& [index, error] : faults) {
    write("lots.json", index);
    LotAssetList list = LotAssetList::Load(dir.path());
    EXPECT_TRUE(list.levels.empty()) << index;
    EXPECT_NE(list.error.find(error), std::string::npos) << list.error;
  }
}

TEST(LotLevelFile, ABadFileShowsTheErrorScreenLogsOneLineAndSavesNothing) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  log.failOnUnexpectedErrors();
  // Has to be registered before the scene is built, since unexpected errors fail the test.
  log.expectError("lot levels not loaded: lot_2.json: field \"spots[0].heading\": missing");
  platform::World world(platform::WorldOptions{dir.path()});
  platform::HeadlessRunner run(world);
  auto list = std::make_shared<LotAssetList>();
  // The error is set by hand, so this test covers how the scene reacts to a failed load and not
  // the reading itself.
  list->error = "lot_2.json: field \"spots[0].heading\": missing";
  world.setShared(list);
  RegisterLotScene(world);
  world.scenes().buildNow(world, scene_names::kLot);
  // Ten frames pass before the count, so an error logged again on each frame would show up as more
  // than one.
  run.step(10);
  EXPECT_EQ(log.count(platform::LogLevel::Error), 1);
  EXPECT_EQ(GameController::instance(world), nullptr);
  EXPECT_TRUE(world.Find("BackButton"));
  // Waits for saves still under way; without this the file check could pass merely because a write
  // had not finished yet.
  GSF_SaveLoad::WaitForSaves(world);
  EXPECT_FALSE(platform::FileExists(GSF_SaveLoad::GetSavePath(world)));
}

TEST(LotLevelFile, ALookTheGameDoesNotDrawIsAFaultOfTheLevel) {
  testing_support::LogCapture log;
  log.failOnUnexpectedErrors();
  log.expectError("field \"scenery[1].look\": no look is called \"castle\"");
  platform::World world;
  auto list = std::make_shared<LotAssetList>();
  LotLevelAsset a;
  ASSERT_EQ(read(shippedLevelOne(), &a), "");
  // Changed after reading, so the reader never sees this name and the fault has to be found while
  // the scene is built. No controller may exist afterwards.
  a.scenery[1].look = "castle";
  list->levels = {a};
  world.setShared(list);
  RegisterLotScene(world);
  world.scenes().buildNow(world, scene_names::kLot);
  EXPECT_EQ(GameController::instance(world), nullptr);
}

}  // namespace
