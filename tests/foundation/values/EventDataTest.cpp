/*
 * Checks a value that passes the old and the new number to its subscribers on each assignment. The
 * new value is stored first, then the handlers run in the order they subscribed, working from the
 * list as it stood when the notification began. An exception from a handler ends the round without
 * undoing the assignment. Most tests compare a journal of calls, which shows order as well as
 * content.
 */
#include "foundation/values/EventData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace foundation {
namespace {

using Handler = EventData<int>::ValueChange::Handler;

class EventDataTest : public testing::Test {
 protected:
  // A handler that writes "name:old>new" into the journal.
  Handler Recorder(const std::string& name) {
    // Gives a handler that can be kept and later passed to Unsubscribe. It captures the fixture,
    // so it must not be called after the test ends.
    return EventData<int>::ValueChange::MakeHandler([this, name](int oldValue, int newValue) {
      journal.push_back(name + ":" + std::to_string(oldValue) + ">" + std::to_string(newValue));
    });
  }

  EventData<int> data;
  std::vector<std::string> journal;
};

TEST_F(EventDataTest, StartsAtZeroAndNotifiesEveryAssignmentInOrder) {
  EXPECT_EQ(data.Value(), 0);
  data.OnValueChange.Subscribe(Recorder("a"));
  data.OnValueChange.Subscribe(Recorder("b"));
  data.Value(5);
  // Assigning an equal value still notifies, which gives the 5>5 entries.
  data.Value(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:0>5", "b:0>5", "a:5>5", "b:5>5"}));
}

TEST_F(EventDataTest, HandlersSeeTheNewValueAlreadyStored) {
  int seen = -1;
  data.OnValueChange.Subscribe([&](int, int) { seen = data.Value(); });
  data.Value(3);
  EXPECT_EQ(seen, 3);
}

TEST_F(EventDataTest, DuplicateSubscriptionsRunTwiceAndLeaveOneAtATime) {
  const Handler a = Recorder("a");
  data.OnValueChange.Subscribe(a);
  data.OnValueChange.Subscribe(Recorder("b"));
  data.OnValueChange.Subscribe(a);
  // From a, b, a this leaves a, b, so a still runs first on the next assignment.
  data.OnValueChange.Unsubscribe(a);  // the most recent subscription of a
  // A newly made handler matches no subscription, and removing it does nothing.
  data.OnValueChange.Unsubscribe(Recorder("never subscribed"));
  data.Value(1);
  data.OnValueChange.Unsubscribe(a);
  // No subscription of a is left by now, and the extra call has no effect.
  data.OnValueChange.Unsubscribe(a);
  data.Value(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:0>1", "b:0>1", "b:1>2"}));
}

TEST_F(EventDataTest, ChangesDuringANotificationCountFromTheNextAssignment) {
  const Handler late = Recorder("late");
  const Handler added = Recorder("added");
  // Both changes happen while the value goes from 0 to 1, so late is still told and added is not.
  // On the next assignment it is the other way round.
  data.OnValueChange.Subscribe([&](int, int) {
    data.OnValueChange.Unsubscribe(late);
    data.OnValueChange.Subscribe(added);
  });
  data.OnValueChange.Subscribe(late);
  data.Value(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"late:0>1"}));
  journal.clear();
  data.Value(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"added:1>2"}));
}

TEST_F(EventDataTest, AFailingHandlerStopsTheNotificationButTheValueStays) {
  data.OnValueChange.Subscribe(Recorder("a"));
  data.OnValueChange.Subscribe([](int, int) { throw std::runtime_error("handler failed"); });
  data.OnValueChange.Subscribe(Recorder("c"));
  EXPECT_THROW(data.Value(4), std::runtime_error);
  EXPECT_EQ(data.Value(), 4);
  // The handler after the failing one is not told, so there is no entry for c.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:0>4"}));
}

TEST_F(EventDataTest, AHandlerThatAssignsAgainDoesNotChangeWhatLaterOnesAreTold) {
  data.OnValueChange.Subscribe([&](int, int newValue) {
    // The inner assignment runs its whole round first, so b hears 1>2 before the outer round
    // reaches it with 0>1. The test for 1 keeps the handler from assigning again without end.
    if (newValue == 1) data.Value(2);
  });
  data.OnValueChange.Subscribe(Recorder("b"));
  data.Value(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"b:1>2", "b:0>1"}));
  EXPECT_EQ(data.Value(), 2);
}

}  // namespace
}  // namespace foundation
