// The running game: scenes and their objects, the clock, and the frame loop.
//
// One frame (Step) runs, in this order:
//   1. the clock advances;
//   2. FramePhase::Input handlers (gestures, pointer events);
//   3. Start of every component that is new and now active;
//   4. Update of every started, enabled and active component, in creation order;
//   5. FramePhase::Coroutines: callbacks posted earlier, then coroutine resumes;
//   6. FramePhase::Tweens;
//   7. FramePhase::Timers (reactive timers and streams);
//   8. LateUpdate of components, then FramePhase::Late handlers;
//   9. FramePhase::Render;
//  10. deferred destroys (OnDestroy, then removal), then a requested scene load.
// Nothing is removed from the hierarchy before step 10, so walking it is always safe.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WorldService.h"
#include "engine/event/EventSink.h"

namespace engine {

class Component;
class GameObject;
class Object;
namespace detail {
enum class Hook : std::uint8_t;
}

enum class FramePhase { Input, Coroutines, Tweens, Timers, Late, Render };
inline constexpr std::size_t kFramePhaseCount = 6;

class World {
 public:
  using SceneBuilder = std::function<void(World&)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world most recently created and still alive (the program has one).
  static World* Current();

  // --- the frame loop
  void Step(float unscaledDeltaSeconds);
  const Time& time() const { return _time; }
  Time& time() { return _time; }
  bool inFrame() const { return _inFrame; }

  // Handlers run at their phase of every frame while the subscription lives.
  Subscription AddPhaseHandler(FramePhase phase, std::function<void()> handler);
  // Runs the callback once, at the coroutine phase of the next frame.
  void Post(std::function<void()> callback);

  // --- objects and scenes
  // A new object under parent, or a new root of the active scene.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A root or path in the active scene, then among the objects that survive loads.
  GameObject* Find(std::string_view path) const;
  Scene& activeScene() { return *_activeScene; }
  Scene& persistentScene() { return _persistent; }
  // Keeps a root object (with its children) alive across scene loads.
  void DontDestroyOnLoad(GameObject& root);

  void RegisterScene(const std::string& name, SceneBuilder builder);
  // Replaces the active scene: at the end of the frame when called inside one, else now.
  void LoadScene(const std::string& name);

  PrefabRegistry& prefabs() { return _prefabs; }

  // Destroys at the end of the frame (or of the next frame, when called between frames).
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // --- the application
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return _paused; }
  // Tells every component and handler the application is quitting; the driver stops.
  void Quit();
  bool quitRequested() const { return _quitRequested; }
  EventSink<bool> OnApplicationPause() { return SinkOf(_onPause); }
  EventSink<> OnApplicationQuit() { return SinkOf(_onQuit); }

  std::size_t liveComponentCount() const { return _behaviours.size() - _behaviourHoles; }
  // Components ever added to this world (a frame that adds none and destroys none made nothing).
  std::uint64_t componentsMade() const { return _componentsMade; }

  // --- per-world engine state
  // The world's one T (a WorldService made from World&), made on first use. Services die
  // with the world after its scenes, newest first, so owners' OnDestroy may still use them.
  template <typename T>
  T& Service() {
    static_assert(std::is_base_of_v<WorldService, T>);
    static const char key = 0;  // one address per service type
    for (auto& [k, service] : _services)
      if (k == &key) return static_cast<T&>(*service);
    _services.emplace_back(&key, std::make_unique<T>(*this));
    return static_cast<T&>(*_services.back().second);
  }

 private:
  friend class GameObject;
  friend class Component;

  // Destroy requests keep the life token so a request for an object that died
  // with its parent in an earlier batch is recognised and skipped.
  struct DestroyRequest {
    Object* object;
    std::shared_ptr<detail::LifeToken> life;
    GameObject* gameObject;  // the object again when it is a scene object, else null (a component)
  };

  void RegisterComponent(Component& component);
  void QueueStart(Component& component);
  void RunStarts();
  void JoinHookLists(Component& component);
  // Calls the hook of every started, enabled and active component of a class that has it.
  void RunHook(std::vector<Component*>& list, detail::Hook hook);
  // Empties the dead component's places in the frame lists.
  void NoteDestroyed(const Component& component);
  void ForgetDestroyedComponents();
  void FlushDestroys();
  void DestroyNow(std::vector<DestroyRequest>& batch);
  void MarkForDestroy(GameObject& object);
  void NotifyDestroy(GameObject& object);
  void DestroySceneRoots(Scene& scene);
  void LoadSceneNow(const std::string& name);
  template <typename Hook> void ForEachComponent(Hook hook);

  Time _time;
  std::unique_ptr<Scene> _activeScene;
  Scene _persistent{"DontDestroyOnLoad"};
  std::map<std::string, SceneBuilder> _sceneBuilders;
  std::string _pendingScene;
  PrefabRegistry _prefabs;

  // In creation order; a dead component's place is null until the list is next compacted.
  std::vector<Component*> _behaviours;
  std::vector<Component*> _updaters;      // those started whose class may have Update
  std::vector<Component*> _lateUpdaters;  // those started whose class may have LateUpdate
  std::vector<Component*> _pendingStart;  // enabled on an active object, not started yet
  std::size_t _behaviourHoles = 0;  // emptied places in _behaviours
  std::size_t _deadPending = 0;
  // detail::emptyHookFinds as the Update and LateUpdate lists last met it.
  std::array<std::uint32_t, 2> _emptyHookFindsSeen{};
  std::vector<DestroyRequest> _pendingDestroy;
  std::vector<DestroyRequest> _destroyBatch;
  std::vector<DestroyRequest*> _destroyed;

  std::array<Event<>, kFramePhaseCount> _phases;
  std::vector<std::function<void()>> _posted;
  std::vector<std::function<void()>> _running;

  Event<bool> _onPause;
  Event<> _onQuit;
  std::uint64_t _componentsMade = 0;
  bool _inFrame = false;
  bool _paused = false;
  bool _quitRequested = false;
  World* _previousCurrent = nullptr;
  std::vector<std::pair<const void*, std::unique_ptr<WorldService>>> _services;
};

}  // namespace engine
