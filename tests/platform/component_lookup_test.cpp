// Finding components by class: the lookups remember per component class
// whether it is the class asked for, so the answers must stay those of a
// dynamic_cast, also where the class's Component part is not at its start.
#include <gtest/gtest.h>

#include "platform/world.h"

using platform::Component;
using platform::GameObject;
using platform::World;

namespace {

struct Plain : Component {};
struct Derived : Plain {};
// A class whose Component part sits behind another base: a T found through
// its Component part lies elsewhere in memory.
struct Counter {
  virtual ~Counter() = default;
  int count = 7;
};
struct CountingComponent : Counter, Component {};

TEST(ComponentLookup, AnswersAsADynamicCastDoesAskedAgainAndAgain) {
  World world;
  GameObject* root = world.CreateObject("root");
  GameObject* child = world.CreateObject("child");
  child->SetParent(root);
  auto* plain = root->AddComponent<Plain>();
  auto* derived = child->AddComponent<Derived>();
  auto* counting = child->AddComponent<CountingComponent>();
  // Twice each: the first answer is worked out, the second remembered.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(root->GetComponent<Plain>(), plain);
    EXPECT_EQ(child->GetComponent<Plain>(), derived) << "a subclass counts as its base";
    EXPECT_EQ(root->GetComponent<Derived>(), nullptr);
    EXPECT_EQ(child->GetComponent<CountingComponent>(), counting);
    ASSERT_EQ(child->GetComponent<Counter>(), static_cast<Counter*>(counting));
    EXPECT_EQ(child->GetComponent<Counter>()->count, 7);
    EXPECT_EQ(root->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Plain>(), (std::vector<Plain*>{plain, derived}));
    EXPECT_EQ(root->GetComponentsInChildren<Component>().size(), 3u);
  }
}

}  // namespace
