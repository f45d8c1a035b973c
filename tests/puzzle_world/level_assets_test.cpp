// The level asset list and the hand-written levels shipped with the game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/assets.h"
#include "platform/files.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_fixture.h"
#include "puzzle_world/level_asset_list.h"
#include "puzzle_world/level_data_json.h"
#include "puzzle_world/movement_script.h"
#include "support/temp_dir.h"

namespace {

using puzzle_testing::PuzzleScene;

// The number is padded to three digits. Valid indices form two blocks, 0 to 65 and 150 to 159, and
// the loops test both ends of each block together with the nearest index outside it.
TEST(LevelAssetList, NamesIndicesAndFiles) {
  EXPECT_EQ(LevelAssetList::FileName(7), "level_007.json");
  EXPECT_EQ(LevelAssetList::FileName(150), "level_150.json");
  for (int i : {0, 65, 150, 159}) EXPECT_TRUE(LevelAssetList::IsAssetIndex(i)) << i;
  for (int i : {-1, 66, 149, 160}) EXPECT_FALSE(LevelAssetList::IsAssetIndex(i)) << i;
}

TEST(LevelAssetList, ReadsOnFirstUseAndKeepsWhatItRead) {
  testing_support::TempDir dir;
  LevelAssetList list(dir.path());
  LevelData d = puzzle_testing::PlainLevel();
  d.totalMoves = 4;
  ASSERT_TRUE(platform::WriteFileAtomically(list.PathOf(3), LevelDataToJsonText(d)));
  std::string error;
  const LevelData* got = list.get(3, error);
  ASSERT_TRUE(got) << error;
  EXPECT_EQ(*got, d);
  // With the file gone, the next `get(3)` can succeed only from what the list kept in memory.
  std::filesystem::remove(list.PathOf(3));
  EXPECT_TRUE(list.get(3, error));
  // Two different refusals: 4 is a valid index without a file, so the error gives the path, while
  // 70 lies outside both blocks and the error gives the index.
  EXPECT_FALSE(list.get(4, error));
  EXPECT_EQ(error, list.PathOf(4) + ": missing or unreadable");
  EXPECT_FALSE(list.get(70, error));
  EXPECT_NE(error.find("index 70"), std::string::npos);
  // A level handed over with `set` is served even at an index that `get` refused a moment ago.
  list.set(70, d);
  EXPECT_TRUE(list.get(70, error));
}

// A pipe in place of a level file once blocked the game for good, a value
// nested 48,000 deep crashed it: each is refused with a line saying why.
TEST(LevelAssetList, AFileThatIsNoLevelIsRefusedWithItsReason) {
  testing_support::TempDir dir;
  LevelAssetList list(dir.path());
  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so the list
  // has to recognise the pipe without such an open.
  ASSERT_EQ(::mkfifo(list.PathOf(1).c_str(), 0644), 0);
  std::filesystem::create_directory(list.PathOf(2));
  std::string good = LevelDataToJsonText(puzzle_testing::PlainLevel());
  const std::string member = "\"totalMoves\": ";
  // Points just past the key and its space, where the value begins. The text from there to the
  // next comma is swapped for the nested brackets, so the rest of the file stays well formed and
  // the depth is the only fault. This relies on the writer putting one space after the colon and
  // another field after this one.
  const size_t at = good.find(member) + member.size();
  const std::string deep = std::string(48000, '[') + std::string(48000, ']');
  ASSERT_TRUE(platform::WriteFileAtomically(
      list.PathOf(3), good.substr(0, at) + deep + good.substr(good.find(',', at))));
  struct Case {
    int index;
    const char* says;
  };
  for (const Case& c : {Case{1, ": is a named pipe"}, Case{2, ": is a directory"},
                        Case{3, ": not valid JSON: nested deeper than 64 levels"}}) {
    std::string error;
    EXPECT_FALSE(list.get(c.index, error)) << c.index;
    // `rfind` with position 0 matches only at the start, so the message must begin with the file's
    // path.
    EXPECT_EQ(error.rfind(list.PathOf(c.index), 0), 0u) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// Every shipped level builds in the real scene without an error, with its
// vehicles on the screen and each on an axis.
TEST(ShippedLevels, EveryOneBuildsWithItsVehiclesOnScreen) {
  const std::string folder = platform::AssetsDirectory() + "/levels";
  int found = 0;
  for (int index = 0; index < 160; ++index) {
    if (!LevelAssetList::IsAssetIndex(index)) continue;
    LevelAssetList probe(folder);
    std::string error;
    const LevelData* asset = probe.get(index, error);
    // Not every valid index needs a file, so a missing one is passed over. A file that exists but
    // is refused gives another error and fails here.
    if (!asset) {
      EXPECT_NE(error.find("missing"), std::string::npos) << error;
      continue;
    }
    ++found;
    SCOPED_TRACE(LevelAssetList::FileName(index));
    PuzzleScene s;
    s.world.setShared(std::make_shared<LevelAssetList>(folder));
    // Levels and challenges are numbered from 1 while indices start at 0: index 0 loads as level
    // 1, and the first challenge index as challenge 1.
    if (index >= LevelAssetList::kFirstChallengeIndex) {
      s.loadChallenge(index - LevelAssetList::kFirstChallengeIndex + 1, *asset);
    } else {
      s.loadLevel(index + 1, *asset);
    }
    ASSERT_TRUE(s.runUntilBuilt());
    s.run.step(2);
    EXPECT_FALSE(s.log.contains(platform::LogLevel::Error, ""));
    EXPECT_EQ(s.level()->totalVehicles, static_cast<int>(asset->vehiclePrefabIndexArr.size()));
    EXPECT_EQ(s.level()->isBossLevel, asset->isBossLevel);
    for (MovementScript* m : s.vehicles()) {
      const platform::Vec2 at = s.screenOf(*m);
      EXPECT_GT(at.x, 0);
      EXPECT_LT(at.x, 540);
      EXPECT_GT(at.y, 0);
      EXPECT_LT(at.y, 960);
      EXPECT_TRUE(m->forwardAlongPositiveX || m->forwardAlongNegativeX ||
                  m->forwardAlongPositiveZ || m->forwardAlongNegativeZ);
      // Both conditions are needed: a vehicle with the car-out prefab counts as one only in a
      // level that is flagged for it.
      EXPECT_EQ(m->isCarOutVehicle, asset->isCarOutLevel && m->prefabIndex == lot_grid::kCarOut);
    }
  }
  // Since missing files are skipped, a wrong or empty folder would pass with nothing checked. This
  // minimum prevents that.
  EXPECT_GE(found, 10);
}

}  // namespace
