#include "engine/rx/TimerRunner.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

TimerRunner::TimerRunner(World& world) : _world(&world) {
  _order.reserve(64);
  _kept.reserve(64);
  _entries.Reserve(64);
  _phase = world.AddPhaseHandler(FramePhase::Timers, [this] { RunFrame(); });
}

TimerRunner::~TimerRunner() {
  _entries.Disown();
  for (std::uint32_t i = 0; i < _entries.size(); ++i) Release(_entries[i]);
}

Subscription TimerRunner::AddTimer(Life owner, double due, double period, TimeMode mode, std::function<void()> tick) {
  const Time& time = _world->time();
  Entry entry;
  entry.kind = Kind::Timer;
  entry.owner = std::move(owner);
  entry.tick = std::move(tick);
  const double next = (mode == TimeMode::Scaled ? time.time() : time.unscaledTime()) + std::max(due, 0.0);
  return Add(std::move(entry), mode, next, period < 0 ? -1 : period);
}

Subscription TimerRunner::AddEveryFrame(Life owner, std::function<void()> tick) {
  Entry entry;
  entry.kind = Kind::EveryFrame;
  entry.owner = std::move(owner);
  entry.tick = std::move(tick);
  return Add(std::move(entry));
}

Subscription TimerRunner::Keep(Life owner, std::vector<Subscription> parts) {
  Entry entry;
  entry.kind = Kind::Keep;
  entry.owner = std::move(owner);
  entry.parts = std::move(parts);
  return Add(std::move(entry));
}

Subscription TimerRunner::Add(Entry entry, TimeMode mode, double next, double period) {
  const SlotId id = _entries.Acquire();
  if (entry.kind == Kind::Keep) {
    _kept.push_back({id.index, entry.owner});
  } else {
    _order.push_back({id.index, entry.kind, mode, entry.owner.get(), next, period});
  }
  _entries[id.index] = std::move(entry);
  return Subscription(_entries.anchor(), id.Pack());
}

void TimerRunner::Unsubscribe(SlotId entry) {
  if (_entries.IsValid(entry)) End(entry.index);
}

// The slot is reused only after the next compaction, so a pass never meets it twice.
void TimerRunner::End(std::uint32_t index) {
  if (!_entries.IsLive(index)) return;
  _entries.Retire(index);
  ++_retired;
  if (index != _ticking) Release(_entries[index]);  // a running callback is released after it returns
}

void TimerRunner::Release(Entry& entry) {
  // Moved out first: releasing may end other entries, even make new ones.
  std::function<void()> tick = std::move(entry.tick);
  std::vector<Subscription> parts = std::move(entry.parts);
  Life owner = std::move(entry.owner);
  entry.tick = nullptr;
  entry.parts.clear();
}

// The kept subscriptions of dead owners are released after the handlers have run: none of
// them runs anything, and what they hold no handler of a dead owner may reach.
void TimerRunner::RunFrame() {
  const Time& time = _world->time();
  const std::size_t count = _order.size();  // entries made during the pass wait for the next
  for (std::size_t i = 0; i < count; ++i) {
    Place& place = _order[i];
    const std::uint32_t index = place.index;
    if (!_entries.IsLive(index)) continue;
    if (!place.owner->alive) {
      End(index);
      continue;
    }
    const bool timer = place.kind == Kind::Timer;
    if (timer) {
      const double now = place.mode == TimeMode::Scaled ? time.time() : time.unscaledTime();
      if (now + kTimeEpsilon < place.next) continue;
      place.next += place.period;
    }
    const bool once = timer && place.period < 0;
    Tick(index);  // may add entries: place is not used after it
    if (once) End(index);
  }
  for (std::size_t i = 0; i < _kept.size(); ++i)  // by index: a release may add entries
    if (!_kept[i].owner->alive) End(_kept[i].index);
  if (_retired > 0 && _retired * 8 >= _order.size() + _kept.size()) Compact();
}

void TimerRunner::Tick(std::uint32_t index) {
  _ticking = index;
  try {
    _entries[index].tick();
  } catch (const std::exception& e) {
    Log::Error("a timer or stream handler failed: ", e.what());
    End(index);
  } catch (...) {
    Log::Error("a timer or stream handler failed with an unknown error");
    End(index);
  }
  _ticking = UINT32_MAX;
  if (!_entries.IsLive(index)) Release(_entries[index]);
}

void TimerRunner::Compact() {
  _retired = 0;
  const auto ended = [this](const auto& place) {
    if (_entries.IsLive(place.index)) return false;
    _entries.Recycle(place.index);
    return true;
  };
  std::erase_if(_order, ended);
  std::erase_if(_kept, ended);
}

}  // namespace engine
