/*
 * Builds the platform client, brings its modules up in sequence and takes them down again. Create
 * puts the component on a persistent object and publishes it as the instance. Init fills modList
 * and walks it with ForEachAsync, where each module's callback releases the next; Finish then
 * calls Ready on them and marks the client initialised. OnDestroy tells the modules in the same
 * list order and gives up the instance.
 */
#include "client/Client.h"

#include <utility>

#include "client/AdsModule.h"
#include "client/AnalytcsModule.h"
#include "client/ClientConfig.h"
#include "client/EventModule.h"
#include "client/IAPModule.h"
#include "client/LoginModule.h"
#include "client/NativeModule.h"
#include "client/NotificationModule.h"
#include "client/WordFilterModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "foundation/async/AsyncExt.h"

namespace GameClient {
namespace {

Client*& Instance() {
  static Client* instance = nullptr;
  return instance;
}

}  // namespace

Client::Client() = default;
Client::~Client() = default;

Client* Client::Ins() { return Instance(); }

bool Client::IsInited() { return Instance() != nullptr && Instance()->Inited(); }

Client& Client::Create(engine::World& world) {
  engine::GameObject& object = world.CreateObject(kObjectName);
  world.DontDestroyOnLoad(object);
  Client& client = object.AddComponent<Client>();
  Instance() = &client;
  return client;
}

void Client::Awake() { Config = ClientConfig::Load(); }

template <typename M, typename... Args>
M* Client::AddModule(Args&... args) {
  auto module = std::make_unique<M>(args...);
  M* added = module.get();
  // _modules owns the module while modList holds the plain pointer that the loops use, so both
  // have to be filled together and in the same order.
  _modules.push_back(std::move(module));
  modList.push_back(added);
  return added;
}

void Client::AddModules() {
  // Native comes first because modules are initialised in this order and IAPModule::Init registers
  // its price listener on Native.
  Native = AddModule<NativeModule>(*this);
  Event = AddModule<EventModule>();
  Ads = AddModule<AdsModule>();
  Analytcs = AddModule<AnalytcsModule>();
  Login = AddModule<LoginModule>();
  IAP = AddModule<IAPModule>();
  Notification = AddModule<NotificationModule>();
  WordFilter = AddModule<WordFilterModule>();
}

void Client::Init(std::function<void()> cb) {
  engine::Log::Info("客户端开始初始化");
  AddModules();
  foundation::AsyncExt::ForEachAsync(
      modList, [](BaseModule* const& module, std::function<void()> next) { module->Init(std::move(next)); },
      [this, cb = std::move(cb)] { Finish(cb); });
}

void Client::Finish(const std::function<void()>& cb) {
  // A Ready or a cb that throws leaves _inited false, and OnApplicationPause then keeps ignoring
  // pauses.
  for (BaseModule* module : modList) module->Ready();
  engine::Log::Info("客户端初始化结束");
  if (cb) cb();
  _inited = true;
}

void Client::RestartGame() {
  engine::World& w = world();
  // The persistent scene is emptied too, since objects kept across scene loads would otherwise
  // live on into the restarted game.
  for (engine::Scene* scene : {&w.activeScene(), &w.persistentScene()})
    for (std::size_t i = 0; i < scene->rootCount(); ++i) w.Destroy(*scene->GetRoot(i));
  Destroy();
  w.LoadScene(kBootScene);
}

void Client::Destroy() { world().Destroy(gameObject()); }

void Client::OnApplicationPause(bool paused) {
  // Notification is null until AddModules has run, so a pause during start-up must be ignored.
  if (!IsInited()) return;
  if (paused)
    Notification->Register();
  else
    Notification->Clean();
}

// Ins lets go of this client even when a module's Destroy throws: the error goes on to
// the engine's log, but nothing may keep pointing at a destroyed client.
void Client::OnDestroy() {
  const auto release = [this] {
    // The check leaves the pointer alone when Create has already published a newer client.
    if (Instance() == this) Instance() = nullptr;
  };
  try {
    for (BaseModule* module : modList) module->Destroy();
  } catch (...) {
    release();
    throw;
  }
  release();
}

}  // namespace GameClient
