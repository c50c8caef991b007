// A world for tests of the platform client: a fresh store, a scripted host behind the
// Java interface, a "Menu" scene that starts a client as the boot does, and the log.
#pragma once

#include <gtest/gtest.h>

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "support/ScopedJavaRuntime.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScriptedHost.h"

namespace test {

class ClientFixture : public ::testing::Test {
 protected:
  ClientFixture() {
    world.RegisterScene(GameClient::Client::kBootScene, [this](engine::World& w) {
      ++menuLoads;
      w.CreateObject("GameController");
      GameClient::Client::Create(w).Init(nullptr);
    });
  }

  // A client made and initialised, as the boot does; the host answers init at once, so
  // the sequence ends one frame later.
  GameClient::Client& StartClient() {
    GameClient::Client& client = GameClient::Client::Create(world);
    client.Init(nullptr);
    return client;
  }
  GameClient::NativeModule& Native() { return *GameClient::Client::Ins()->Native; }
  void Frames(int count) { driver.RunFrames(static_cast<std::uint64_t>(count)); }

  ScopedPreferenceStore store;
  ScopedJavaRuntime java;
  ScriptedHost host{java.Runtime(), GameClient::NativeModule::funcIdMap()};
  engine::LogCapture log;
  engine::World world;
  engine::FixedStepDriver driver{world};
  int menuLoads = 0;
};

}  // namespace test
