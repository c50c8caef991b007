// A behaviour attached to a scene object, with the one lifecycle the engine enforces.
//
// The lifecycle, in order; every hook is a protected virtual that does nothing by
// default, and the engine (never the subclass) calls them:
//   Awake            once, when the component is added to an object that is active
//                    in the hierarchy, or else when that object first becomes active.
//   OnEnable         after Awake, and whenever the component or its object turns on.
//   Start            once, at the start of the first frame in which it is enabled
//                    and active, before its first Update.
//   Update           every frame while enabled and active (after every Start).
//   LateUpdate       every frame after coroutines, tweens and timers have run.
//   OnDisable        whenever it turns off, and before OnDestroy.
//   OnApplicationPause(paused), OnApplicationQuit  when the application does so.
//   OnDestroy        once, at the end of the frame in which it (or its object) was
//                    destroyed; its handles read as null right after.
// An exception escaping a hook is logged and the frame goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class World;

namespace detail {
// Component classes are numbered as they are first added (AddComponent<T>), so that what a
// class of component is, or is not, is found out once per class and looked up afterwards.
inline constexpr std::uint32_t kUnnumbered = UINT32_MAX;
std::uint32_t NextComponentClassNumber();
template <typename T>
std::uint32_t ComponentClassNumber() {
  static const std::uint32_t number = NextComponentClassNumber();
  return number;
}
// Which component classes leave Update or LateUpdate as the engine's empty default: the
// frame loop stops calling those hooks for the whole class once it has seen one.
enum class Hook : std::uint8_t { Update = 1, LateUpdate = 2 };
inline std::vector<std::uint8_t> emptyHooks;  // per class number: the Hook bits found empty
inline std::uint32_t emptyHookFinds = 0;      // how many bits of emptyHooks have been set
void MarkHookEmpty(std::uint32_t classNumber, Hook hook);
inline bool HookIsEmpty(std::uint32_t classNumber, Hook hook) {
  return classNumber < emptyHooks.size() && (emptyHooks[classNumber] & static_cast<std::uint8_t>(hook)) != 0;
}
// Per wanted type T: for each component class number, where the T inside such a component
// lies (a pointer offset), that there is none, or that it is not known yet.
template <typename T>
struct CastCache {
  static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MAX;
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  static inline std::vector<std::ptrdiff_t> offsets;
};
}  // namespace detail

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Destroys this component at the end of the frame.
  void Destroy();

  // This component as a T (its class, a base or an interface it implements), or null. Like
  // dynamic_cast, but the answer is worked out once per class of component, not per call.
  template <typename T>
  T* As() {
    if (_classNumber == detail::kUnnumbered) return dynamic_cast<T*>(this);
    auto& offsets = detail::CastCache<T>::offsets;
    if (_classNumber >= offsets.size()) offsets.resize(_classNumber + 1, detail::CastCache<T>::kUnknown);
    std::ptrdiff_t& offset = offsets[_classNumber];
    if (offset == detail::CastCache<T>::kUnknown) {
      T* found = dynamic_cast<T*>(this);
      offset = found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(this) : detail::CastCache<T>::kNone;
      return found;
    }
    if (offset == detail::CastCache<T>::kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + offset);
  }
  template <typename T>
  const T* As() const {
    return const_cast<Component*>(this)->As<T>();
  }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults only tell the frame loop that this class has no such hook.
  virtual void Update() { detail::MarkHookEmpty(_classNumber, detail::Hook::Update); }
  virtual void LateUpdate() { detail::MarkHookEmpty(_classNumber, detail::Hook::LateUpdate); }
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  // Lifecycle steps, guarded so each hook runs exactly when it should and an
  // exception escaping a hook is logged instead of ending the frame.
  void RunAwake();
  void RunEnableChange(bool nowActive);
  void RunStart();
  // The two hooks of every frame, called straight (the others go through Guarded).
  void RunUpdate() {
    try {
      Update();
    } catch (...) {
      LogHookFailure("Update");
    }
  }
  void RunLateUpdate() {
    try {
      LateUpdate();
    } catch (...) {
      LogHookFailure("LateUpdate");
    }
  }
  // Object's mark, also noted among the reasons to pass the component by.
  void MarkDestroying() {
    Object::MarkDestroying();
    _idle |= kIdleDestroying;
  }
  // Notes whether its object is active in the hierarchy (the object tells each of its components).
  void NoteActiveInHierarchy(bool active) {
    _idle = static_cast<std::uint8_t>(active ? (_idle & ~kIdleInactive) : (_idle | kIdleInactive));
  }
  // Logs the exception being handled as the failure of hook.
  void LogHookFailure(const char* hook) const;
  void RunPause(bool paused);
  void RunQuit();
  void RunDestroy();
  void Guarded(const char* hook, void (Component::*call)());
  void NotifyPause();

  GameObject* _gameObject = nullptr;
  std::uint32_t _classNumber = detail::kUnnumbered;  // set by AddComponent
  bool _enabled = true;
  bool _awake = false;
  bool _started = false;
  bool _enabledNotified = false;  // whether OnEnable ran without a matching OnDisable
  bool _destroyed = false;
  bool _startQueued = false;  // waiting in the world's list of components to start
  std::uint8_t _hookLists = 0;  // the Hook bits of the world's hook lists it is in
  // Why the frame loop passes it by, if at all (Object::_idle): not enabled, being destroyed,
  // or on an object not active in the hierarchy. One byte, so that the loop asks once per component.
  enum Idle : std::uint8_t { kIdleDisabled = 1, kIdleDestroying = 2, kIdleInactive = 4 };
  // Its places in the world's lists of all components and of each hook.
  std::size_t _behaviourSlot = 0, _updateSlot = 0, _lateUpdateSlot = 0;
  std::uint64_t _serial = 0;  // its place in the world's creation order
  bool _pausedNotice = false;  // the argument of the pause notice being delivered
};

}  // namespace engine
