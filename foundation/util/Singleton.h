// The utility single-instance base: the first instance
// stays. A second one made while it lives has its whole object destroyed; when the
// instance is destroyed its object goes too, and the next one made takes its place.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace foundation::util {

template <typename T>
class Singleton : public engine::Component {
 public:
  static T* Instance() { return _instance.get(); }
  static void SetInstance(T* instance) { _instance = instance; }

 protected:
  virtual void SingletonAwake() {}

 private:
  void Awake() final {
    if (T* live = _instance.get(); live && live != this) {
      gameObject().Destroy();
      return;
    }
    _instance = static_cast<T*>(this);
    SingletonAwake();
  }
  void OnDestroy() final {
    if (_instance.get() != this) return;
    _instance = nullptr;
    gameObject().Destroy();
  }
  inline static engine::Ref<T> _instance;
};

}  // namespace foundation::util
