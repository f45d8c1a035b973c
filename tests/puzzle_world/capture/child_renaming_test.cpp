// The child renamer: the three padding rules, long indices, a rule outside
// the three, and names without (or with several) separators.
#include "puzzle_world/capture/child_renaming.h"

#include <gtest/gtest.h>

#include "platform/world.h"

namespace {

// One row of the table. The rows below fill it by position, so a field that is added or moved
// changes the meaning of each of them: test name, pattern, padding rule, separators, index,
// expected child name.
struct RenameCase {
  const char* name;
  std::string pattern;
  NameRules rule;
  std::vector<std::string> split;
  int index;
  std::string expected;
  // The test framework finds this by argument lookup and shows the row's name in a failure instead
  // of a dump of the struct's fields.
  friend void PrintTo(const RenameCase& c, std::ostream* os) { *os << c.name; }
};

class ChildRenamingTable : public testing::TestWithParam<RenameCase> {};

TEST_P(ChildRenamingTable, NamesTheChildFromThePatternAndIndex) {
  const RenameCase& c = GetParam();
  platform::World world;
  platform::GameObject* parent = world.CreateObject("Levels");
  // The starting name shares no text with an expected one, so a child that was left alone fails
  // every row.
  platform::GameObject* child = world.CreateObject("Copy (3)", parent);
  auto* renaming = parent->AddComponent<ChildRenaming>();
  renaming->Name = c.pattern;
  renaming->_rule = c.rule;
  renaming->split = c.split;
  renaming->Rename(*child, c.index);
  EXPECT_EQ(child->name, c.expected);
}

const std::vector<std::string> kDefaultSplit{"%d"};

// The padding widens short numbers and cuts nothing: OneZero turns 7 into 07 but leaves 10 and
// 100. A rule outside the three adds no number at all, so "Level-%d" ends as "Level-". Only the
// first two parts of a split are used: "A%dB%dC" gives A, B and C, and index 5 makes "A5B" without
// the C. "Row#x" splits at both separators into "Row" and two empty parts, hence "Row03".
INSTANTIATE_TEST_SUITE_P(
    Rules, ChildRenamingTable,
    testing::Values(
        RenameCase{"NoZero", "Level-%d", NameRules::NoZero, kDefaultSplit, 7, "Level-7"},
        RenameCase{"OneZero", "Level-%d", NameRules::OneZero, kDefaultSplit, 7, "Level-07"},
        RenameCase{"DoubleZero", "Level-%d", NameRules::DoubleZero, kDefaultSplit, 7, "Level-007"},
        RenameCase{"OneZeroTenth", "Level-%d", NameRules::OneZero, kDefaultSplit, 10, "Level-10"},
        RenameCase{"OneZeroHundredth", "Level-%d", NameRules::OneZero, kDefaultSplit, 100,
                   "Level-100"},
        RenameCase{"DoubleZeroThousandth", "Level-%d", NameRules::DoubleZero, kDefaultSplit, 1000,
                   "Level-1000"},
        RenameCase{"RuleOutsideTheThree", "Level-%d", static_cast<NameRules>(3), kDefaultSplit, 7,
                   "Level-"},
        RenameCase{"NoSeparatorAppendsTheIndex", "Lane", NameRules::OneZero, kDefaultSplit, 4,
                   "Lane04"},
        RenameCase{"NoSeparatorAndRuleOutside", "Lane", static_cast<NameRules>(-1), kDefaultSplit,
                   4, "Lane"},
        RenameCase{"TextAfterTheSeparatorStays", "Car_%d_red", NameRules::NoZero, kDefaultSplit, 2,
                   "Car_2_red"},
        RenameCase{"OnlyTheSecondPartFollows", "A%dB%dC", NameRules::NoZero, kDefaultSplit, 5,
                   "A5B"},
        RenameCase{"AnyOfSeveralSeparators", "Row#x", NameRules::OneZero, {"x", "#"}, 3, "Row03"},
        RenameCase{
            "AnEmptySeparatorIsIgnored", "Level-%d", NameRules::NoZero, {"", "%d"}, 1, "Level-1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Twelve children take the count across the step from one digit to two: child(8) gets number 9 and
// a zero, child(9) gets number 10 and none.
TEST(ChildRenaming, RenamesEveryDirectChildInOrderFromOne) {
  platform::World world;
  platform::GameObject* parent = world.CreateObject("Levels");
  for (int i = 0; i < 12; ++i) world.CreateObject("GameObject", parent);
  // Hung one level deeper, under a child that is itself renamed, to show that the renaming does
  // not descend.
  platform::GameObject* grandchild = world.CreateObject("Inner", parent->child(0));
  auto* renaming = parent->AddComponent<ChildRenaming>();
  renaming->_rule = NameRules::OneZero;
  renaming->Rename();
  EXPECT_EQ(parent->child(0)->name, "Level-01");
  EXPECT_EQ(parent->child(8)->name, "Level-09");
  EXPECT_EQ(parent->child(9)->name, "Level-10");
  EXPECT_EQ(parent->child(11)->name, "Level-12");
  EXPECT_EQ(grandchild->name, "Inner");
}

TEST(ChildRenaming, ConstructionValuesAndTheNamedOperation) {
  platform::World world;
  platform::GameObject* parent = world.CreateObject("Levels");
  world.CreateObject("a", parent);
  world.CreateObject("b", parent);
  auto* renaming = parent->AddComponent<ChildRenaming>();
  EXPECT_EQ(renaming->Name, "Level-%d");
  EXPECT_EQ(renaming->_rule, NameRules::NoZero);
  EXPECT_EQ(renaming->split, kDefaultSplit);
  // Reaches the overload without arguments by its name, so renaming that method breaks callers
  // which the compiler cannot check.
  parent->SendMessage("Rename", true);
  EXPECT_EQ(parent->child(0)->name, "Level-1");
  EXPECT_EQ(parent->child(1)->name, "Level-2");
}

// A separator at either end yields an empty part there, and a text without one comes back whole as
// the single part. Even an empty text gives one part, not an empty list.
TEST(ChildRenaming, SplitNameKeepsEmptyParts) {
  EXPECT_EQ(SplitName("%d-%d", {"%d"}), (std::vector<std::string>{"", "-", ""}));
  EXPECT_EQ(SplitName("plain", {"%d"}), (std::vector<std::string>{"plain"}));
  EXPECT_EQ(SplitName("", {"%d"}), (std::vector<std::string>{""}));
}

}  // namespace
