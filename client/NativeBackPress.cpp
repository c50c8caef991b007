/*
 * Listens to the key notice and the back notice of one Back press and asks the host to quit when
 * no dialog was open. The first notice records the dialog state in _dialogOpen and the second acts
 * on it; reading the state in OnBack would find a just-closed dialog already gone.
 */
#include "client/NativeBackPress.h"

#include <exception>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/ui/UIModule.h"
#include "ui/ModMenu.h"

namespace GameClient {

void NativeBackPress::Awake() {
  engine::InputSystem& input = engine::InputSystem::Of(world());
  // The key notice comes before the back notice the dialogs close on.
  _key = input.OnKey().Subscribe([this](engine::Key key) {
    if (key == engine::Key::Back) _dialogOpen = ui::ModMenu::Of(world()).Top() != nullptr;
  });
  _back = input.OnBack().Subscribe([this] { OnBack(); });
}

void NativeBackPress::OnBack() {
  if (!isActiveAndEnabled() || engine::Application::platform() != engine::Application::Platform::Android) return;
  if (_dialogOpen) return;
  Client* client = Client::Ins();
  // A client without a Config counts as not being in television mode, so the host is still asked.
  if (!client || !client->Native || (client->Config && client->Config->TVMode)) return;
  try {
    client->Native->Quit();
  } catch (const std::exception& e) {
    engine::Log::Error("the host could not be asked to quit: ", e.what());
  }
}

}  // namespace GameClient
