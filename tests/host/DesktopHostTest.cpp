/*
 * Drives the desktop host the way the game does, through Java-style calls on an in-process
 * runtime, and checks what comes back. SetUp registers the host, fetches its instance through a
 * static call and hands over a recording callback, which then collects replies by request id and
 * events by name. Quit, clipboard, clock and browser launches are replaced by lambdas that write
 * to the fixture, so no test touches the real desktop.
 */
#include "host/DesktopHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/java/JavaDouble.h"
#include "engine/platform/java/JavaException.h"
#include "engine/platform/java/JavaProxy.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScratchDirectory.h"

namespace host {
namespace {

using engine::JavaValue;

// The game's side of the callback interface, reduced to a record of what the host sent.
struct RecordingCallback : engine::JavaProxy {
  // The proxy carries the interface name the host expects of a callback.
  RecordingCallback() : JavaProxy(DesktopHost::kCallbackInterface) {}
  std::vector<std::pair<std::int32_t, std::string>> replies;
  std::vector<std::string> events;
  // Replies arrive as a request id and a JSON text, events as a name first. Other methods are
  // ignored and answered with an empty value.
  JavaValue Invoke(std::string_view method, const engine::JavaArgs& args) override {
    if (method == "onCallback") replies.emplace_back(args[0].AsInt(), args[1].AsString());
    if (method == "onEvent") events.push_back(args[0].AsString());
    return {};
  }
};

// Members are destroyed in reverse order, so the host goes before the runtime, folders and
// recorders declared above it. The hooks capture this fixture and depend on that order.
struct DesktopHostTest : ::testing::Test {
  test::ScopedPreferenceStore store;
  test::ScratchDirectory dir;
  int quits = 0;
  std::string clipboard;
  std::vector<std::vector<std::string>> browsed;
  engine::InProcessJava runtime;
  std::unique_ptr<DesktopHost> host;
  engine::JavaObjectRef instance;
  std::shared_ptr<RecordingCallback> callback = std::make_shared<RecordingCallback>();

