#include "app/PlatformHost.h"

#include <exception>
#include <utility>

#include "client/Client.h"
#include "client/NativeBackPress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/java/Java.h"

namespace app {

PlatformHost::PlatformHost(engine::World& world, const CommandLine& options)
    : _world(world), _runtime(std::make_shared<engine::InProcessJava>()) {
  host::HostHooks hooks;
  hooks.quit = [this] { _world.Quit(); };
  hooks.restartWith = [this](std::function<void()> install) { RestartWith(std::move(install)); };
  host::HostFolders folders;
  folders.data = engine::DataDirectory::Path();
  folders.archive = options.archiveDir();
  folders.pictures = host::PhotoSaver::DefaultFolder();
  folders.store = engine::PreferenceStore::Shared().File().MainPath();
  _host = std::make_unique<host::DesktopHost>(host::HostSettings::Load(), std::move(hooks), std::move(folders));
  _host->RegisterIn(*_runtime, engine::Application::Identifier());
  _previous = engine::Java::Install(_runtime);
}

PlatformHost::~PlatformHost() { engine::Java::Install(std::move(_previous)); }

void PlatformHost::RestartWith(std::function<void()> install) {
  _beforeMenu = std::move(install);
  if (GameClient::Client* client = GameClient::Client::Ins())
    client->RestartGame();
  else
    _world.LoadScene(GameClient::Client::kBootScene);
}

void PlatformHost::BeforeMenu() {
  if (auto install = std::exchange(_beforeMenu, nullptr)) install();
}

void PlatformHost::StartClient(engine::World& world) {
  world.CreateObject("NativeBackPress").AddComponent<GameClient::NativeBackPress>();
  try {
    GameClient::Client::Create(world).Init(nullptr);
  } catch (const std::exception& e) {
    engine::Log::Error("the platform client could not start (", e.what(), "); the game plays without the host");
  }
}

}  // namespace app
