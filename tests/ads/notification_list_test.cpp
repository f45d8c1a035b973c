/*
 * Checks the order, repetition and removal rules of NotificationList, which stores pairs of an
 * object and a member function and calls them on Invoke. Each listener appends a line to one
 * shared vector, so a test compares the whole sequence of calls rather than a count. Some cases
 * change the list during Invoke or destroy a subscribed component between calls.
 */
#include "ads/notification_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_runner.h"
#include "platform/world.h"

namespace {

// Shared by all listeners, so the fixture's constructor empties it before each test.
std::vector<std::string> calls;

struct Listener {
  std::string name;
  NotificationList* list = nullptr;
  void Heard() { calls.push_back(name); }
  void Other() { calls.push_back(name + " other"); }
  // Unsubscribes itself first, as a reward method does.
  void Once() {
    // Removes its own entry while Invoke is still going through the list; the listener after it
    // must still be reached.
    list->Unsubscribe(this, &Listener::Once);
    calls.push_back(name + " once");
  }
};

struct Receiver : platform::Component {
  void Heard() { calls.push_back("component"); }
};

struct NotificationListTest : ::testing::Test {
  NotificationListTest() { calls.clear(); }
  NotificationList list;
  Listener a{"a", &list};
  Listener b{"b", &list};
};

TEST_F(NotificationListTest, ListenersAreCalledInSubscriptionOrderAsOftenAsSubscribed) {
  EXPECT_FALSE(list.HasListeners());
  list.Subscribe(&b, &Listener::Heard);
  list.Subscribe(&a, &Listener::Heard);
  list.Subscribe(&b, &Listener::Heard);
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "b"}));
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(NotificationListTest, UnsubscribeRemovesTheLastMatchingPairOnly) {
  list.Subscribe(&a, &Listener::Heard);
  list.Subscribe(&a, &Listener::Other);
  list.Subscribe(&b, &Listener::Heard);
  list.Subscribe(&a, &Listener::Heard);
  // Takes away the fourth entry, not the first. Removing the first would give "a other", "b", "a"
  // instead of the order expected below.
  list.Unsubscribe(&a, &Listener::Heard);
  list.Unsubscribe(&b, &Listener::Other);  // never subscribed: nothing
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a other", "b"}));
}

TEST_F(NotificationListTest, AListenerThatUnsubscribesItselfIsCalledOnce) {
  list.Subscribe(&a, &Listener::Once);
  list.Subscribe(&b, &Listener::Heard);
  list.Invoke();
  list.Invoke();
  // The first Invoke gives "a once" and "b"; the second finds only b.
  EXPECT_EQ(calls, (std::vector<std::string>{"a once", "b", "b"}));
}

TEST_F(NotificationListTest, ClearEmptiesTheList) {
  list.Subscribe(&a, &Listener::Heard);
  list.Clear();
  list.Invoke();
  EXPECT_TRUE(calls.empty());
}

TEST_F(NotificationListTest, AComponentWhoseObjectIsGoneIsPassedOver) {
  platform::World world;
  platform::HeadlessRunner run(world);
  auto* receiver = world.CreateObject("receiver")->AddComponent<Receiver>();
  list.Subscribe(receiver, &Receiver::Heard);
  list.Invoke();
  world.Destroy(&receiver->gameObject());
  // Still there until the end of the frame.
  list.Invoke();
  run.step();
  list.Invoke();
  // Three Invokes but two calls: the one after Destroy still arrives, and the one after the step
  // is skipped though nobody unsubscribed.
  EXPECT_EQ(calls, (std::vector<std::string>{"component", "component"}));
}

}  // namespace
