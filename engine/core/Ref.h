// A handle to an object or component that reads as null once its target is destroyed.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle converts implicitly, like a pointer
  Ref(T* target) { Reset(target); }  // NOLINT: handles are made from pointers everywhere

  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _target(other.RawPointer()), _life(other.RawToken()) {}  // NOLINT

  // The target, or null when it has been destroyed (or was never set).
  T* get() const { return _life && _life->alive ? _target : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  void Reset(T* target = nullptr) {
    _target = target;
    _life = target ? TokenOf(target) : nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  T* RawPointer() const { return _target; }
  const std::shared_ptr<detail::LifeToken>& RawToken() const { return _life; }

 private:
  static std::shared_ptr<detail::LifeToken> TokenOf(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target->lifeToken();
    } else {
      // An interface implemented by an object: find the object it belongs to.
      const Object* object = dynamic_cast<const Object*>(target);
      return object ? object->lifeToken() : nullptr;
    }
  }

  T* _target = nullptr;
  std::shared_ptr<detail::LifeToken> _life;
};

}  // namespace engine
