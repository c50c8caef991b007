// The service platform client against a running bistro-services and against misbehaving servers.
#include <gtest/gtest.h>

#include "client/ClientConfig.h"
#include "client/PexaCenter.h"
#include "client/PexaCenterFixture.h"
#include "engine/core/Log.h"
#include "services/ReportStore.h"
#include "support/FaultServer.h"
#include "support/ServicesProcess.h"

namespace GameClient {
namespace {

using testsupport::FaultServer;

// An hbTime of 0 keeps heartbeats off. The two values under config are the remote configuration
// that an upload's answer brings back.
constexpr const char* kSettings = R"({"hbTime": 0, "config": {"notouch_ad_timer": 120, "SupportMoreGame": true}})";

// The server works in a folder inside the fixture's data directory. As a member of the derived
// class it is destroyed first, before that directory is removed.
class PexaCenterServicesTest : public PexaCenterFixture {
 protected:
  // Reads the server's database directly, so it counts what really arrived and not what the client
  // believes it sent.
  std::size_t StoredEntries() { return services::ReportStore(server.Database()).Entries().size(); }

  testsupport::ServicesProcess server{data.Path() / "services", kSettings};
};

TEST_F(PexaCenterServicesTest, ASessionReachesTheDatabaseAndTheRemoteConfigurationTheServerLayer) {
  ClientConfig config;
  // No local values are given, so those checked at the end have to come from the server's answer.
  config.Set(*foundation::JObject::New());
  PexaCenter::SetServicesOverride(server.Url());
  Init();
  PexaCenter::SetAccount("device-1", "none");
  ASSERT_TRUE(PexaCenter::SendLogs());
  ASSERT_TRUE(AwaitUpload());
  const std::vector<services::StoredEntry> stored = services::ReportStore(server.Database()).Entries();
  // These are the open entry written by Init and the login entry written by SetAccount.
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].type, "open");
  EXPECT_EQ(stored[0].sid, PexaCenter::SessionID());
  EXPECT_EQ(stored[0].appId, "bistro");
  EXPECT_EQ(stored[0].udid, "device-1");
  EXPECT_EQ(stored[1].uid, "device-1");
  EXPECT_TRUE(files.LogFiles().empty()) << "a delivered file is deleted";
  EXPECT_FLOAT_EQ(config.notouch_ad_timer, 120.0f);
  EXPECT_TRUE(config.SupportMoreGame);
  // The text is compared as a whole, so the key order counts too. It differs from the order in
  // kSettings.
  EXPECT_EQ(files.ReadObject(files.Config())->ToString(), R"({"SupportMoreGame":true,"notouch_ad_timer":120})");
}

TEST_F(PexaCenterServicesTest, AFileOfOneHundredTwentyEntriesGoesAsFiftyAndKeepsSeventy) {
  PexaCenter::SetServicesOverride(server.Url());
  files.MakeFolders();
  WriteLogFile(now - 10, 120);
  Init();  // too full to add to: the open entry starts a new file
  ASSERT_EQ(files.LogFiles().size(), 2u);
  ASSERT_TRUE(PexaCenter::SendLogs());
  PexaCenter::SetAccount("u", "n");  // while in flight: pending, then merged
  ASSERT_TRUE(AwaitUpload());
  EXPECT_EQ(StoredEntries(), 50u);
  // Entries 0 to 49 were sent from the front of the file, so 120 - 50 = 70 remain and the first of
  // them is number 50.
  const auto rest = files.ReadArray(files.LogFile(now - 10));
  ASSERT_EQ(rest->Count(), 70);
  EXPECT_EQ((*rest)[0]->ToString(), R"({"type":"login","time":50,"sid":"s","uid":"u50","name":"n"})");
  EXPECT_EQ(files.ReadArray(PexaCenter::CurLogFile())->Count(), 2) << "the open entry and the pending login";
  EXPECT_FALSE(files.Exists(files.Pending()));
}

