// A move-only handle to one registered handler; the handler is removed when it dies.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
// What a subscription needs from whatever it is registered with.
class Unsubscribable {
 public:
  virtual ~Unsubscribable() = default;
  virtual void Unsubscribe(std::uint64_t id) = 0;
};
}  // namespace detail

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::Unsubscribable> source, std::uint64_t id)
      : _source(std::move(source)), _id(id) {}
  ~Subscription() { Unsubscribe(); }

  Subscription(Subscription&& other) noexcept
      : _source(std::move(other._source)), _id(std::exchange(other._id, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Unsubscribe();
      _source = std::move(other._source);
      _id = std::exchange(other._id, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Removes the handler now; safe to call twice, and after the source is gone.
  void Unsubscribe() {
    if (_id == 0) return;
    if (auto source = _source.lock()) source->Unsubscribe(_id);
    _id = 0;
    _source.reset();
  }

  // Leaves the handler registered for the life of its source.
  void Release() {
    _id = 0;
    _source.reset();
  }

  bool Active() const { return _id != 0 && !_source.expired(); }

 private:
  std::weak_ptr<detail::Unsubscribable> _source;
  std::uint64_t _id = 0;
};

}  // namespace engine
