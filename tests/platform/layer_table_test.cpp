// The layer table: the engine names its built-in layers, a game names its
// own once, clashes are refused, and unknown names are -1 for a lookup and
// a logged error for a mask.
#include <gtest/gtest.h>

#include "platform/layers.h"
#include "platform/world.h"
#include "support/log_capture.h"

namespace {

using platform::LayerTable;
using platform::LogLevel;
namespace Layers = platform::Layers;

// Checks the built-in names in both directions, so that a name and its number cannot drift apart.
TEST(LayerTable, KnowsOnlyTheBuiltInLayersUntilTheGameNamesItsOwn) {
  const LayerTable table;
  const struct {
    const char* name;
    int layer;
  } builtIn[] = {{"Default", Layers::kDefault},
                 {"TransparentFX", Layers::kTransparentFX},
                 {"Ignore Raycast", Layers::kIgnoreRaycast},
                 {"Water", Layers::kWater},
                 {"UI", Layers::kUI}};
  for (const auto& b : builtIn) {
    EXPECT_EQ(table.NameToLayer(b.name), b.layer) << b.name;
    EXPECT_EQ(table.LayerToName(b.layer), b.name);
  }
  // A layer without a name gives an empty text, and so do the numbers just outside the range on
  // either side, -1 and kCount.
  for (int layer = Layers::kFirstUserLayer; layer < Layers::kCount; ++layer)
    EXPECT_EQ(table.LayerToName(layer), "") << layer;
  EXPECT_EQ(table.LayerToName(-1), "");
  EXPECT_EQ(table.LayerToName(Layers::kCount), "");
}

TEST(LayerTable, AGameLayerIsNamedOnceAndClashesAreRefusedAsErrors) {
  testing_support::LogCapture log;
  LayerTable table;
  EXPECT_TRUE(table.define(8, "crates"));
  EXPECT_TRUE(table.define(8, "crates")) << "the same name again changes nothing";
  EXPECT_TRUE(table.define(31, "last"));
  // Repeating the same pair of number and name counts as success and must not log anything.
  EXPECT_EQ(log.count(LogLevel::Error), 0);

  // The reasons in order: layer 8 already has a name, "crates" already has a layer, Water is built
  // in, 7 is not open to games, 32 and -1 lie outside the table, and a name may not be empty.
  // Layer 31 was accepted above, so the upper limit is tested on both sides.
  const struct {
    int layer;
    const char* name;
  } refused[] = {{8, "boxes"},    {9, "crates"},  {Layers::kWater, "pond"},
                 {7, "reserved"}, {32, "beyond"}, {-1, "below"},
                 {12, ""}};
  for (const auto& r : refused) EXPECT_FALSE(table.define(r.layer, r.name)) << r.name;
  // Each refusal logs exactly one error, seven in all.
  EXPECT_EQ(log.count(LogLevel::Error), static_cast<int>(std::size(refused)));
  // A refused call changes nothing: the first name keeps its layer, and neither "boxes" nor layer
  // 9 has entered the table.
  EXPECT_EQ(table.NameToLayer("crates"), 8);
  EXPECT_EQ(table.NameToLayer("boxes"), -1);
  EXPECT_EQ(table.LayerToName(9), "");
  EXPECT_EQ(table.NameToLayer("Water"), Layers::kWater);
}

TEST(LayerTable, AnUnknownNameIsMinusOneForALookupAndALoggedErrorForAMask) {
  testing_support::LogCapture log;
  platform::World world;
  // The mask functions below take only the world, so they find this name through the world's own
  // table.
  LayerTable::of(world).define(9, "crates");
  EXPECT_EQ(&LayerTable::of(world), &LayerTable::of(world)) << "one table per world";
  EXPECT_EQ(platform::LayerMask::NameToLayer(world, "crates"), 9);
  EXPECT_EQ(platform::LayerMask::NameToLayer(world, "nothing"), -1);
  EXPECT_EQ(platform::LayerMask::LayerToName(world, 9), "crates");
  EXPECT_EQ(log.count(LogLevel::Error), 0) << "a lookup of an unknown name is not an error";

  // A mask has one bit set for each named layer; "crates" on layer 9 gives 1 << 9 = 512.
  EXPECT_EQ(platform::LayerMask::GetMask(world, {"crates", "UI"}), 1 << 9 | 1 << Layers::kUI);
  EXPECT_EQ(log.count(LogLevel::Error), 0);
  // The unknown name adds no bit and the known one still counts. Shifting by its lookup result of
  // -1 would be undefined.
  EXPECT_EQ(platform::LayerMask::GetMask(world, {"crates", "nothing"}), 1 << 9);
  EXPECT_EQ(log.count(LogLevel::Error), 1);
  EXPECT_TRUE(log.contains(LogLevel::Error, "\"nothing\""));

  platform::World other;
  EXPECT_EQ(platform::LayerMask::NameToLayer(other, "crates"), -1)
      << "another world has a table of its own";
}

}  // namespace
