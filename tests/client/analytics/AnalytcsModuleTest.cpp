/*
 * Follows analytics in two directions: session and account entries go into the platform's usage
 * log on disk, and game events go to the Android host as a Java map. The fixture points the data
 * directory at a scratch folder, resets the platform and scripts the host before the client
 * starts. Tests then read the log files back or look at the host's last call. The final test
 * starts the client under a plain fixture, since its host must fail from the beginning.
 */
#include "client/analytics/AnalytcsModule.h"

#include <gtest/gtest.h>

#include "client/ClientConfig.h"
#include "client/PexaCenter.h"
#include "client/PexaFiles.h"
#include "client/analytics/PexaConfig.h"
#include "client/analytics/StatEvent.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/java/JavaDouble.h"
#include "engine/platform/java/JavaHashMap.h"
#include "support/ClientFixture.h"
#include "support/ScratchDirectory.h"

namespace GameClient {
namespace {

using engine::JavaValue;

// A client started as the boot does, over a fresh service platform in a data directory of its own.
class AnalytcsModuleTest : public test::ClientFixture {
 protected:
  // The directory is changed before the platform is reset, so the fresh platform works in the
  // scratch folder. The clock is fixed to keep times independent of the machine.
  AnalytcsModuleTest() : _previousData(engine::DataDirectory::Path()) {
    engine::DataDirectory::Set(data.Path());
    PexaCenter::Reset();
    PexaCenter::SetClock([] { return 1'800'000'000; });
    host.results["do_getDeviceID"] = JavaValue::String("device-7");
    host.results["do_getPkgType"] = JavaValue::String("gp");
  }
  // Platform, clock and directory are shared by the process, so each is put back for the tests
  // that follow.
  ~AnalytcsModuleTest() override {
    PexaCenter::Reset();
    PexaCenter::SetClock({});
    engine::DataDirectory::Set(_previousData);
  }
  // The start is here and not in the constructor because ASSERT macros return from the function,
  // which a constructor does not allow.
  void SetUp() override {
    StartClient();
    Frames(1);
    ASSERT_TRUE(Client::IsInited());
  }
  // The entries of the usage log, oldest first.
  std::vector<foundation::JRef<foundation::JObject>> Entries() const {
    const PexaFiles files(data.Path());
    std::vector<foundation::JRef<foundation::JObject>> entries;
    for (std::int64_t number : files.LogFiles()) {
      const foundation::JRef<foundation::JArray> list = files.ReadArray(files.LogFile(number));
      for (const auto& entry : *list) entries.push_back(entry->GetObject());
    }
    return entries;
  }
  // Looks at the newest report only: argument 0 is the event's name and argument 1 its parameters.
  // A test that sends several events calls this after each one.
  const engine::JavaHashMap& LastReported(const std::string& id) {
    const auto calls = host.CallsOf("do_reportEvent");
    EXPECT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().at(0).AsString(), id);
    return *engine::JavaHashMap::From(calls.back().at(1));
  }

  // A missing key marks the test as failed and returns an empty value, so the remaining checks
  // still run.
  static JavaValue ValueOf(const engine::JavaHashMap& map, const std::string& key) {
    for (const auto& [k, value] : map.entries())
      if (k == key) return value;
    ADD_FAILURE() << "no " << key;
    return {};
  }

  test::ScratchDirectory data;

 private:
  std::filesystem::path _previousData;
};

TEST_F(AnalytcsModuleTest, TheStartOpensASessionOnThePlatformThenSetsTheDeviceAccount) {
  EXPECT_TRUE(log.Contains("[PexaCenter] offline: no services address set"));
  EXPECT_EQ(PexaCenter::SessionID().size(), 32u);
  EXPECT_EQ(PexaCenter::CurUid(), "device-7");
  const auto entries = Entries();
  // Exactly two entries: the opened session, then the login.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->Get("type")->OptString(), "open");
  EXPECT_FALSE(entries[0]->Get("uid")->IsValid()) << "the session opened before the account was set";
  EXPECT_EQ(entries[1]->Get("type")->OptString(), "login");
  EXPECT_EQ(entries[1]->Get("uid")->OptString(), "device-7");
  // The start knows no player name, so "none" is logged in its place.
  EXPECT_EQ(entries[1]->Get("name")->OptString(), "none");
  EXPECT_EQ(entries[1]->Get("sid")->OptString(), PexaCenter::SessionID());

  // The description the platform reads: the configuration and the bridge, asked anew.
  const auto config = AnalytcsModule::MakePexaConfig();
  // Changed after the description was made: the new number must still appear, and the absent patch
  // reads as -1.
  Client::Ins()->Config->VersionCode = 12;
  EXPECT_EQ(config->PkgVersion(), "12.-1");
  EXPECT_EQ(config->UDID(), "device-7");
  EXPECT_EQ(config->PkgType(), "gp");
  EXPECT_EQ(config->AppID(), Client::Ins()->Config->PexaAppID);

  // A later account replaces the device's own in the current user and in the newest log entry.
  Client::Ins()->Analytcs->SetAccount("player-2", "Ann");
  EXPECT_EQ(PexaCenter::CurUid(), "player-2");
  EXPECT_EQ(Entries().back()->Get("name")->OptString(), "Ann");
}

TEST_F(AnalytcsModuleTest, ACountOf1500ReachesTheHostAsTheText1500) {
  StatEvent::MoneySpent("seat", 1500, "american");
  const engine::JavaHashMap& map = LastReported("消耗货币");
  ASSERT_EQ(map.entries().size(), 3u);
  // The count is a text here as well, unlike a plain number passed to Trigger, which arrives as a
  // double.
  for (const auto& [key, value] : map.entries()) EXPECT_EQ(value.kind(), JavaValue::Kind::String) << key;
  EXPECT_EQ(ValueOf(map, "count").AsString(), "1500");
  EXPECT_EQ(ValueOf(map, "type").AsString(), "seat");
  EXPECT_EQ(ValueOf(map, "restaurant").AsString(), "american");
}

TEST_F(AnalytcsModuleTest, NumbersGoAsDoublesAndEmptyOrMissingParametersAsAnEmptyMap) {
  StatEvent("测试").Trigger({{"level", 3}, {"flag", true}});
  const engine::JavaHashMap& numbers = LastReported("测试");
  ASSERT_EQ(numbers.entries().size(), 2u);
  // The integer 3 arrives as the Java double 3.0, while the boolean arrives as the text "true".
  EXPECT_EQ(engine::JavaDouble::From(ValueOf(numbers, "level")), 3.0);
  EXPECT_EQ(ValueOf(numbers, "flag").AsString(), "true");
  StatEvent::展示激励视频.Trigger({});
  EXPECT_TRUE(LastReported("展示激励视频").entries().empty());
  // Null parameters must still give the host a map, only an empty one.
  Client::Ins()->Analytcs->Event("无参数", "label", nullptr);
  EXPECT_TRUE(LastReported("无参数").entries().empty());
}

TEST_F(AnalytcsModuleTest, AHostThatFailsAnEventIsLoggedAndTheGameGoesOn) {
  host.failures["do_reportEvent"] = "analytics down";
  // The host's exception has to end in the log and must not reach the game code that sent the
  // event.
  EXPECT_NO_THROW(StatEvent::VideoWatched(StatEvent::kVideoGift));
  EXPECT_TRUE(log.Contains("analytics down"));
}

// The host failing the device ID at the start must not stop the client's start.
using AnalytcsModuleStartTest = test::ClientFixture;

TEST_F(AnalytcsModuleStartTest, AHostWithoutADeviceIdStillLetsTheClientFinishItsStart) {
  PexaCenter::Reset();
  // Scripted before the start, because the ID is asked for during it. The account then falls back
  // to the engine's own device identifier.
  host.failures["do_getDeviceID"] = "no telephony";
  StartClient();
  Frames(1);
  EXPECT_TRUE(Client::IsInited());
  EXPECT_TRUE(log.Contains("no telephony"));
  EXPECT_EQ(PexaCenter::CurUid(), engine::Application::DeviceUniqueIdentifier());
  PexaCenter::Reset();
}

}  // namespace
}  // namespace GameClient
