#include "client/NativeBackPress.h"

#include <exception>

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"

namespace GameClient {

void NativeBackPress::Awake() { _back = engine::InputSystem::Of(world()).OnBack().Subscribe([this] { OnBack(); }); }

void NativeBackPress::OnBack() {
  if (!isActiveAndEnabled() || engine::Application::platform() != engine::Application::Platform::Android) return;
  Client* client = Client::Ins();
  if (!client || !client->Native) return;
  try {
    client->Native->Quit();
  } catch (const std::exception& e) {
    engine::Log::Error("the host could not be asked to quit: ", e.what());
  }
}

}  // namespace GameClient
