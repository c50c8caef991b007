/*
 * Runs whole headless games and checks what the host does when the client's native module calls
 * it: an event appended to the analytics file, a quit that ends the run and writes the store, and
 * archives sent up and fetched back. Both tests put a scoped preference store in place before the
 * session opens. Replies to the archive calls are looked at only after the session has been
 * stepped a little further.
 */
#include "app/PlatformHost.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/PreferenceStore.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/GameController.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScratchDirectory.h"

namespace app {
namespace {

using foundation::JObject;
using foundation::JRef;

// Looks the client up again on each call instead of keeping a reference, because a downloaded
// archive restarts the game and replaces the client.
GameClient::NativeModule& Native() { return *GameClient::Client::Ins()->Native; }

TEST(PlatformHostTest, AHeadlessRunStartsTheClientAndTheHostsQuitEndsItWithTheStoreWritten) {
  test::ScopedPreferenceStore store;
  engine::LogCapture log;
  GameSession session(CommandLine::Parse({"--headless"}));
  session.RunFixed(0.5);
  EXPECT_TRUE(log.Contains("客户端开始初始化"));
  EXPECT_TRUE(log.Contains("客户端初始化结束"));
  EXPECT_TRUE(GameClient::Client::IsInited());

  Native().ReportEvent("升级", JObject::Parse(R"({"level": 3})"));
  std::ifstream analytics(engine::DataDirectory::Path() / "analytics.jsonl");
  // Only the last line is kept, so events written earlier in the file do not matter. The integer 3
  // passed in is expected back as 3.0.
  std::string last, line;
  while (std::getline(analytics, line)) last = line;
  EXPECT_NE(last.find(R"("params":{"level":3.0})"), std::string::npos) << last;

  // Nothing here flushes this value, so the store can be free of unsaved changes at the end only
  // if the quit wrote it.
  foundation::PrefsAES::SetString("probe", "written");
  Native().Quit();
  const double before = session.world().time().time();
  // Ten seconds are asked for, yet the world's clock may move by less than 0.1 s.
  session.RunFixed(10);
  EXPECT_LT(session.world().time().time() - before, 0.1) << "the run ends at the host's quit";
  EXPECT_FALSE(store.Store().HasUnsavedChanges());
}

TEST(PlatformHostTest, ADownloadedArchiveReplacesTheSavedGameAfterARestartAndKeepsTheOldAside) {
  test::ScopedPreferenceStore store;
  test::ScratchDirectory archive;
  GameSession session(CommandLine::Parse({"--headless", "--archive-dir", archive.Path().string()}));
  session.RunFixed(0.1);
  // The probe tells which save is loaded: it is "archived" at the upload, "played on" afterwards,
  // and has to read "archived" again once the download has replaced the store.
  foundation::PrefsAES::SetString("probe", "archived");
  std::vector<JRef<JObject>> replies;
  const auto record = [&](JRef<JObject> reply) { replies.push_back(reply); };
  Native().UploadCloudArchive("slot1", record);
  session.RunFixed(0.1);
  ASSERT_EQ(replies.size(), 1u);
  // The fallback is the opposite of the wanted value, so a reply whose Status is no boolean fails
  // the check; the refusal below uses true for the same reason.
  EXPECT_TRUE(replies[0]->Get("Status")->OptBool(false)) << replies[0]->ToString();

  foundation::PrefsAES::SetString("probe", "played on");
  Native().DownloadCloudArchive("../slot1", record);
  session.RunFixed(0.1);
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_FALSE(replies[1]->Get("Status")->OptBool(true)) << "a name that leaves the folder is refused";

  // The Ref turns false once its client is destroyed, which tells a real restart from a store
  // merely reloaded under the same client.
  engine::Ref<GameClient::Client> before(GameClient::Client::Ins());
  Native().DownloadCloudArchive("slot1", record);
  session.RunFixed(0.2);
  EXPECT_FALSE(before) << "the game started again";
  EXPECT_TRUE(GameClient::Client::IsInited());
  EXPECT_EQ(foundation::PrefsAES::GetString("probe", ""), "archived");
  EXPECT_FALSE(session.controller().restaurants.empty());
  bool keptAside = false;
  // The old store is looked for beside the current one, by the start of its name only, as the rest
  // varies.
  for (const auto& entry : std::filesystem::directory_iterator(engine::PreferenceStore::Shared().File().MainPath().parent_path()))
    keptAside |= entry.path().filename().string().find("prefs.dat.replaced-") == 0;
  EXPECT_TRUE(keptAside);
}

}  // namespace
}  // namespace app
