// The analytics module's start against a running bistro-services: the platform receives the
// session and the device's account.
#include <gtest/gtest.h>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "client/PexaCenter.h"
#include "client/PexaCenterFixture.h"
#include "services/ReportStore.h"
#include "support/ScopedJavaRuntime.h"
#include "support/ScriptedHost.h"
#include "support/ServicesProcess.h"

namespace GameClient {
namespace {

// Members are built in the order they are declared: the host takes the runtime from java, so java
// has to come first and is destroyed after it.
class AnalytcsModuleServicesTest : public PexaCenterFixture {
 protected:
  test::ScopedJavaRuntime java;
  test::ScriptedHost host{java.Runtime(), NativeModule::funcIdMap()};
  testsupport::ServicesProcess server{data.Path() / "services", R"({"hbTime": 0})"};
};

TEST_F(AnalytcsModuleServicesTest, TheClientsStartSendsTheSessionAndTheDeviceAccount) {
  // The device ID and the services address are both set before Init, because the start itself
  // opens the session and sets the account.
  host.results["do_getDeviceID"] = engine::JavaValue::String("device-9");
  PexaCenter::SetServicesOverride(server.Url());
  Client::Create(world).Init(nullptr);
  Frames(1);
  ASSERT_TRUE(Client::IsInited());
  std::vector<services::StoredEntry> stored;
  // Reports travel to another process, so frames run until both entries are in its database. The
  // store is opened anew on every try, and the last reading is kept for the checks.
  ASSERT_TRUE(testsupport::RunFramesUntil(world, [&] {
    stored = services::ReportStore(server.Database()).Entries();
    return stored.size() >= 2;
  }));
  // The order matters: the session opens first, and the account "device-9" follows in the same
  // session.
  EXPECT_EQ(stored[0].type, "open");
  EXPECT_EQ(stored[0].udid, "device-9");
  EXPECT_EQ(stored[0].appId, Client::Ins()->Config->PexaAppID);
  EXPECT_EQ(stored[1].type, "login");
  EXPECT_EQ(stored[1].uid, "device-9");
  EXPECT_EQ(stored[1].sid, PexaCenter::SessionID());
}

}  // namespace
}  // namespace GameClient
