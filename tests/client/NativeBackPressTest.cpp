/*
 * Checks that the Back key makes the component ask the host to quit, but only on Android. The
 * platform is switched while the component exists, so it has to be looked up at each key press.
 */
#include "client/NativeBackPress.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "support/ClientFixture.h"

namespace GameClient {
namespace {

class NativeBackPressTest : public test::ClientFixture {
 protected:
  // The platform setting is global to the process and would otherwise carry over into later tests.
  ~NativeBackPressTest() override { engine::Application::SetPlatform(engine::Application::Platform::Desktop); }
  void PressBack() {
    engine::InputSystem::Of(world).PushKey(engine::Key::Back);
    Frames(1);
  }
};

TEST_F(NativeBackPressTest, OnAndroidBackAsksTheHostToQuitElsewhereNothing) {
  StartClient();
  Frames(1);
  world.CreateObject("Back").AddComponent<NativeBackPress>();
  PressBack();
  EXPECT_TRUE(host.CallsOf("do_quit").empty()) << "the desktop keeps its Escape key";
  engine::Application::SetPlatform(engine::Application::Platform::Android);
  PressBack();
  EXPECT_EQ(host.CallsOf("do_quit").size(), 1u);
  host.failures["do_quit"] = "the activity is gone";
  PressBack();
  // The host's exception is caught and logged by the component, so it does not escape from the
  // frame.
  EXPECT_TRUE(log.Contains("could not be asked to quit"));
}

}  // namespace
}  // namespace GameClient
