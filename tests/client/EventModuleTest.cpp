/*
 * Checks client events: each ClientEvent takes the next ID, and its listeners are called in the
 * order they were registered. An event can be triggered directly, which lets a listener's
 * exception out, or through the client's event module, which logs it.
 */
#include "client/EventModule.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "client/Client.h"
#include "support/ClientFixture.h"

namespace GameClient {
namespace {

using EventModuleTest = test::ClientFixture;

TEST_F(EventModuleTest, EventsGetConsecutiveIDsAndListenersRunInOrderWithTheArguments) {
  const ClientEvent first, second;
  EXPECT_EQ(second.ID, first.ID + 1);
  EXPECT_EQ(ClientEvent::EvtID(), second.ID);
  StartClient();
  Frames(1);
  std::vector<int> heard;
  // The handler is kept in a variable because Remove needs the same handler that was registered; a
  // new one, as in the Remove call below, matches nothing.
  const auto one = ClientEventListeners::MakeHandler([&](const ClientEvent&, const ClientEventArgs& args) {
    heard.push_back(std::any_cast<int>(args.at(0)));
  });
  const auto two = ClientEventListeners::MakeHandler([&](const ClientEvent& evt, const ClientEventArgs&) { heard.push_back(evt.ID * 100); });
  first.Register(one);
  first.Register(two);
  first.Remove(ClientEventListeners::MakeHandler([](const ClientEvent&, const ClientEventArgs&) {}));  // never registered
  first.Trigger({7});
  EXPECT_EQ(heard, (std::vector<int>{7, first.ID * 100}));
  first.Remove(one);
  second.Trigger({1});  // no listeners
  first.Trigger({8});
  // The first Trigger added two entries and this one adds only one, since just the second listener
  // is left.
  EXPECT_EQ(heard.size(), 3u);
  first.RemoveAll();
  first.Trigger({9});
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(EventModuleTest, AFailingListenerIsLoggedByTheModuleAndStopsThatCallOnly) {
  StartClient();
  Frames(1);
  const ClientEvent evt;
  int after = 0;
  evt.Register(ClientEventListeners::MakeHandler([](const ClientEvent&, const ClientEventArgs&) { throw std::runtime_error("boom"); }));
  evt.Register(ClientEventListeners::MakeHandler([&](const ClientEvent&, const ClientEventArgs&) { ++after; }));
  Client::Ins()->Event->Trigger(evt, {});
  // The listener after the failing one is skipped, because the exception ends that round of calls.
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_THROW(evt.Trigger({}), std::runtime_error) << "the event's own trigger lets the error through";
  // The module's RemoveAll also drops listeners registered through the event itself, so the event
  // no longer has anything to throw.
  Client::Ins()->Event->RemoveAll();
  EXPECT_NO_THROW(evt.Trigger({}));
}

}  // namespace
}  // namespace GameClient
