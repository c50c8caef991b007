/*
 * Drives the service platform client without a server and checks what it leaves in its files and
 * preferences. The fixture supplies a clock that moves only when a test changes now, so times and
 * ages in the entries are exact. Most tests call Init, which opens or resumes a session, then
 * change the account, pause the world or try an upload, and read the entries back from disk. Tests
 * that need earlier files or preference values write them before Init.
 */
#include "client/PexaCenter.h"

#include <gtest/gtest.h>

#include "client/PexaCenterFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace GameClient {
namespace {

using foundation::JArray;
using foundation::JObject;

class PexaCenterTest : public PexaCenterFixture {};

TEST_F(PexaCenterTest, InitOpensASessionInItsFilesAndOneObjectCarriesTheClient) {
  Init();
  ASSERT_EQ(PexaCenter::SessionID().size(), 32u);
  EXPECT_EQ(PexaCenter::SessionID().find_first_not_of("0123456789abcdef"), std::string::npos);
  // The JSON is compared as text, so the order of the keys is part of what is checked.
  EXPECT_EQ(files.ReadObject(files.Session())->ToString(),
            R"({"se":")" + PexaCenter::SessionID() + R"(","start":1800000000,"last":1800000000})");
  EXPECT_EQ(EntriesOnDisk(), (std::vector<std::string>{R"({"type":"open","sid":")" + PexaCenter::SessionID() +
                                                       R"(","time":1800000000})"}));
  // A second Init must not add another component to the object.
  Init();
  ASSERT_NE(world.Find("PexaCenter"), nullptr);
  EXPECT_EQ(world.Find("PexaCenter")->GetComponents<PexaCenter>().size(), 1u);
}

TEST_F(PexaCenterTest, ASessionSurvivesTwentySecondsAwayButNotForty) {
  Init();
  Frames(1);
  const std::string first = PexaCenter::SessionID();
  // Pausing stores the current time in X_ALIVE, and the length of the absence is measured from it
  // on return.
  world.SetApplicationPaused(true);
  EXPECT_EQ(prefs.Store().GetString("X_ALIVE"), "1800000000");
  now += 20;
  world.SetApplicationPaused(false);
  EXPECT_EQ(PexaCenter::SessionID(), first);
  // The second pause begins at 1800000020 and lasts 40 seconds. The old session is closed with
  // that time and not with 1800000060, when the player came back.
  world.SetApplicationPaused(true);
  now += 40;
  world.SetApplicationPaused(false);
  EXPECT_NE(PexaCenter::SessionID(), first);
  const std::vector<std::string> entries = EntriesOnDisk();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1], R"({"type":"close","sid":")" + first + R"(","time":1800000020})") << "closed at its last";
  EXPECT_NE(entries[2].find(R"("type":"open")"), std::string::npos);
}

TEST_F(PexaCenterTest, AClockThatWentBackOrADamagedSessionFileStartsANewSession) {
  // In the first file last lies before start, 90 against 100. In the second it lies ahead of the
  // clock, 1900000000 against 1800000000. The third cannot be read at all.
  for (const char* session : {R"({"se":"old","start":100,"last":90})", R"({"se":"old","start":1,"last":1900000000})",
                              "not json"}) {
    SCOPED_TRACE(session);
    // The session of the previous round would otherwise still be held. The folders are made by
    // hand because the session file is written before Init.
    PexaCenter::Reset();
    files.MakeFolders();
    files.Write(files.Session(), session);
    Init();
    EXPECT_NE(PexaCenter::SessionID(), "old");
    EXPECT_EQ(PexaCenter::SessionStart(), now);
  }
}

TEST_F(PexaCenterTest, AccountsLogLoginsAndCloseThePreviousAccount) {
  Init();
  PexaCenter::SetAccount("device-1", "none");
  // Setting the same account again adds nothing. The change to player-7 adds a close and a login,
  // so with the open entry and the first login there are four.
  PexaCenter::SetAccount("device-1", "none");
  PexaCenter::SetAccount("player-7", "Ann");
  const std::vector<std::string> entries = EntriesOnDisk();
  ASSERT_EQ(entries.size(), 4u);
  const std::string sid = PexaCenter::SessionID();
  EXPECT_EQ(entries[1], R"({"type":"login","time":1800000000,"sid":")" + sid + R"(","uid":"device-1","name":"none"})");
  EXPECT_EQ(entries[2], R"({"type":"close","sid":")" + sid + R"(","time":1800000000})");
  EXPECT_EQ(PexaCenter::CurUid(), "player-7");
}

