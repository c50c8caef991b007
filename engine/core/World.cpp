#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {
World* g_current = nullptr;
}  // namespace

World::World() : _activeScene(std::make_unique<Scene>("Untitled")), _previousCurrent(g_current) {
  g_current = this;
  _behaviours.reserve(256);
  _updaters.reserve(256);
  _lateUpdaters.reserve(256);
  _pendingStart.reserve(64);
}

World::~World() {
  DestroySceneRoots(*_activeScene);
  DestroySceneRoots(_persistent);
  // One at a time: a service going away may still reach for another (even make one).
  while (!_services.empty()) {
    std::unique_ptr<WorldService> last = std::move(_services.back().second);
    _services.pop_back();
    last.reset();
  }
  if (g_current == this) g_current = _previousCurrent;
}

World* World::Current() { return g_current; }

// ---------------------------------------------------------------- frame loop

void World::Step(float unscaledDeltaSeconds) {
  _inFrame = true;
  _time.Advance(unscaledDeltaSeconds);
  _phases[static_cast<std::size_t>(FramePhase::Input)].Invoke();
  RunStarts();
  RunHook(_updaters, detail::Hook::Update);

  _running.swap(_posted);
  for (auto& callback : _running) {
    try {
      callback();
    } catch (const std::exception& e) {
      Log::Error("a posted callback failed: ", e.what());
    }
  }
  _running.clear();
  _phases[static_cast<std::size_t>(FramePhase::Coroutines)].Invoke();
  _phases[static_cast<std::size_t>(FramePhase::Tweens)].Invoke();
  _phases[static_cast<std::size_t>(FramePhase::Timers)].Invoke();
  RunHook(_lateUpdaters, detail::Hook::LateUpdate);
  _phases[static_cast<std::size_t>(FramePhase::Late)].Invoke();
  _phases[static_cast<std::size_t>(FramePhase::Render)].Invoke();
  FlushDestroys();
  _inFrame = false;

  if (!_pendingScene.empty()) {
    std::string name = std::move(_pendingScene);
    _pendingScene.clear();
    LoadSceneNow(name);
  }
}

Subscription World::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
  return _phases[static_cast<std::size_t>(phase)].Subscribe(std::move(handler));
}

void World::Post(std::function<void()> callback) { _posted.push_back(std::move(callback)); }

void World::RegisterComponent(Component& component) {
  if (component._gameObject->IsDestroying()) component.MarkDestroying();
  component._behaviourSlot = _behaviours.size();
  _behaviours.push_back(&component);
  component._serial = _componentsMade++;
}

// A component joins the hook lists when it starts, so that those waiting (on objects not
// yet shown, say) are never walked; it takes its place among them by creation order.
void World::JoinHookLists(Component& component) {
  for (const detail::Hook hook : {detail::Hook::Update, detail::Hook::LateUpdate}) {
    if (detail::HookIsEmpty(component._classNumber, hook)) continue;
    const bool update = hook == detail::Hook::Update;
    std::vector<Component*>& list = update ? _updaters : _lateUpdaters;
    std::size_t Component::*const slot = update ? &Component::_updateSlot : &Component::_lateUpdateSlot;
    // Those starting are mostly the newest; an emptied place may stand on either side.
    std::size_t at = list.size();
    while (at > 0 && (!list[at - 1] || list[at - 1]->_serial > component._serial)) --at;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), &component);
    for (std::size_t i = at; i < list.size(); ++i)
      if (Component* moved = list[i]) moved->*slot = i;
    component._hookLists |= static_cast<std::uint8_t>(hook);
  }
}

// Only components that are enabled on an active object wait here; the rest come when they
// are enabled (Component::RunEnableChange), so inactive parts of the scene cost nothing.
void World::QueueStart(Component& component) {
  if (component._startQueued || component._started) return;
  component._startQueued = true;
  _pendingStart.push_back(&component);
}

void World::RunStarts() {
  // Index loop: a Start may add components, which start in this same pass.
  for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
    Component* c = _pendingStart[i];
    c->_startQueued = false;
    if (c->_destroyed || c->IsDestroying() || c->_started) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again when next enabled
    c->RunStart();
    if (!c->_destroyed) JoinHookLists(*c);
  }
  _pendingStart.clear();
}

