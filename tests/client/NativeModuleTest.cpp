/*
 * Exercises the bridge between the client and its Java host in both directions. Calls look up the
 * host's method name each time, and a call that expects an answer passes the ID of a registered
 * callback. The host answers through the callback object, with replies that are matched by ID and
 * delivered once in a later frame, and with named events that go to subscribers at once when sent
 * from the loop's own thread. Content that is not a JSON object arrives as null.
 */
#include "client/NativeModule.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "client/ClientConfig.h"
#include "client/Defines.h"
#include "engine/platform/Application.h"
#include "engine/platform/java/JavaDouble.h"
#include "engine/platform/java/JavaHashMap.h"
#include "foundation/prefs/PrefsAES.h"
#include "support/ClientFixture.h"

namespace GameClient {
namespace {

using engine::JavaValue;
using foundation::JObject;
using foundation::JRef;

class NativeModuleTest : public test::ClientFixture {
 protected:
  // The start is done in SetUp because ASSERT macros cannot be used in a constructor.
  void SetUp() override {
    StartClient();
    Frames(1);
    ASSERT_TRUE(Client::IsInited());
  }
  // The callback IDs the host was given in the last call of a method, from argument `at`.
  std::int32_t IdOf(const std::string& method, std::size_t at) { return host.CallsOf(method).back().at(at).AsInt(); }
};

TEST_F(NativeModuleTest, TheHostIsFoundOnceAndMethodNamesAreAskedEveryTime) {
  EXPECT_EQ(host.loadAllCalls, 1);
  // The count is taken after the start, so an equal count later means the calls in between did not
  // ask for it again.
  const int getV = host.getVCalls;
  host.results["do_getPkgType"] = JavaValue::String("base");
  EXPECT_EQ(Native().GetPkgType(), "base");
  // Entry 4 is the one GetPkgType uses. Renaming it while the client runs shows that no method
  // name is cached from the first call.
  host.methods[4] = "do_getPkgType_renamed";
  host.results["do_getPkgType_renamed"] = JavaValue::String("google");
  EXPECT_EQ(Native().GetPkgType(), "google") << "getFunc is asked anew on every call";
  EXPECT_EQ(host.loadAllCalls, 1);
  EXPECT_EQ(host.getVCalls, getV);
}

TEST_F(NativeModuleTest, MissingOperationsRaiseBothTexts) {
  // EXPECT_THROW would check only the type, so the exception is caught by hand to compare its
  // exact text.
  try {
    NativeModule::getFunc("nope");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NativeFunc nope not found in dict");
  }
  // Here the operation is known to the module but the host has no name for it, which gives a
  // different message from an unknown operation.
  host.methods.erase(21);
  try {
    Native().IsVideoAdsReady("");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NativeFunc isVideoAdsReady not found");
  }
  host.methods[21] = "";
  EXPECT_THROW(Native().IsVideoAdsReady(""), std::runtime_error) << "an empty name is no name";
  EXPECT_TRUE(host.CallsOf("do_isVideoAdsReady").empty());
}

TEST_F(NativeModuleTest, CallbacksGetConsecutiveIdsAndAreAnsweredOnceAFrameAfterTheFirstReply) {
  std::vector<JRef<JObject>> first, second;
  Native().ConnectSNS("Facebook", [&](JRef<JObject> reply) { first.push_back(reply); });
  Native().CameraScan([&](JRef<JObject> reply) { second.push_back(reply); });
  // The ID is the second argument here, since the network's name comes first; do_cameraScan takes
  // the ID as its only one.
  const std::int32_t a = IdOf("do_connectSNS", 1);
  const std::int32_t b = IdOf("do_cameraScan", 0);
  EXPECT_EQ(b, a + 1);
  host.Reply(a, R"({"Status": true})");
  // The second reply for the same ID arrives before the first is delivered. Status must still be
  // true afterwards, so the first reply counts and the repeat is dropped.
  host.Reply(a, R"({"Status": false})");
  EXPECT_TRUE(first.empty()) << "never in the frame of the reply";
  Frames(1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0]->Get("Status")->OptBool(false));
  // Further frames would expose the repeated reply if it had merely been queued.
  Frames(3);
  EXPECT_EQ(first.size(), 1u);
  EXPECT_TRUE(second.empty());
  host.Reply(b, "{{ not json");
  Frames(1);
  // Unreadable content still completes the callback, so a waiting caller is not left hanging.
  ASSERT_EQ(second.size(), 1u);
  EXPECT_FALSE(second[0]) << "text that is not an object arrives as null";
  host.Reply(999999, "{}");
  Frames(1);
  EXPECT_TRUE(log.Contains("nobody waits for"));
}

TEST_F(NativeModuleTest, ACallWithoutCallbackPassesMinusOneAndRegistersNothing) {
  const std::size_t pending = Native().Delegate().pendingCount();
  Native().ConnectSNS("Facebook", nullptr);
  // The host still gets an ID argument, but -1 refers to no waiting callback.
  EXPECT_EQ(IdOf("do_connectSNS", 1), -1);
  EXPECT_EQ(Native().Delegate().pendingCount(), pending);
}

TEST_F(NativeModuleTest, EventsReachEverySubscriberInOrderUntilRemoved) {
  std::vector<int> order;
  // The handlers are named so that RemoveEvent can be given the one that was registered.
  const auto one = NativeDelegate::Events::MakeHandler([&](JRef<JObject>) { order.push_back(1); });
  const auto two = NativeDelegate::Events::MakeHandler([&](JRef<JObject> content) {
    order.push_back(content ? 2 : -2);
  });
  Native().RegisterEvent(Defines::LogoutEvent, one);
  Native().RegisterEvent(Defines::LogoutEvent, two);
  host.Event(Defines::LogoutEvent, "{}");
  EXPECT_EQ(order, (std::vector<int>{1, 2})) << "events are dispatched at once";
  Native().RemoveEvent(Defines::LogoutEvent, one);
  // Only the second handler is left, and it records -2 because the unparsable content reaches it
  // as null.
  host.Event(Defines::LogoutEvent, "garbage");
  EXPECT_EQ(order, (std::vector<int>{1, 2, -2}));
  // Removing a handler from an event that was never registered has to be harmless.
  Native().RemoveEvent("Never.Registered", one);
  host.Event("Nobody.Listens", "{}");
  EXPECT_TRUE(log.Contains("nobody listens to"));
}

TEST_F(NativeModuleTest, ConfigUpdateEventsFillTheThirdLayer) {
  host.Event(Defines::ConfigUpdateEvent, R"({"notouch_ad_rate": 0.8})");
  EXPECT_FLOAT_EQ(Client::Ins()->Config->notouch_ad_rate, 0.8f);
}

TEST_F(NativeModuleTest, AStoredDeviceIdIsUsedWithoutAskingTheHost) {
  foundation::PrefsAES::SetString(Defines::SettingUDID, "stored-id");
  EXPECT_EQ(Native().GetDeviceID(), "stored-id");
  EXPECT_TRUE(host.CallsOf("do_getDeviceID").empty());
}

TEST_F(NativeModuleTest, TheAllZeroDeviceIdEvenWithASpaceIsReplacedByTheEnginesAndKept) {
  // The space inside the ID must not keep it from being recognised as all zeros.
  host.results["do_getDeviceID"] = JavaValue::String("00000000-0000-0000-0000-0000 00000000");
  const std::string id = Native().GetDeviceID();
  EXPECT_EQ(id, engine::Application::DeviceUniqueIdentifier());
  EXPECT_EQ(foundation::PrefsAES::GetString(Defines::SettingUDID, ""), id);
  // The host now has a usable ID, yet the stored replacement stays in use and the host is not
  // asked again, so the device keeps one identity.
  host.results["do_getDeviceID"] = JavaValue::String("other");
  EXPECT_EQ(Native().GetDeviceID(), id);
  EXPECT_EQ(host.CallsOf("do_getDeviceID").size(), 1u);
}

TEST_F(NativeModuleTest, ReportedNumbersGoAsJavaDoublesAndTextsAsStrings) {
  Native().ReportEvent("升级", JObject::Parse(R"({"a": 2.5, "b": "2.5", "c": true})"));
  Native().ReportEvent("空", nullptr);
  const auto calls = host.CallsOf("do_reportEvent");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].at(0).AsString(), "升级");
  const engine::JavaHashMap* map = engine::JavaHashMap::From(calls[0].at(1));
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->entries().size(), 3u);
  // Only the JSON number is boxed as a double. The text "2.5" stays text even though it could be
  // parsed, and the boolean is sent as text too.
  EXPECT_EQ(engine::JavaDouble::From(map->entries()[0].second), 2.5);
  EXPECT_EQ(map->entries()[1].second.AsString(), "2.5");
  EXPECT_EQ(map->entries()[2].second.kind(), JavaValue::Kind::String) << "no number text: sent as text";
  // A null object becomes an empty map, so the host still receives a map argument.
  EXPECT_TRUE(engine::JavaHashMap::From(calls[1].at(1))->entries().empty());
}

