// The reporting rules for pairs of colliders, case by case.
#include "platform/physics/pair_rules.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using platform::physics_detail::BodyKind;
using platform::physics_detail::Classify;
using platform::physics_detail::LayerMatrix;
using platform::physics_detail::PairKind;
using platform::physics_detail::PairSide;

struct RuleCase {
  const char* name;
  BodyKind a;
  bool aTrigger;
  BodyKind b;
  bool bTrigger;
  PairKind expected;
  // Failure messages name the case rather than dump its bytes.
  friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class PairRules : public ::testing::TestWithParam<RuleCase> {};

// Runs each case in both orders, since the answer must not depend on which collider is named
// first.
TEST_P(PairRules, ClassifiesBothWaysRound) {
  const RuleCase& c = GetParam();
  // Only the addresses matter: they stand for body identity. Two separate variables keep a pair
  // such as KinematicKinematic from passing for two parts of one body, and a static side has no
  // body, hence null.
  int bodyA = 0, bodyB = 0;
  PairSide a{c.a, c.aTrigger, c.a == BodyKind::Static ? nullptr : &bodyA, 1};
  PairSide b{c.b, c.bTrigger, c.b == BodyKind::Static ? nullptr : &bodyB, 1};
  EXPECT_EQ(Classify(a, b), c.expected);
  EXPECT_EQ(Classify(b, a), c.expected);
}

constexpr auto S = BodyKind::Static;
constexpr auto K = BodyKind::Kinematic;
constexpr auto D = BodyKind::Dynamic;

// Two solids make a contact only if one side is dynamic. With a trigger on either side, one body
// of whatever kind is enough, while two static sides give nothing even when both are triggers.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, PairRules,
    ::testing::Values(RuleCase{"StaticStatic", S, false, S, false, PairKind::None},
                      RuleCase{"StaticKinematic", S, false, K, false, PairKind::None},
                      RuleCase{"KinematicKinematic", K, false, K, false, PairKind::None},
                      RuleCase{"StaticDynamic", S, false, D, false, PairKind::Contact},
                      RuleCase{"KinematicDynamic", K, false, D, false, PairKind::Contact},
                      RuleCase{"DynamicDynamic", D, false, D, false, PairKind::Contact},
                      RuleCase{"StaticTriggerStatic", S, true, S, false, PairKind::None},
                      RuleCase{"StaticTriggerKinematic", S, true, K, false, PairKind::Trigger},
                      RuleCase{"StaticTriggerDynamic", S, true, D, false, PairKind::Trigger},
                      RuleCase{"KinematicTriggerKinematic", K, true, K, false, PairKind::Trigger},
                      RuleCase{"KinematicTriggerStatic", K, true, S, false, PairKind::Trigger},
                      RuleCase{"TwoStaticTriggers", S, true, S, true, PairKind::None},
                      RuleCase{"TriggerPairWithABody", S, true, K, true, PairKind::Trigger}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PairRules, PartsOfOneBodyNeverMeet) {
  int body = 0;
  // Both sides carry the same body address. With different bodies the first pair would be a
  // Trigger and the second a Contact, so the shared address alone gives None.
  PairSide solid{BodyKind::Dynamic, false, &body, 1};
  PairSide trigger{BodyKind::Dynamic, true, &body, 1};
  EXPECT_EQ(Classify(solid, trigger), PairKind::None);
  EXPECT_EQ(Classify(solid, solid), PairKind::None);
}

TEST(PairRules, IgnoredLayersGiveNeitherContactNorTrigger) {
  LayerMatrix layers;
  int a = 0, b = 0;
  // The last field is a bit mask of layers, not a layer number: layer 8 is 1u << 8, while
  // setIgnore below takes the plain number.
  PairSide dynamicOn8{BodyKind::Dynamic, false, &a, 1u << 8};
  PairSide triggerOn9{BodyKind::Static, true, nullptr, 1u << 9};
  PairSide kinematicOn9{BodyKind::Kinematic, false, &b, 1u << 9};
  // Shows that the pair does meet before the rule is set, so the None results below come from the
  // matrix.
  EXPECT_EQ(Classify(dynamicOn8, kinematicOn9, layers), PairKind::Contact);
  layers.setIgnore(8, 9, true);
  EXPECT_EQ(Classify(dynamicOn8, kinematicOn9, layers), PairKind::None);
  EXPECT_EQ(Classify(dynamicOn8, triggerOn9, layers), PairKind::None);
  // Cleared with the layers swapped, which must undo the same entry that was set as (8, 9).
  layers.setIgnore(9, 8, false);
  EXPECT_EQ(Classify(dynamicOn8, triggerOn9, layers), PairKind::Trigger);
}

TEST(LayerMatrix, IsSymmetricAndDefaultsToEveryPairColliding) {
  LayerMatrix layers;
  // Walks all 32 * 32 ordered pairs, both orders and the diagonal included.
  for (int a = 0; a < 32; ++a)
    for (int b = 0; b < 32; ++b) ASSERT_TRUE(layers.collide(a, b));
  layers.setIgnore(4, 11, true);
  EXPECT_FALSE(layers.collide(4, 11));
  EXPECT_FALSE(layers.collide(11, 4));
  // Ignoring 4 with 11 must leave layer 4 meeting itself.
  EXPECT_TRUE(layers.collide(4, 4));
  // A compound side with layers 4 and 0 still meets layer 11 through layer 0.
  EXPECT_TRUE(layers.anyCollide((1u << 4) | 1u, 1u << 11));
  // Without the layer 0 bit, the only pair left is the ignored one.
  EXPECT_FALSE(layers.anyCollide(1u << 4, 1u << 11));
  // Layer 31 is a real layer, not a sign bit.
  layers.setIgnore(31, 0, true);
  // Set as (31, 0) and read as (0, 31), so the top bit has to work as a row and as a column.
  EXPECT_FALSE(layers.collide(0, 31));
  EXPECT_TRUE(layers.collide(31, 31));
}

}  // namespace