void World::RunHook(std::vector<Component*>& list, detail::Hook hook) {
  // All in the list have started; those added during this loop start next frame. The places of the
  // dead (emptied when they died) leave the list as they are met, and so, in the first walk
  // after a class was found to lack the hook, do those of that class (a walk between finds
  // would only call their empty defaults). Every one kept learns its new place; while no
  // place has been left, every place stays as it is.
  const bool update = hook == detail::Hook::Update;
  std::size_t Component::*const slot = update ? &Component::_updateSlot : &Component::_lateUpdateSlot;
  std::uint32_t& findsSeen = _emptyHookFindsSeen[update ? 0 : 1];
  const bool sift = findsSeen != detail::emptyHookFinds;
  findsSeen = detail::emptyHookFinds;
  const std::size_t count = list.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c) continue;
    if (sift && detail::HookIsEmpty(c->_classNumber, hook)) {
      c->_hookLists &= static_cast<std::uint8_t>(~static_cast<std::uint8_t>(hook));
      continue;
    }
    if (kept != i) {
      c->*slot = kept;
      list[kept] = c;
    }
    ++kept;
    if (c->_idle) continue;  // disabled, being destroyed or inactive
    if (update) {
      c->RunUpdate();
    } else {
      c->RunLateUpdate();
    }
  }
  if (kept == count) return;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
  for (std::size_t i = kept; i < list.size(); ++i)
    if (Component* added = list[i]) added->*slot = i;
}

// The dead leave their places empty at once: the hook lists drop them on their next walk,
// the list of all components when a quarter of it is empty. Nothing else reads the living.
void World::NoteDestroyed(const Component& component) {
  _behaviours[component._behaviourSlot] = nullptr;
  ++_behaviourHoles;
  if (component._hookLists & static_cast<std::uint8_t>(detail::Hook::Update)) _updaters[component._updateSlot] = nullptr;
  if (component._hookLists & static_cast<std::uint8_t>(detail::Hook::LateUpdate))
    _lateUpdaters[component._lateUpdateSlot] = nullptr;
  if (component._startQueued) ++_deadPending;
}

void World::ForgetDestroyedComponents() {
  if (_behaviourHoles * 4 > _behaviours.size()) {
    std::size_t kept = 0;
    for (Component* c : _behaviours) {
      if (!c) continue;
      c->_behaviourSlot = kept;
      _behaviours[kept++] = c;
    }
    _behaviours.resize(kept);
    _behaviourHoles = 0;
  }
  if (std::exchange(_deadPending, 0) > 0) std::erase_if(_pendingStart, [](const Component* c) { return c->_destroyed; });
}

template <typename Hook>
void World::ForEachComponent(Hook hook) {
  for (std::size_t i = 0; i < _behaviours.size(); ++i) {
    Component* c = _behaviours[i];
    if (c && c->_awake && !c->_destroyed) hook(*c);
  }
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  if (parent) {
    ref._parent = parent;
    ref._transform._parent = &parent->_transform;
    ref._activeInHierarchy = parent->_activeInHierarchy;
    if (parent->IsDestroying()) ref.MarkDestroying();
    parent->_children.push_back(std::move(object));
  } else {
    ref._scene = _activeScene.get();
    _activeScene->_roots.push_back(std::move(object));
  }
  return ref;
}

GameObject* World::Find(std::string_view path) const {
  if (GameObject* found = _activeScene->Find(path)) return found;
  return _persistent.Find(path);
}

void World::DontDestroyOnLoad(GameObject& root) {
  if (root._parent) {
    Log::Warning("only a root object can survive scene loads; \"", root.name(), "\" is not one");
    return;
  }
  if (root._scene == &_persistent) return;
  auto& roots = root._scene->_roots;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
  if (it == roots.end()) return;
  auto owned = std::move(*it);
  roots.erase(it);
  root._scene = &_persistent;
  _persistent._roots.push_back(std::move(owned));
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  _sceneBuilders.insert_or_assign(name, std::move(builder));
}

void World::LoadScene(const std::string& name) {
  if (_inFrame) {
    _pendingScene = name;
  } else {
    LoadSceneNow(name);
  }
}

void World::LoadSceneNow(const std::string& name) {
  auto builder = _sceneBuilders.find(name);
  if (builder == _sceneBuilders.end()) {
    Log::Error("no scene named \"", name, "\"");
    return;
  }
  DestroySceneRoots(*_activeScene);
  _activeScene = std::make_unique<Scene>(name);
  builder->second(*this);
}