TEST_F(NativeModuleTest, RepliesAndEventsFromAnotherThreadAreHandledOnTheFrameLoop) {
  std::vector<std::thread::id> threads;
  Native().CameraScan([&](JRef<JObject>) { threads.push_back(std::this_thread::get_id()); });
  Native().RegisterEvent(Defines::IAPUpdateEvent, NativeDelegate::Events::MakeHandler([&](JRef<JObject>) {
                           threads.push_back(std::this_thread::get_id());
                         }));
  const std::int32_t id = IdOf("do_cameraScan", 0);
  std::thread hostThread([&] {
    host.Reply(id, "{}");
    host.Event(Defines::IAPUpdateEvent, "{}");
  });
  // Joining first guarantees that both messages were sent before any frame runs, so the handlers
  // cannot have been called on the host's thread unnoticed.
  hostThread.join();
  EXPECT_TRUE(threads.empty());
  Frames(1);
  // The first frame takes both messages over to the loop. The event is dispatched right there,
  // while the reply waits for the following frame, just as a reply sent from the loop would.
  ASSERT_EQ(threads.size(), 1u) << "the event as it reaches the loop";
  Frames(1);
  ASSERT_EQ(threads.size(), 2u) << "the reply one frame after it reaches the loop";
  for (const auto thread : threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(NativeModuleTest, AHostThatMisusesTheCallbackObjectOrThrowsIsLoggedAndTheLoopGoesOn) {
  // The three calls are wrong in different ways: an ID passed as text, a method that does not
  // exist, and an event without its content. None of them may throw back into the host.
  host.callback->Call("onCallback", {JavaValue::String("1"), JavaValue::String("{}")});
  host.callback->Call("onSomething", {});
  host.callback->Call("onEvent", {JavaValue::String("x")});
  EXPECT_TRUE(log.Contains("bad values"));
  EXPECT_TRUE(log.Contains("onSomething"));
  host.failures["do_getPkgType"] = "NullPointerException";
  EXPECT_THROW(Native().GetPkgType(), engine::JavaException) << "host errors reach the caller unchanged";
  // Running on after the exception shows that a failed call does not disturb the client's state.
  Frames(2);
  EXPECT_TRUE(Client::IsInited());
}

TEST_F(NativeModuleTest, TrackingIsGrantedWithoutAskingTheHost) {
  JRef<JObject> reply;
  Native().RequestTracking([&](JRef<JObject> r) { reply = r; });
  // No frame is run before this check, so the callback must have been called inside
  // RequestTracking itself.
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->Get("Status")->OptBool(false));
}

}  // namespace
}  // namespace GameClient
