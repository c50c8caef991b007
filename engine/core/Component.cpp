/*
 * Runs the lifecycle hooks of a component and keeps a throwing hook from reaching the caller. The
 * Run methods for one-time steps set their flag before calling the hook, so a hook that re-enters
 * them doesn't run twice. Waking leads into enabling when the component is on, and enabling queues
 * Start with the world. Turning off and destroying share one flag, which pairs OnEnable with
 * OnDisable.
 */
#include "engine/core/Component.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

std::uint32_t detail::NextComponentClassNumber() {
  static std::uint32_t next = 0;
  return next++;
}

// The base Update and LateUpdate land here, so an override must not call them: that would mark its
// whole class as having no such hook.
void detail::MarkHookEmpty(std::uint32_t classNumber, Hook hook) {
  if (classNumber == kUnnumbered) return;
  if (classNumber >= emptyHooks.size()) emptyHooks.resize(classNumber + 1, 0);
  const auto bit = static_cast<std::uint8_t>(hook);
  if (emptyHooks[classNumber] & bit) return;
  emptyHooks[classNumber] |= bit;
  ++emptyHookFinds;
}

void Component::Guarded(const char* hook, void (Component::*call)()) {
  try {
    (this->*call)();
  } catch (...) {
    LogHookFailure(hook);
  }
}

void Component::LogHookFailure(const char* hook) const {
  try {
    // Rethrows the exception in flight to learn its type, so this may run only inside a catch
    // block.
    throw;
  } catch (const std::exception& e) {
    Log::Error(hook, " of a component on \"", _gameObject ? _gameObject->name() : std::string("?"),
               "\" failed: ", e.what());
  } catch (...) {
    Log::Error(hook, " of a component on \"", _gameObject ? _gameObject->name() : std::string("?"),
               "\" failed with an unknown error");
  }
}

Transform& Component::transform() const { return _gameObject->transform(); }
World& Component::world() const { return _gameObject->world(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  _idle = static_cast<std::uint8_t>(enabled ? (_idle & ~kIdleDisabled) : (_idle | kIdleDisabled));
  // Before Awake only the flags change; RunAwake reads them later.
  if (_awake && !_destroyed && _gameObject->activeInHierarchy()) RunEnableChange(enabled);
}

bool Component::isActiveAndEnabled() const {
  return _awake && _enabled && !_destroyed && _gameObject->activeInHierarchy();
}

void Component::Destroy() { world().Destroy(*this); }

void Component::RunAwake() {
  if (_awake || _destroyed) return;
  _awake = true;
  Guarded("Awake", &Component::Awake);
  // Checked after the hook, as Awake may have disabled or destroyed the component.
  if (_enabled && !_destroyed && _gameObject->activeInHierarchy()) RunEnableChange(true);
}

void Component::RunEnableChange(bool nowActive) {
  if (nowActive && !_enabledNotified) {
    _enabledNotified = true;
    if (!_started) world().QueueStart(*this);
    Guarded("OnEnable", &Component::OnEnable);
  } else if (!nowActive && _enabledNotified) {
    _enabledNotified = false;
    Guarded("OnDisable", &Component::OnDisable);
  }
}

void Component::RunStart() {
  if (_started) return;
  // Set first, so a Start that throws isn't tried again.
  _started = true;
  Guarded("Start", &Component::Start);
}


void Component::RunPause(bool paused) {
  // Guarded takes only hooks without arguments, so the value travels in a field.
  _pausedNotice = paused;
  Guarded("OnApplicationPause", &Component::NotifyPause);
}

void Component::NotifyPause() { OnApplicationPause(_pausedNotice); }

void Component::RunQuit() { Guarded("OnApplicationQuit", &Component::OnApplicationQuit); }

void Component::RunDestroy() {
  if (_destroyed) return;
  _destroyed = true;
  world().NoteDestroyed(*this);
  MarkDestroying();
  if (_enabledNotified) {
    _enabledNotified = false;
    Guarded("OnDisable", &Component::OnDisable);
  }
  // A component that never woke gets no OnDestroy.
  if (_awake) Guarded("OnDestroy", &Component::OnDestroy);
  Expire();
}

}  // namespace engine
