// The single-instance component base: `Ins` is the live instance of T, the one created
// last; destroying an older one leaves it alone. Subclasses hook in through
// SingletonAwake / SingletonDestroy (the base keeps Awake and OnDestroy).
#pragma once

#include "engine/core/Component.h"

namespace foundation {

template <typename T>
class Singleton : public engine::Component {
 public:
  static T* Ins() { return instance; }

 protected:
  virtual void SingletonAwake() {}
  virtual void SingletonDestroy() {}

 private:
  void Awake() final {
    instance = static_cast<T*>(this);
    SingletonAwake();
  }
  void OnDestroy() final {
    SingletonDestroy();
    if (instance == this) instance = nullptr;
  }
  inline static T* instance = nullptr;
};

}  // namespace foundation