  void SetUp() override {
    HostHooks hooks;
    hooks.quit = [this] { ++quits; };
    hooks.setClipboard = [this](std::string_view text) {
      clipboard = std::string(text);
      return true;
    };
    hooks.nowMillis = [] { return std::int64_t{1700000000000}; };
    HostSettings settings = HostSettings::FromText(R"({"Config": {"SupportQuit": true}, "MarketURL": "https://example.com/m"})");
    // The launcher only records its argument list and reports success, so no browser starts.
    host = std::make_unique<DesktopHost>(settings, hooks, HostFolders{dir / "data", dir / "archive", dir / "pictures", dir / "prefs.dat"},
                                         [this](const std::vector<std::string>& argv) {
                                           browsed.push_back(argv);
                                           return true;
                                         });
    // Registration has to come first: the class lookup on the next line finds the native class
    // through the runtime.
    host->RegisterIn(runtime, "com.bistro.idle");
    instance = runtime.FindClass(DesktopHost::kNativeClass)->CallStatic(DesktopHost::kInstanceMethod, {}).AsObject();
    Call("setCallback", {JavaValue::Object(callback)});
  }
  // Operations are called by number here, and MethodName turns the number into the method's name.
  // The overload below takes the name directly.
  JavaValue Call(std::int32_t id, const engine::JavaArgs& args) { return instance->Call(DesktopHost::MethodName(id), args); }
  JavaValue Call(const char* method, const engine::JavaArgs& args) { return instance->Call(method, args); }
  // Needs at least one reply, since back() on an empty vector is undefined.
  foundation::JRef<foundation::JObject> LastReply() { return foundation::JObject::Parse(callback->replies.back().second); }
};

TEST_F(DesktopHostTest, TheActivityNamesTheNativeClassAndEveryOperationIdHasAMethod) {
  const auto activity = runtime.FindClass("com.bistro.idle.AppActivity");
  ASSERT_TRUE(activity);
  activity->CallStatic("loadAll", {});
  // The counter shows that the static call on the activity reached this very host object.
  EXPECT_EQ(host->loadAllCalls(), 1);
  EXPECT_EQ(activity->CallStatic("getV", {JavaValue::Int(2)}).AsString(), DesktopHost::kNativeClass);
  const auto native = runtime.FindClass(DesktopHost::kNativeClass);
  EXPECT_EQ(native->CallStatic("getV", {JavaValue::Int(3)}).AsString(), DesktopHost::kCallbackInterface);
  // Both ends are included, so 48 ids are asked for. The five gaps must give null rather than a
  // name, which leaves 43 named operations.
  for (std::int32_t id = 0; id <= 47; ++id) {
    const JavaValue name = native->CallStatic("getFunc", {JavaValue::Int(id)});
    const bool gap = id == 7 || id == 8 || id == 9 || id == 14 || id == 40;
    EXPECT_EQ(name.IsNull(), gap) << id;
  }
}

TEST_F(DesktopHostTest, InitAnswersWithConfigAndAPlatformAccount) {
  // The 7 is the request id, and the host must send it back with the reply so the game can match
  // the two.
  Call(10, {JavaValue::Int(7)});
  ASSERT_EQ(callback->replies.size(), 1u);
  EXPECT_EQ(callback->replies[0].first, 7);
  const auto reply = LastReply();
  EXPECT_TRUE(reply->Get("Config.SupportQuit")->OptBool(false));
  EXPECT_FALSE(reply->Get("LoginData.openid")->OptString().empty());
}

TEST_F(DesktopHostTest, ReportedEventsReachTheAnalyticsFile) {
  const auto map = runtime.FindClass("java.util.HashMap")->New({JavaValue::Int(2)});
  map->Call("put", {JavaValue::String("count"), JavaValue::String("1500")});
  // A boxed double is logged as a bare number, 2.5, while the string 1500 above keeps its quotes.
  // The expected params text below depends on this difference.
  map->Call("put", {JavaValue::String("rate"), JavaValue::Object(std::make_shared<engine::JavaDouble>(2.5))});
  Call(2, {JavaValue::String("消耗货币"), JavaValue::Object(map)});
  std::ifstream in(host->analytics().file());
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const auto event = foundation::JObject::Parse(line);
  EXPECT_EQ(event->Get("event")->OptString(), "消耗货币");
  EXPECT_EQ(event->Get("params")->ToString(), R"({"count":"1500","rate":2.5})");
}

TEST_F(DesktopHostTest, PlatformOperationsAnswerPlainly) {
  Call(16, {});
  EXPECT_EQ(quits, 1);
  // The third argument is the name of a setting, not a link. The host looks up MarketURL in the
  // settings from SetUp and joins its value to the text with one space.
  Call(33, {JavaValue::String("Come and eat"), JavaValue::String(""), JavaValue::String("MarketURL")});
  EXPECT_EQ(clipboard, "Come and eat https://example.com/m");
  // The recorded launches below hold only the second address, which proves that the file address
  // never reached the launcher.
  Call(17, {JavaValue::String("file:///etc/passwd")});
  Call(17, {JavaValue::String("https://example.com/terms")});
  EXPECT_EQ(browsed, (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.com/terms"}}));
  EXPECT_FALSE(Call(21, {JavaValue::String("")}).AsBoolean()) << "no video to show";
  Call(22, {JavaValue::String(""), JavaValue::Int(-1), JavaValue::Int(3)});
  EXPECT_FALSE(LastReply()->Get("Status")->OptBool(true)) << "a finish that earns nothing";
  Call(43, {JavaValue::Int(8)});
  Call(35, {JavaValue::String("Facebook"), JavaValue::Int(9)});
  ASSERT_EQ(callback->replies.size(), 3u);
  // Starts at 1 to pass over the reply that came before these two calls.
  for (std::size_t i = 1; i < 3; ++i)
    EXPECT_NE(callback->replies[i].second.find("not available"), std::string::npos) << callback->replies[i].second;
  Call(38, {JavaValue::String("{}")});
  // The whole list is compared, so this also shows that no earlier call in the test raised an
  // event.
  EXPECT_EQ(callback->events, (std::vector<std::string>{"IAP.Update"})) << "no store: no prices";
  // Operation 2 takes an event name and a map, as in the test above. One argument too few must
  // raise a Java exception instead of reading past the list.
  EXPECT_THROW(Call(2, {JavaValue::String("only one value")}), engine::JavaException);
}

TEST_F(DesktopHostTest, PhotosLandInThePicturesFolderUnderAPlainName) {
  // The arguments are the request id, the file name and the picture's bytes. The second call
  // reuses the name and must land beside the first file, as shot (2).png.
  Call(44, {JavaValue::Int(1), JavaValue::String("shot.png"), JavaValue::ByteArray({1, 2, 3})});
  Call(44, {JavaValue::Int(2), JavaValue::String("shot.png"), JavaValue::ByteArray({4})});
  Call(44, {JavaValue::Int(3), JavaValue::String("../escape.png"), JavaValue::ByteArray({4})});
  ASSERT_EQ(callback->replies.size(), 3u);
  EXPECT_TRUE(std::filesystem::exists(dir / "pictures" / "shot.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "pictures" / "shot (2).png")) << "never over an existing picture";
  EXPECT_FALSE(LastReply()->Get("Status")->OptBool(true));
  // This is where the third name would end up if it were joined to the pictures folder unchecked,
  // one level above it.
  EXPECT_FALSE(std::filesystem::exists(dir / "escape.png"));
}

}  // namespace
}  // namespace host
