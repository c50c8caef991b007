/*
 * Follows a client from Create and Init through pause, restart and destruction against a scripted
 * host. Init hands the host a callback object and then calls do_init with a callback ID; the
 * host's reply is delivered a frame later, fills the configuration and login data, and ends the
 * sequence. Until then IsInited is false and pausing has no effect on notifications. Ins refers to
 * the newest client, and a restart replaces it while the host connection lives on.
 */
#include "client/Client.h"

#include <gtest/gtest.h>

#include "client/AdsModule.h"
#include "client/AnalytcsModule.h"
#include "client/ClientConfig.h"
#include "client/EventModule.h"
#include "client/IAPModule.h"
#include "client/LoginModule.h"
#include "client/NotificationModule.h"
#include "client/WordFilterModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "support/ClientFixture.h"

namespace GameClient {
namespace {

using ClientTest = test::ClientFixture;

TEST_F(ClientTest, InitPreparesEveryModuleInOrderAndLogsItsStartAndEnd) {
  Client& client = StartClient();
  ASSERT_EQ(Client::Ins(), &client);
  const std::vector<BaseModule*> order = {client.Native, client.Event, client.Ads, client.Analytcs,
                                          client.Login,  client.IAP,   client.Notification, client.WordFilter};
  EXPECT_EQ(client.modList, order);
  EXPECT_TRUE(log.Contains("客户端开始初始化"));
  EXPECT_FALSE(log.Contains("客户端初始化结束")) << "the host's answer reaches the bridge one frame later";
  EXPECT_FALSE(Client::IsInited());
  // The callback object must reach the host before do_init, because the answer to do_init comes
  // back through it.
  ASSERT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(host.calls[0].method, "do_setCallback");
  EXPECT_EQ(host.calls[0].args.at(0).AsObject()->ClassName(), test::ScriptedHost::kCallback);
  EXPECT_EQ(host.calls[1].method, "do_init");

  Frames(1);
  EXPECT_TRUE(Client::IsInited());
  EXPECT_TRUE(log.Contains("客户端初始化结束"));
  EXPECT_TRUE(client.Config->SupportMoreGame) << "the host's Config reached the native layer";
  ASSERT_TRUE(client.Login->LoginData);
  EXPECT_EQ(client.Login->LoginData->Get("openid")->OptString(), "p1");
}

TEST_F(ClientTest, IsInitedIsFalseInsideTheCompletionAndTrueAfter) {
  Client& client = Client::Create(world);
  EXPECT_TRUE(client.Config) << "the configuration is there as soon as Create returns";
  std::vector<bool> seen;
  client.Init([&] { seen.push_back(Client::IsInited()); });
  Frames(1);
  // The completion runs before the client counts as initialised, so code inside it must not wait
  // for IsInited; the flag is set by the time that frame ends.
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_TRUE(Client::IsInited());
}

TEST_F(ClientTest, AnInitReplyThatIsNotAnObjectStillEndsTheSequenceWithEmptyLayers) {
  host.initReply = "[1, 2]";
  Client& client = StartClient();
  Frames(1);
  // A malformed reply must not block the start: the sequence completes, with no login data and the
  // default settings.
  EXPECT_TRUE(Client::IsInited());
  EXPECT_FALSE(client.Login->LoginData);
  EXPECT_FALSE(client.Config->SupportMoreGame);
  EXPECT_TRUE(log.Contains("not a JSON object"));
}

TEST_F(ClientTest, PauseSchedulesAndResumeClearsOnlyOnceInitialised) {
  host.initReply.clear();  // the sequence waits for the host
  Client& client = StartClient();
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  // Both counters are added so that one check shows that neither the pause nor the resume did
  // anything.
  EXPECT_EQ(client.Notification->registered + client.Notification->cleaned, 0);
  // The callback ID is the first argument of do_init; replying to it by hand lets the waiting
  // sequence finish.
  host.Reply(host.CallsOf("do_init").at(0).at(0).AsInt(), "{}");
  Frames(1);
  ASSERT_TRUE(Client::IsInited());
  world.SetApplicationPaused(true);
  EXPECT_EQ(client.Notification->registered, 1);
  world.SetApplicationPaused(false);
  EXPECT_EQ(client.Notification->cleaned, 1);
}

TEST_F(ClientTest, RestartDestroysEveryRootAndLoadsMenuWithANewClientWhileTheHostKeepsItsState) {
  world.LoadScene(Client::kBootScene);
  Frames(1);
  ASSERT_TRUE(Client::IsInited());
  // These references turn false once their object is destroyed, which makes it possible to test
  // them after the restart.
  engine::Ref<Client> first(Client::Ins());
  engine::Ref<engine::GameObject> stray(&world.CreateObject("Stray"));
  engine::GameObject& kept = world.CreateObject("Kept");
  world.DontDestroyOnLoad(kept);
  engine::Ref<engine::GameObject> keptRef(&kept);

  first->RestartGame();
  // One frame destroys the old objects and loads the scene again; the new client needs a further
  // frame for its own host reply.
  Frames(1);
  EXPECT_FALSE(first) << "the old client is destroyed";
  EXPECT_FALSE(stray);
  EXPECT_FALSE(keptRef) << "objects kept across loads go too";
  EXPECT_EQ(menuLoads, 2);
  ASSERT_NE(Client::Ins(), nullptr);
  Frames(1);
  EXPECT_TRUE(Client::IsInited());
  EXPECT_EQ(host.loadAllCalls, 1) << "the host was found once for the whole program";
  EXPECT_EQ(host.CallsOf("do_init").size(), 2u);
  EXPECT_EQ(host.CallsOf("do_setCallback").size(), 2u);
}

TEST_F(ClientTest, DestroyingAnOlderClientLeavesInsOnTheNewerOne) {
  Client& old = StartClient();
  Client& newer = Client::Create(world);
  // Ins already points to the newer client here, so the older one must clear it only if it still
  // refers to itself.
  old.Destroy();
  Frames(1);
  EXPECT_EQ(Client::Ins(), &newer);
  newer.Destroy();
  Frames(1);
  EXPECT_EQ(Client::Ins(), nullptr);
}

TEST_F(ClientTest, AReplyMeantForAClientDestroyedByARestartReachesNobody) {
  host.initReply.clear();
  world.LoadScene(Client::kBootScene);
  const std::int32_t oldInit = host.CallsOf("do_init").at(0).at(0).AsInt();
  Client::Ins()->RestartGame();
  Frames(1);
  ASSERT_EQ(menuLoads, 2);
  const std::int32_t newInit = host.CallsOf("do_init").at(1).at(0).AsInt();
  EXPECT_NE(oldInit, newInit) << "callback IDs are never reused in a program";
  // The late reply carries the first client's ID. Were IDs restarted with each client, it would
  // complete the new client's initialisation by mistake.
  host.Reply(oldInit, "{}");
  // One frame is enough to deliver a reply, so a second one shows that nothing arrives late
  // either.
  Frames(2);
  EXPECT_FALSE(Client::IsInited());
  EXPECT_TRUE(log.Contains("nobody waits for"));
  host.Reply(newInit, "{}");
  Frames(1);
  EXPECT_TRUE(Client::IsInited());
}

TEST_F(ClientTest, AHostThatThrowsStallsTheSequenceButNotTheLoop) {
  host.failures["do_setCallback"] = "the activity is gone";
  Client& client = Client::Create(world);
  // The Java exception leaves Init through the caller, and the frames that follow must run without
  // the sequence resuming.
  EXPECT_THROW(client.Init(nullptr), engine::JavaException);
  Frames(3);
  EXPECT_FALSE(Client::IsInited());
  EXPECT_FALSE(log.Contains("客户端初始化结束"));
}

}  // namespace
}  // namespace GameClient
