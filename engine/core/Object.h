// The base of everything that lives in a scene (objects and components): a
// name, a life token that handles watch, and a lazily made destroy notice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/ObjectPool.h"
#include "engine/event/EventSink.h"

namespace engine {

class World;

namespace detail {
// Shared between an object and every handle to it; cleared when the object dies.
struct LifeToken {
  bool alive = true;
  // Bumped by the object whenever something it lets others watch changes (NoteChanged), so
  // a watcher that saw the same count knows nothing it reads has changed.
  std::uint32_t revision = 0;
};
}  // namespace detail

class Object {
 public:
  explicit Object(std::string name = {}) : _name(std::move(name)) {}
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Objects and components live in the pool's slabs (a destroy frees the whole object, so
  // the size given back is the size taken).
  static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { ObjectPool::Release(block, size); }

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // True from the Destroy call on, while the object still exists until the frame ends.
  bool IsDestroying() const { return _destroying; }

  // Raised once, just before the object is gone (after OnDestroy of components).
  EventSink<> OnDestroyNotice();

  const std::shared_ptr<detail::LifeToken>& lifeToken() const { return _life; }

 protected:
  void MarkDestroying() { _destroying = true; }

  // Beside the vtable pointer, on its cache line: what the frame loop reads of each component
  // before it calls the hook (Component keeps it; a scene object leaves it at 0).
  std::uint8_t _idle = 0;
  // Tells the watchers of the life token that something they read has changed.
  void NoteChanged() { ++_life->revision; }
  // Ends every handle's view of the object and raises the destroy notice.
  void Expire();

 private:
  friend class World;
  bool _destroying = false;
  std::shared_ptr<detail::LifeToken> _life = std::make_shared<detail::LifeToken>();
  std::unique_ptr<Event<>> _destroyNotice;
  std::string _name;
};

}  // namespace engine
