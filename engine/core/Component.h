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

#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class World;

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

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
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
  void RunUpdate();
  void RunLateUpdate();
  void RunPause(bool paused);
  void RunQuit();
  void RunDestroy();
  void Guarded(const char* hook, void (Component::*call)());
  void NotifyPause();

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _started = false;
  bool _enabledNotified = false;  // whether OnEnable ran without a matching OnDisable
  bool _destroyed = false;
  bool _pausedNotice = false;  // the argument of the pause notice being delivered
};

}  // namespace engine
