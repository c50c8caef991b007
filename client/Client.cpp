#include "client/Client.h"

#include <utility>

#include "client/ads/AdsModule.h"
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

namespace GameClient {
namespace {

Client*& Instance() {
  static Client* instance = nullptr;
  return instance;
}

// The sequential walk: block(item, next) for each item, moving on only when next is
// called; cb after the last. A next called inside block runs the rest inside that call.
// (The foundation's AsyncExt.ForEachAsync does the same; this is the client's own until
// the two are one.)
template <typename T>
class AsyncLoop : public std::enable_shared_from_this<AsyncLoop<T>> {
 public:
  using Block = std::function<void(const T&, std::function<void()>)>;
  AsyncLoop(std::vector<T> list, Block block, std::function<void()> cb)
      : _list(std::move(list)), _block(std::move(block)), _cb(std::move(cb)) {}

  void Step() {
    if (_ite >= _list.size()) {
      if (_cb) _cb();
      return;
    }
    const T& item = _list[_ite++];
    _block(item, [self = this->shared_from_this()] { self->Step(); });
  }

 private:
  std::vector<T> _list;
  std::size_t _ite = 0;
  Block _block;
  std::function<void()> _cb;
};

template <typename T>
void ForEachAsync(std::vector<T> list, typename AsyncLoop<T>::Block block, std::function<void()> cb) {
  std::make_shared<AsyncLoop<T>>(std::move(list), std::move(block), std::move(cb))->Step();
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
  _modules.push_back(std::move(module));
  modList.push_back(added);
  return added;
}

void Client::AddModules() {
  Native = AddModule<NativeModule>(*this);
  Event = AddModule<EventModule>();
  Ads = AddModule<AdsModule>(*this);
  Analytcs = AddModule<AnalytcsModule>();
  Login = AddModule<LoginModule>();
  IAP = AddModule<IAPModule>();
  Notification = AddModule<NotificationModule>();
  WordFilter = AddModule<WordFilterModule>();
}

void Client::Init(std::function<void()> cb) {
  engine::Log::Info("客户端开始初始化");
  AddModules();
  ForEachAsync<BaseModule*>(
      modList, [](BaseModule* const& module, std::function<void()> next) { module->Init(std::move(next)); },
      [this, cb = std::move(cb)] { Finish(cb); });
}

void Client::Finish(const std::function<void()>& cb) {
  for (BaseModule* module : modList) module->Ready();
  engine::Log::Info("客户端初始化结束");
  if (cb) cb();
  _inited = true;
}

void Client::RestartGame() {
  engine::World& w = world();
  for (engine::Scene* scene : {&w.activeScene(), &w.persistentScene()})
    for (std::size_t i = 0; i < scene->rootCount(); ++i) w.Destroy(*scene->GetRoot(i));
  Destroy();
  w.LoadScene(kBootScene);
}

void Client::Destroy() { world().Destroy(gameObject()); }

void Client::OnApplicationPause(bool paused) {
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