TEST_F(PexaCenterTest, TheLogTurnsToANewFileAtFiftyEntriesAndOldFilesAgeOut) {
  files.MakeFolders();
  WriteLogFile(now - PexaCenter::LOG_AGE_LIMIT, 50);  // fourteen days old
  WriteLogFile(now - 100, 49);
  // The old file is still there after this, as ageing out happens when a new file is started and
  // not on each entry.
  Init();  // the newest file has room: the open entry fills it to 50
  EXPECT_EQ(files.LogFiles().size(), 2u);
  // The newest file now holds 50 entries, so this login starts a file named after the current time
  // and the expired one is deleted. Two files are left, now - 100 and now.
  PexaCenter::SetAccount("u", "n");
  const std::vector<std::int64_t> logs = files.LogFiles();
  ASSERT_EQ(logs.size(), 2u) << "the fourteen-day-old file went";
  EXPECT_EQ(logs.back(), now);
  EXPECT_EQ(files.ReadArray(files.LogFile(now))->Count(), 1);
}

TEST_F(PexaCenterTest, OldPreferenceValuesMoveIntoTheFiles) {
  engine::PreferenceStore& store = prefs.Store();
  store.SetString("X_HB_INTERVAL", "15");
  store.SetString("X_CONFIG", R"({"UseOrvo": true})");
  // This older form has no "last" value, so the time of the last activity comes from X_ALIVE:
  // 1800000000 - 1799999995 is five seconds.
  store.SetString("X_SESSION_NOW", R"({"se":"kept","start":1799999990})");
  store.SetString("X_ALIVE", "1799999995");
  store.SetString("X_SESSION_LOG", R"([{"type":"login","time":1,"sid":"kept","uid":"u","name":"n"}])");
  Init();
  EXPECT_EQ(PexaCenter::HbInterval(), 15);
  EXPECT_EQ(PexaCenter::Config()->ToString(), R"({"UseOrvo":true})");
  EXPECT_EQ(PexaCenter::SessionID(), "kept") << "five seconds away: the session goes on";
  // Only the moved login entry is there, because a session that goes on writes no new open entry.
  EXPECT_EQ(EntriesOnDisk().size(), 1u);
  // The moved values are blanked so that they are not taken over again. X_ALIVE is not in the
  // list, as pausing still writes it.
  for (const char* key : {"X_HB_INTERVAL", "X_CONFIG", "X_SESSION_NOW", "X_SESSION_LOG"})
    EXPECT_EQ(store.GetString(key), "") << key;
}

TEST_F(PexaCenterTest, OfflineEveryUploadFailsAtOnceAndTheLogWaits) {
  Init();
  engine::LogCapture log;
  // No address is set, yet the upload counts as started and fails in the next frame. This differs
  // from a missing application ID, where SendLogs returns false at once.
  ASSERT_TRUE(PexaCenter::SendLogs());
  PexaCenter::SetAccount("u", "n");  // logged while the upload is in flight
  world.Step(1.0f / 60.0f);
  EXPECT_FALSE(PexaCenter::IsSendingLog());
  EXPECT_TRUE(log.Contains("[PexaCenter] Report failed: no address"));
  // The open entry and the login logged during the upload.
  EXPECT_EQ(EntriesOnDisk().size(), 2u);
  EXPECT_FALSE(files.Exists(files.Pending())) << "the pending entry joined the log";
  EXPECT_FALSE(PexaCenter::CheckUpdateURL());
}

TEST_F(PexaCenterTest, WithoutAnApplicationIDNoUploadStartsAndLoggingGoesOn) {
  appConfig->appID = "";
  Init();
  engine::LogCapture log;
  // An address is set, so the missing ID is the only thing that can stop the upload.
  PexaCenter::SetServicesOverride("http://127.0.0.1:9");
  EXPECT_FALSE(PexaCenter::SendLogs());
  EXPECT_TRUE(log.Contains("[PexaCenter] Report failed: AppID is null"));
  EXPECT_FALSE(PexaCenter::IsSendingLog());
  PexaCenter::SetAccount("u", "n");
  // With no upload in flight, the login goes straight into the current log file next to the open
  // entry.
  EXPECT_EQ(files.ReadArray(PexaCenter::CurLogFile())->Count(), 2);
}

TEST_F(PexaCenterTest, AddressesComeFromTheOverrideOrTheConfigurationWithQueryValuesEncoded) {
  PexaCenter::SetConfiguredAddress("http://configured.example/");
  // The slash at the end of the configured address is not doubled when the path is added.
  EXPECT_EQ(PexaCenter::CheckUpdateURL().value_or(""), "http://configured.example/api/update/check");
  EXPECT_EQ(PexaCenter::FeedBackURL().value_or(""), "http://configured.example/feedback?uid=");
  PexaCenter::SetServicesOverride("http://127.0.0.1:8765");
  // The space, & and = in the ID become %20, %26 and %3D. Unencoded, the & would end the appId
  // value and begin a parameter named x.
  appConfig->appID = "my app&x=1";
  Init();
  PexaCenter::SetAccount("a b", "n");
  EXPECT_EQ(PexaCenter::FeedBackURL().value_or(""),
            "http://127.0.0.1:8765/feedback?appId=my%20app%26x%3D1&udid=device-1&uid=a%20b");
}

}  // namespace
}  // namespace GameClient
