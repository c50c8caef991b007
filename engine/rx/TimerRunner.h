// The world's timers and per-frame handlers, run at FramePhase::Timers in the order they
// were made, and the owner bindings that end stream subscriptions with their owners.
//
// Rules the runner keeps:
//   - A timer fires at the first timers phase whose clock (scaled or unscaled) has reached
//     its mark, at most once per frame; a repeating one keeps its marks (period after
//     period), so after a long frame it catches up one tick per frame and loses none.
//   - An entry made during the timers phase first runs in the next frame.
//   - An entry whose owner has been destroyed never runs again and is dropped at the next
//     timers phase, releasing what it holds.
//   - A callback that throws is logged and its entry ends; the loop goes on.
//   - Running costs no allocation: entries stay in place and the run order is compacted in place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SlotPool.h"
#include "engine/core/TimeMode.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/event/Subscription.h"

namespace engine {

class TimerRunner final : public WorldService {
 public:
  using Life = std::shared_ptr<detail::LifeToken>;

  explicit TimerRunner(World& world);
  ~TimerRunner() override;

  static TimerRunner& Of(World& world) { return world.Service<TimerRunner>(); }

  // Calls tick once `due` seconds from now, then every `period` seconds (negative: only once).
  Subscription AddTimer(Life owner, double due, double period, TimeMode mode, std::function<void()> tick);
  // Calls tick at every timers phase.
  Subscription AddEveryFrame(Life owner, std::function<void()> tick);
  // Holds parts (subscriptions anywhere) until the owner dies or the returned handle ends.
  Subscription Keep(Life owner, std::vector<Subscription> parts);

  // Entries that may still run (ended ones waiting for their slot to be freed excluded).
  std::size_t activeCount() const { return _entries.liveCount(); }

  // --- for the subscription handles
  void Unsubscribe(SlotId entry);

 private:
  enum class Kind : std::uint8_t { Timer, EveryFrame, Keep };
  struct Entry {
    Kind kind = Kind::Timer;
    Life owner;
    std::function<void()> tick;
    std::vector<Subscription> parts;
  };
  Subscription Add(Entry entry, TimeMode mode = TimeMode::Scaled, double next = 0, double period = -1);
  void End(std::uint32_t index);
  void Release(Entry& entry);
  void RunFrame();
  void Tick(std::uint32_t index);
  void Compact();

  World* _world;
  SlotPool<Entry, TimerRunner> _entries{*this};
  // The run order of the timers and per-frame handlers, with what a pass asks of each
  // before it needs the entry itself (a timer's marks live here, not in the entry).
  struct Place {
    std::uint32_t index;
    Kind kind;
    TimeMode mode;
    const detail::LifeToken* owner;  // the entry's owner, held by the entry while it is live
    double next;
    double period;
  };
  std::vector<Place> _order;
  // The kept subscriptions, which never run: a pass only looks for dead owners among them.
  // The owner is held here too, so that the look needs nothing else, even once the entry ended.
  struct Kept {
    std::uint32_t index;
    Life owner;
  };
  std::vector<Kept> _kept;
  std::uint32_t _ticking = UINT32_MAX;  // the entry whose callback runs now
  // Ended entries still in the lists; they are swept out once they are an eighth of them,
  // not after every pass that ends one.
  std::size_t _retired = 0;
  Subscription _phase;
};

}  // namespace engine