// ---------------------------------------------------------------- destroying

void World::MarkForDestroy(GameObject& object) {
  object.MarkDestroying();
  for (auto& c : object._components) c->MarkDestroying();
  for (auto& child : object._children) MarkForDestroy(*child);
}

void World::Destroy(GameObject& object) {
  if (object.IsDestroying()) return;
  MarkForDestroy(object);
  _pendingDestroy.push_back({&object, object.lifeToken(), &object});
}

void World::Destroy(Component& component) {
  if (component.IsDestroying()) return;
  component.MarkDestroying();
  _pendingDestroy.push_back({&component, component.lifeToken(), nullptr});
}

void World::NotifyDestroy(GameObject& object) {
  if (!object.lifeToken()->alive) return;
  for (std::size_t i = 0; i < object._components.size(); ++i) object._components[i]->RunDestroy();
  // A hook may move a child away (it is then destroyed on its own); walk the children as they were.
  std::vector<Ref<GameObject>> children;
  children.reserve(object._children.size());
  for (const auto& child : object._children) children.emplace_back(child.get());
  for (const Ref<GameObject>& child : children)
    if (child && child->_parent == &object) NotifyDestroy(*child);
  object.Expire();
}

void World::FlushDestroys() {
  // OnDestroy hooks may destroy more objects; those go in the next batch.
  while (!_pendingDestroy.empty()) {
    _destroyBatch.swap(_pendingDestroy);
    DestroyNow(_destroyBatch);
    _destroyBatch.clear();
  }
}

void World::DestroyNow(std::vector<DestroyRequest>& batch) {
  // 1. Hooks and handles: every object in the batch is told, then reads as null.
  //    A request whose target died earlier (with its parent) is skipped for good.
  _destroyed.clear();
  for (auto& request : batch) {
    if (!request.life->alive) continue;
    _destroyed.push_back(&request);
    if (request.gameObject) {
      NotifyDestroy(*request.gameObject);
    } else {
      static_cast<Component*>(request.object)->RunDestroy();
    }
  }
  // 2. The frame lists forget the dead components while they still exist.
  ForgetDestroyedComponents();
  // 3. Free the topmost dead things; a dead thing inside a dead object goes with it.
  auto ownerAlive = [](const DestroyRequest* r) {
    if (GameObject* go = r->gameObject) return !go->_parent || go->_parent->lifeToken()->alive;
    return static_cast<Component*>(r->object)->_gameObject->lifeToken()->alive;
  };
  std::erase_if(_destroyed, [&](const DestroyRequest* r) { return !ownerAlive(r); });
  for (const DestroyRequest* r : _destroyed) {
    if (GameObject* go = r->gameObject) {
      if (go->_parent) {
        go->_parent->Detach(*go);
      } else {
        std::erase_if(go->_scene->_roots, [go](const auto& root) { return root.get() == go; });
      }
    } else {
      auto* c = static_cast<Component*>(r->object);
      std::erase_if(c->_gameObject->_components, [c](const auto& owned) { return owned.get() == c; });
    }
  }
  _destroyed.clear();
}

// OnDestroy hooks may make new roots while the scene goes (a puff, a popup): they go too.
void World::DestroySceneRoots(Scene& scene) {
  constexpr int kMaxRounds = 64;
  for (int round = 0; round < kMaxRounds && !scene._roots.empty(); ++round) {
    for (auto& root : scene._roots) Destroy(*root);
    FlushDestroys();
  }
  if (scene._roots.empty()) return;
  Log::Error("objects kept making new objects while \"", scene.name(), "\" was unloaded; dropping them");
  for (auto& root : scene._roots) MarkForDestroy(*root);
  for (auto& root : scene._roots) NotifyDestroy(*root);
  ForgetDestroyedComponents();
  scene._roots.clear();
}

// ---------------------------------------------------------------- application

void World::SetApplicationPaused(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  ForEachComponent([paused](Component& c) { c.RunPause(paused); });
  _onPause.Invoke(paused);
}

void World::Quit() {
  if (_quitRequested) return;
  _quitRequested = true;
  ForEachComponent([](Component& c) { c.RunQuit(); });
  _onQuit.Invoke();
}

}  // namespace engine