TEST_F(PexaCenterServicesTest, AnAnswerWithAnErrorTextDropsTheBatch) {
  // An error text is a valid answer from the server, so the batch is deleted and not sent again.
  // The faults tested further down are no answer at all, and there the log is kept.
  server.WriteSettings(R"({"rejectUploads": "app unknown"})");
  PexaCenter::SetServicesOverride(server.Url());
  Init();
  engine::LogCapture log;
  ASSERT_TRUE(PexaCenter::SendLogs());
  ASSERT_TRUE(AwaitUpload());
  EXPECT_TRUE(log.Contains("[PexaCenter] Report error: app unknown"));
  EXPECT_EQ(StoredEntries(), 0u);
  EXPECT_TRUE(EntriesOnDisk().empty());
}

TEST_F(PexaCenterServicesTest, HeartbeatsStartOnlyOnceTheServerSendsAnInterval) {
  PexaCenter::SetServicesOverride(server.Url());
  Init();
  auto alive = [&] { return services::ReportStore(server.Database()).AliveCount(PexaCenter::SessionID()); };
  // 150 frames make 2.5 seconds, enough for the frame loop to start an upload without a call to
  // SendLogs.
  Frames(150);  // the frame loop uploads the open entry; "hbTime" is 0
  ASSERT_TRUE(AwaitUpload());
  EXPECT_EQ(alive(), 0);
  server.WriteSettings(R"({"hbTime": 1})");
  // The new entry gives the frame loop something to upload, and the answer to that upload carries
  // the new interval.
  PexaCenter::SetAccount("u", "n");
  now += 10;
  ASSERT_TRUE(testsupport::RunFramesUntil(world, [] { return PexaCenter::HbInterval() == 1; }));
  EXPECT_EQ(files.ReadObject(files.Param())->ToString(), R"({"hbInterval":1})");
  // Two heartbeats are awaited, because a single one would not show that they repeat.
  EXPECT_TRUE(testsupport::RunFramesUntil(world, [&] { return alive() >= 2; }, 400));
}

// Has no server member, so each case can bring its own faulty one.
class PexaCenterFaultTest : public PexaCenterFixture {};

TEST_F(PexaCenterFaultTest, EveryFaultKeepsTheWholeLogAndReportsTheFailure) {
  struct Case {
    const char* name;
    FaultServer::Mode mode;
    // When set, the address is a port that refuses connections and the fault server's own address
    // is not used.
    bool refused;
    const char* logged;
  };
  const Case cases[] = {
      {"refused", FaultServer::Mode::Answer, true, "Couldn't connect"},
      {"never answers", FaultServer::Mode::NeverAnswers, false, "Report failed: Operation"},  // time-out or too slow
      {"trickles", FaultServer::Mode::Trickle, false, "Report failed: Operation"},
      {"50 MB", FaultServer::Mode::Huge, false, "larger than"},
      {"not JSON", FaultServer::Mode::Answer, false, "Response format error!"},
      {"TLS error", FaultServer::Mode::SelfSignedTls, false, "SSL certificate problem"},
  };
  Init();
  PexaCenter::SetAccount("device-1", "none");
  // The cases share one growing log. It begins with an open and a login entry and gains two per
  // case, so the six cases leave 2 + 6 * 2 = 14, still below the 50 that would start a new file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FaultServer fault(c.mode, "<html>busy</html>");
    PexaCenter::SetServicesOverride(c.refused ? "http://127.0.0.1:" + std::to_string(FaultServer::RefusedPort())
                                              : fault.Url().substr(0, fault.Url().size() - 1));
    const std::vector<std::string> before = EntriesOnDisk();
    engine::LogCapture log;
    ASSERT_TRUE(PexaCenter::SendLogs());
    // The name differs in each case because setting the same account again logs nothing.
    PexaCenter::SetAccount(std::string("player-") + c.name, "n");  // logged while in flight
    ASSERT_TRUE(AwaitUpload());
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back());
    std::vector<std::string> after = EntriesOnDisk();
    ASSERT_EQ(after.size(), before.size() + 2) << "a close and a login entry more, nothing lost";
    // Without the two new entries at the end, the rest must equal the old log in both content and
    // order.
    after.resize(before.size());
    EXPECT_EQ(after, before);
    EXPECT_FALSE(files.Exists(files.Pending()));
  }
}

}  // namespace
}  // namespace GameClient
