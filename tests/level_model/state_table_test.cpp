// The solver's visited set, filled, grown and cleared again: a cleared
// table must forget every key, however full or grown it was.
#include "level_model/state_table.h"

#include <gtest/gtest.h>

using level_model::StateTable;

namespace {

TEST(StateTable, KeepsTheFirstIndexOfEachKeyAcrossGrowth) {
  StateTable t(4);
  for (std::uint32_t i = 0; i < 5000; ++i) EXPECT_TRUE(t.insert(i * 7919ull, i).second);
  EXPECT_EQ(t.size(), 5000u);
  const auto [index, fresh] = t.insert(7919ull * 42, 9);
  EXPECT_FALSE(fresh);
  EXPECT_EQ(index, 42u);
  EXPECT_EQ(t.find(7919ull * 4999), 4999);
  EXPECT_EQ(t.find(1), -1);
}

TEST(StateTable, ClearedForgetsEveryKeySmallOrGrownPastWhatItKeeps) {
  for (std::uint32_t filled : {10u, 1000u, 200'000u}) {
    SCOPED_TRACE(filled);
    StateTable t(4);
    for (std::uint32_t i = 0; i < filled; ++i) t.insert(i + 1, i);
    t.clear();
    EXPECT_EQ(t.size(), 0u);
    for (std::uint32_t i = 0; i < filled; i += filled / 10) EXPECT_EQ(t.find(i + 1), -1) << i;
    // Refilled after the clear, part of the old keys with new indices: the
    // new ones count, also after the table grows again.
    for (std::uint32_t i = 0; i < 3000; ++i) EXPECT_TRUE(t.insert(i + 1, i + 5).second) << i;
    EXPECT_EQ(t.size(), 3000u);
    EXPECT_EQ(t.find(1), 5);
    EXPECT_EQ(t.find(3000), 3004);
    EXPECT_EQ(t.find(3001), -1);
  }
}

}  // namespace
