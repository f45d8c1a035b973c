// A record whose hash was recomputed by hand is trusted, but not its ranges.
#include "progress/save_data_ranges.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress_fixture.h"

namespace {

using platform::LogLevel;
using progress_testing::FieldsOf;
using progress_testing::ProgressTest;
using progress_testing::SampleRecord;

// One bad value and what loading makes of it. The same setter puts `stored` into the record that
// is saved and `loaded` into the expected one, so a case touches a single field.
struct OutOfRange {
  // Spelled as the warning spells it, list index included, since the test searches the log for it.
  const char* member;
  void (*set)(SaveData&, int);
  int stored;
  int loaded;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutOfRange.
void PrintTo(const OutOfRange& c, std::ostream* os) {
  *os << c.member << " " << c.stored;
}

class RangeOnLoad : public ProgressTest, public ::testing::WithParamInterface<OutOfRange> {};

// Written with a valid hash (as anyone can), loaded within its range with a
// warning naming the member; every other field as stored.
TEST_P(RangeOnLoad, IsTakenBackWithAWarning) {
  SaveData stored = SampleRecord();
  GetParam().set(stored, GetParam().stored);
  saveRecord(stored);
  SaveData& loaded = loadRecord();
  // Starts from the sample again, so the comparison also catches a correction that spills into
  // another field.
  SaveData expected = SampleRecord();
  GetParam().set(expected, GetParam().loaded);
  EXPECT_EQ(FieldsOf(loaded), FieldsOf(expected));
  EXPECT_FALSE(log.contains(GSF_SaveLoad::kModificationWarning));
  // The warning quotes the value found in the file, not the corrected one: "member Coins -5",
  // though 0 is loaded.
  EXPECT_TRUE(log.contains(LogLevel::Warning, std::string("member ") + GetParam().member + " " +
                                                  std::to_string(GetParam().stored)));
}

// A value past the upper end is not clamped to that end: ParkingLevel 67 becomes 1, not 66, and
// pack 6 becomes 0, not 5.
INSTANTIATE_TEST_SUITE_P(
    Members, RangeOnLoad,
    ::testing::Values(
        OutOfRange{"ParkingLevel", [](SaveData& r, int v) { r.ParkingLevel = v; }, 0, 1},
        OutOfRange{"ParkingLevel", [](SaveData& r, int v) { r.ParkingLevel = v; }, INT_MIN, 1},
        OutOfRange{"ParkingLevel", [](SaveData& r, int v) { r.ParkingLevel = v; }, 67, 1},
        OutOfRange{"Coins", [](SaveData& r, int v) { r.Coins = v; }, -5, 0},
        OutOfRange{"Coins", [](SaveData& r, int v) { r.Coins = v; }, INT_MIN, 0},
        OutOfRange{"Cash", [](SaveData& r, int v) { r.Cash = v; }, -1, 0},
        OutOfRange{"Score", [](SaveData& r, int v) { r.Score = v; }, -75, 0},
        OutOfRange{"HammerPowerUps", [](SaveData& r, int v) { r.HammerPowerUps = v; }, -2, 0},
        OutOfRange{"currentVehiclePack", [](SaveData& r, int v) { r.currentVehiclePack = v; }, -1,
                   0},
        // Six packs, 0 to 5: a pack past them dressed every vehicle in nothing.
        OutOfRange{"currentVehiclePack", [](SaveData& r, int v) { r.currentVehiclePack = v; }, 6,
                   0},
        OutOfRange{"currentVehiclePack", [](SaveData& r, int v) { r.currentVehiclePack = v; },
                   INT_MAX, 0},
        OutOfRange{"currentTrailPack", [](SaveData& r, int v) { r.currentTrailPack = v; }, 6, 0},
        OutOfRange{"LotManagementLevel", [](SaveData& r, int v) { r.LotManagementLevel = v; }, 0,
                   1},
        OutOfRange{"vehiclesPack[1].Price",
                   [](SaveData& r, int v) { r.vehiclesPack->at(1).Price = v; }, -700, 0},
        OutOfRange{"ParkingLotLevelData[0].StartStandsToAvtive",
                   [](SaveData& r, int v) { r.ParkingLotLevelData->at(0).StartStandsToAvtive = v; },
                   -3, 0}),
    [](const ::testing::TestParamInfo<OutOfRange>& info) {
      // Test names may hold only letters, digits and underscores, so "vehiclesPack[1].Price" turns
      // into "vehiclesPack_1__Price".
      std::string name = info.param.member;
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      // Several cases share a member, and the index keeps their names unique, as GoogleTest
      // requires.
      return name + "_" + std::to_string(info.index);
    });

TEST(SaveDataRanges, ARecordWithinItsRangesIsLeftAsItIs) {
  SaveData record = SampleRecord();
  // Both values sit on the edge of what is allowed: Coins has no cap below INT_MAX, and 66 is the
  // highest level kept.
  record.Coins = INT_MAX;
  record.ParkingLevel = 66;
  // An empty result says that nothing was corrected; the field comparison below proves it.
  EXPECT_TRUE(KeepWithinRanges(record).empty());
  EXPECT_EQ(FieldsOf(record), FieldsOf([] {
              SaveData r = SampleRecord();
              r.Coins = INT_MAX;
              r.ParkingLevel = 66;
              return r;
            }()));
}

// A sum beyond int stops at the nearer end, where plain signed overflow would be undefined:
// INT_MAX - 10 plus 50 gives INT_MAX. Opposite signs cannot overflow, so INT_MAX plus INT_MIN is
// exactly -1.
TEST(SaveDataRanges, SumsHoldAtTheIntsEnds) {
  struct Case {
    int a, b, sum;
  };
  // Each element names Case because a range-for cannot deduce a type from bare nested braces.
  for (const Case& c :
       {Case{1, 2, 3}, Case{INT_MAX - 10, 50, INT_MAX}, Case{INT_MAX, INT_MAX, INT_MAX},
        Case{INT_MIN, -1, INT_MIN}, Case{INT_MAX, INT_MIN, -1}, Case{-5, 3, -2}})
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

}  // namespace
