// A multicast event: handlers are called in subscription order; handlers may
// subscribe or unsubscribe (even destroy the event's owner) during a call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/event/SpareBlocks.h"
#include "engine/event/Subscription.h"

namespace engine {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Events, their handler lists and slots live in spare blocks (SpareBlocks.h): objects
  // get a destroy notice and drop it all the time.
  static void* operator new(std::size_t size) {
    return size == sizeof(Event) ? SpareBlocks<sizeof(Event)>::Take() : ::operator new(size);
  }
  static void operator delete(void* p, std::size_t size) noexcept {
    size == sizeof(Event) ? SpareBlocks<sizeof(Event)>::Give(p) : ::operator delete(p);
  }

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // Registers a handler for as long as the returned subscription lives.
  Subscription Subscribe(Handler handler) {
    const std::uint64_t id = State().Add(std::move(handler));
    return Subscription(_state, id);
  }

  // Registers a handler for the whole life of the event.
  void AddListener(Handler handler) { State().Add(std::move(handler)); }

  void RemoveAllListeners() {
    if (_state) _state->Clear();
  }

  // Calls every handler registered before the call began, in order. Handlers
  // removed during the call are skipped; handlers added during it wait for the next call.
  void Invoke(Args... args) {
    if (!_state || _state->slots.empty()) return;
    std::shared_ptr<Slots> keepAlive = _state;  // a handler may destroy this event
    keepAlive->Call(args...);
  }

  std::size_t ListenerCount() const { return _state ? _state->LiveCount() : 0; }

 private:
  struct Slot {
    std::uint64_t id;
    Handler handler;
    bool removed = false;

    static void* operator new(std::size_t size) {
      return size == sizeof(Slot) ? SpareBlocks<sizeof(Slot)>::Take() : ::operator new(size);
    }
    static void operator delete(void* p, std::size_t size) noexcept {
      size == sizeof(Slot) ? SpareBlocks<sizeof(Slot)>::Give(p) : ::operator delete(p);
    }
  };

  class Slots final : public detail::Unsubscribable {
   public:
    std::vector<std::unique_ptr<Slot>, SpareAllocator<std::unique_ptr<Slot>>> slots;
    std::uint64_t nextId = 1;
    int depth = 0;
    bool dirty = false;

    std::uint64_t Add(Handler handler) {
      const std::uint64_t id = nextId++;
      slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler)}));
      return id;
    }

    void Unsubscribe(std::uint64_t id) override {
      for (auto& slot : slots)
        if (slot->id == id) {
          slot->removed = true;
          dirty = true;
        }
      Compact();
    }

    void Clear() {
      for (auto& slot : slots) slot->removed = true;
      dirty = true;
      Compact();
    }

    void Call(Args&... args) {
      const std::size_t count = slots.size();
      ++depth;
      struct DepthGuard {
        Slots* self;
        ~DepthGuard() {
          --self->depth;
          self->Compact();
        }
      } guard{this};
      for (std::size_t i = 0; i < count; ++i) {
        Slot* slot = slots[i].get();  // slots never move while depth > 0
        if (!slot->removed) slot->handler(args...);
      }
    }

    std::size_t LiveCount() const {
      std::size_t n = 0;
      for (const auto& slot : slots) n += slot->removed ? 0 : 1;
      return n;
    }

   private:
    void Compact() {
      if (depth > 0 || !dirty) return;
      std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return s->removed; });
      dirty = false;
    }
  };

  Slots& State() {
    if (!_state) _state = std::allocate_shared<Slots>(SpareAllocator<Slots>());
    return *_state;
  }

  std::shared_ptr<Slots> _state;
};

}  // namespace engine
