// The shipped lot levels as data: their size, prices that grow, bays
// introduced level by level, and pools and thresholds that fit.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "lot/lot_asset_list.h"
#include "platform/assets.h"

namespace {

// Loaded once, on first use, and shared by the tests here. The first test checks the load error
// and the level count; the others loop over whatever was loaded.
const LotAssetList& shipped() {
  static const LotAssetList list = LotAssetList::Load(platform::AssetsDirectory() + "/lots");
  return list;
}

// A set, so two bays of one kind count once; a lot with plain bays alone gives an empty set.
std::set<Destinationtype> specialsOf(const LotLevelAsset& a) {
  std::set<Destinationtype> out;
  for (const LotSpotAsset& s : a.spots)
    if (s.special != Destinationtype::None) out.insert(s.special);
  return out;
}

TEST(ShippedLots, FiveLevelsOfThreeToSixStandsAndEightToFifteenSpots) {
  ASSERT_EQ(shipped().error, "");
  ASSERT_EQ(shipped().levels.size(), 5u);
  for (const LotLevelAsset& a : shipped().levels) {
    EXPECT_GE(a.stands.size(), 3u) << a.name;
    EXPECT_LE(a.stands.size(), 6u) << a.name;
    EXPECT_GE(a.spots.size(), 8u) << a.name;
    EXPECT_LE(a.spots.size(), 15u) << a.name;
  }
}

TEST(ShippedLots, PricesGrowAlongThePurchaseOrderAndFromLevelToLevel) {
  // Starting from 0 also requires the first level's price to be above zero.
  int lastNext = 0;
  for (const LotLevelAsset& a : shipped().levels) {
    // The first nbrOfActiveStands entries are not compared among themselves. With 2 of them the
    // check starts at stand 2, which must cost more than stand 1; the spots below follow the same
    // rule.
    for (size_t i = 1; i < a.stands.size(); ++i)
      if (static_cast<int>(i) >= a.nbrOfActiveStands) {
        EXPECT_GT(a.stands[i].StandPrice, a.stands[i - 1].StandPrice) << a.name;
      }
    for (size_t i = 1; i < a.spots.size(); ++i)
      if (static_cast<int>(i) >= a.nbrOfActiveParkObjs) {
        EXPECT_GT(a.spots[i].ParkPointPrice, a.spots[i - 1].ParkPointPrice) << a.name;
      }
    EXPECT_GT(a.nextLevelPrice, lastNext) << a.name;
    lastNext = a.nextLevelPrice;
  }
}

TEST(ShippedLots, SpecialBaysAreIntroducedLevelByLevelAndEveryKindAppears) {
  std::set<Destinationtype> seen;
  bool numbered = false;
  for (const LotLevelAsset& a : shipped().levels) {
    for (const LotSpotAsset& s : a.spots) numbered |= s.number != Destinationtype::None;
    std::set<Destinationtype> here = specialsOf(a);
    const size_t before = seen.size();
    seen.insert(here.begin(), here.end());
    // The first level has nothing before it to add to, so it is exempt. Comparing addresses works
    // because the loop variable is a reference into the same static list.
    if (&a != &shipped().levels.front()) {
      EXPECT_GT(seen.size(), before) << a.name << " adds no kind";
    }
  }
  EXPECT_TRUE(numbered);
  EXPECT_EQ(seen.size(), 5u);
}

// A stand's pad and a bay, metres (width, length), as the scene lays them.
constexpr float kPadWidth = 3.0f, kBayWidth = 2.7f, kLength = 5.2f;

// Only the width differs between pads and bays, so the shared length stays out of the struct.
struct Footprint {
  platform::Vec2 centre;
  float width;
};

// Two boxes overlap when their centres are closer than half the summed widths across and one
// length along. The millimetre of tolerance lets neighbours touch: two bays 2.7 apart are not
// below 2.699, so they pass.
bool overlap(const Footprint& a, const Footprint& b) {
  // Every stand and bay of the shipped lots faces along z.
  return std::abs(a.centre.x - b.centre.x) < (a.width + b.width) / 2 - 1e-3f &&
         std::abs(a.centre.y - b.centre.y) < kLength - 1e-3f;
}

TEST(ShippedLots, NoTwoStandsOrBaysLieOnEachOther) {
  for (const LotLevelAsset& a : shipped().levels) {
    std::vector<Footprint> all;
    for (const LotStandAsset& s : a.stands) {
      // The overlap test ignores rotation, so it holds only while headings are 0.
      EXPECT_EQ(s.heading, 0) << a.name;
      all.push_back({s.position, kPadWidth});
    }
    for (const LotSpotAsset& s : a.spots) {
      EXPECT_EQ(s.heading, 0) << a.name;
      all.push_back({s.position, kBayWidth});
    }
    // Each pair is tried once. Stands come first in the list, so with 3 stands a reported index 3
    // is spot 0.
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j)
        EXPECT_FALSE(overlap(all[i], all[j])) << a.name << ": " << i << " and " << j;
  }
}

TEST(ShippedLots, ThresholdsFallWithinTheLevelAndSpecialCarsCanArrive) {
  for (const LotLevelAsset& a : shipped().levels) {
    const int spots = static_cast<int>(a.spots.size());
    EXPECT_LE(a.MoveCamToNextPos, spots) << a.name;
    EXPECT_LE(a.startPlacingNumCars, spots) << a.name;
    // Taxi and ambulance bays alone bring no special car: a level with
    // special bays has petrol, charging or disabled ones too.
    std::set<Destinationtype> kinds = specialsOf(a);
    if (!kinds.empty()) {
      EXPECT_TRUE(kinds.count(Destinationtype::PetrolPump) ||
                  kinds.count(Destinationtype::PowerPump) ||
                  kinds.count(Destinationtype::DisableSection))
          << a.name;
    }
  }
}

}  // namespace
