// The streams the frame loop and the scene offer: timers, intervals, every frame, the
// raises of an event and an object's destroy notice. Timers run at FramePhase::Timers.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/TimeMode.h"
#include "engine/event/EventSink.h"
#include "engine/rx/Stream.h"
#include "engine/rx/Unit.h"

namespace engine {

class Streams {
 public:
  // One notice (0) once `seconds` have passed.
  static Stream<std::uint64_t> Timer(double seconds, TimeMode mode = TimeMode::Scaled) {
    return Ticks(seconds, -1, mode);
  }
  // Notices 0, 1, 2, ... the first after `due` seconds, then every `period` seconds.
  static Stream<std::uint64_t> Timer(double due, double period, TimeMode mode = TimeMode::Scaled) {
    return Ticks(due, period < 0 ? 0 : period, mode);
  }
  // Notices 0, 1, 2, ... every `period` seconds, the first one period from now.
  static Stream<std::uint64_t> Interval(double period, TimeMode mode = TimeMode::Scaled) {
    return Timer(period, period, mode);
  }

  // The frame count, at the timers phase of every frame.
  static Stream<std::uint64_t> EveryFrame() {
    return Stream<std::uint64_t>([](Stream<std::uint64_t>::Context& context, Stream<std::uint64_t>::Sink sink) {
      const Time* time = &context.world.time();
      context.parts.push_back(context.runner.AddEveryFrame(context.owner, [time, sink] { sink(time->frameCount()); }));
    });
  }

  // Every raise of the event: its argument, a tuple of its arguments, or Unit for none.
  // The event must exist when the stream is subscribed; it may go first afterwards.
  template <typename... Args>
  static auto FromEvent(Event<Args...>& event) {
    return FromEvent(SinkOf(event));
  }
  template <typename... Args>
  static auto FromEvent(EventSink<Args...> event) {
    using T = EventValue<Args...>;
    return Stream<T>([event](typename Stream<T>::Context& context, typename Stream<T>::Sink sink) {
      context.parts.push_back(event.Subscribe([owner = context.owner, sink](Args... args) {
        if (!owner->alive) return;
        if constexpr (sizeof...(Args) == 0) {
          sink(Unit{});
        } else if constexpr (sizeof...(Args) == 1) {
          sink(args...);
        } else {
          sink(T(args...));
        }
      }));
    });
  }

  // One notice when the object is destroyed (just before it is gone).
  static Stream<Unit> DestroyNotice(Object& object) {
    Object* target = &object;
    std::shared_ptr<detail::LifeToken> targetLife = object.lifeToken();
    return Stream<Unit>([target, targetLife](Stream<Unit>::Context& context, Stream<Unit>::Sink sink) {
      if (!targetLife->alive) return;
      const bool ownNotice = context.owner == targetLife;
      context.parts.push_back(target->OnDestroyNotice().Subscribe([owner = context.owner, ownNotice, sink] {
        if (ownNotice || owner->alive) sink(Unit{});
      }));
    });
  }

 private:
  template <typename... Args>
  using EventValue = std::conditional_t<
      sizeof...(Args) == 0, Unit,
      std::conditional_t<sizeof...(Args) == 1, std::decay_t<std::tuple_element_t<0, std::tuple<Args..., Unit>>>,
                         std::tuple<std::decay_t<Args>...>>>;

  static Stream<std::uint64_t> Ticks(double due, double period, TimeMode mode) {
    return Stream<std::uint64_t>([due, period, mode](Stream<std::uint64_t>::Context& context,
                                                     Stream<std::uint64_t>::Sink sink) {
      auto count = std::make_shared<std::uint64_t>(0);
      context.parts.push_back(context.runner.AddTimer(context.owner, due, period, mode, [count, sink] {
        sink((*count)++);
      }));
    });
  }
};

}  // namespace engine
