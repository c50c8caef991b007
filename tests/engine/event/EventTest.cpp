/*
 * Checks the order in which an Event calls its handlers, and what happens when a handler, a
 * subscription or the event itself goes away, even during a call. A handler added with Subscribe
 * lasts as long as its Subscription; one added with AddListener needs none.
 */
#include "engine/event/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, CallsInSubscriptionOrderWhileSubscribed) {
  Event<int> event;
  std::vector<int> calls;
  Subscription first = event.Subscribe([&](int v) { calls.push_back(v); });
  event.AddListener([&](int v) { calls.push_back(v * 10); });
  event.Invoke(1);
  first.Unsubscribe();
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
}

TEST(EventTest, ChangesDuringACallApplyToTheNextCall) {
  Event<> event;
  std::vector<int> calls;
  // Both are declared before the first handler because it captures them by reference.
  Subscription late;
  Subscription second;
  Subscription first = event.Subscribe([&] {
    calls.push_back(1);
    second.Unsubscribe();  // removed during the call: not called now
    late = event.Subscribe([&] { calls.push_back(3); });  // added: waits for the next call
  });
  second = event.Subscribe([&] { calls.push_back(2); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  // Without this the second Invoke would run the first handler again and add another 1.
  first.Unsubscribe();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(EventTest, SubscriptionOutlivingItsEventAndAnEventDestroyedInItsCall) {
  Subscription orphan;
  {
    Event<> event;
    orphan = event.Subscribe([] {});
  }
  EXPECT_FALSE(orphan.Active());
  orphan.Unsubscribe();  // harmless

  auto owner = std::make_unique<Event<>>();
  int calls = 0;
  // The handler destroys the event that is calling it, yet its own captures and the next handler
  // must last until the call is over.
  owner->AddListener([&] { owner.reset(); ++calls; });
  owner->AddListener([&] { ++calls; });
  owner->Invoke();
  EXPECT_EQ(calls, 2);
}

TEST(EventTest, MovedSubscriptionStillUnsubscribesOnce) {
  Event<> event;
  int calls = 0;
  auto make = [&] { return event.Subscribe([&] { ++calls; }); };
  {
    Subscription moved = make();
    event.Invoke();
  }
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.ListenerCount(), 0u);
}

}  // namespace
}  // namespace engine
