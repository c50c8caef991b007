// A stream of notices (timer ticks, frames, event raises) that owners subscribe to, with
// the operators the game needs. A Stream is only a recipe: nothing runs until Subscribe,
// and every subscription opens its own timers and handlers.
//
//   Subscription s = Streams::EveryFrame().Sample(1.0).Subscribe(*this, [this] { Refresh(); });
//
// Each subscription is a move-only handle that ends when it is dropped or when its owner
// is destroyed, whichever comes first; Release() on it keeps it for the owner's whole life.
// Nothing reaches a handler after its owner's death (a destroy notice of the owner itself
// excepted: that is its last notice).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/core/TimeMode.h"
#include "engine/core/World.h"
#include "engine/event/Subscription.h"
#include "engine/rx/TimerRunner.h"

namespace engine {

template <typename T>
class Stream {
 public:
  using Value = T;
  using Sink = std::function<void(const T&)>;
  // What one subscription is opened with: where it runs, who owns it, and where the
  // pieces it registers go (they end together).
  struct Context {
    World& world;
    TimerRunner& runner;
    const TimerRunner::Life& owner;
    std::vector<Subscription>& parts;
  };
  using Opener = std::function<void(Context&, Sink)>;

  explicit Stream(Opener open) : _open(std::make_shared<const Opener>(std::move(open))) {}

  // onNext takes the value (const T&) or nothing.
  template <typename Handler>
  Subscription Subscribe(Owner owner, Handler onNext) const {
    if (!owner.alive()) return {};
    Sink sink;
    if constexpr (std::is_invocable_v<Handler&, const T&>) {
      sink = std::move(onNext);
    } else {
      static_assert(std::is_invocable_v<Handler&>, "a stream handler takes the value or nothing");
      sink = [handler = std::move(onNext)](const T&) mutable { handler(); };
    }
    TimerRunner& runner = TimerRunner::Of(owner.world());
    std::vector<Subscription> parts;
    Context context{owner.world(), runner, owner.life(), parts};
    (*_open)(context, std::move(sink));
    return runner.Keep(owner.life(), std::move(parts));
  }

  // Every `seconds`, the latest value that arrived since the previous tick, if any.
  Stream Sample(double seconds, TimeMode mode = TimeMode::Scaled) const {
    return Stream([source = _open, seconds, mode](Context& context, Sink sink) {
      auto latest = std::make_shared<std::optional<T>>();
      (*source)(context, [latest](const T& value) { *latest = value; });
      context.parts.push_back(context.runner.AddTimer(context.owner, seconds, seconds, mode, [latest, sink] {
        if (!latest->has_value()) return;
        const T value = std::move(**latest);
        latest->reset();
        sink(value);
      }));
    });
  }

  // Only the first value of every window: a value passes when none has passed in the
  // last `seconds`; the others are dropped (nothing is sent when the window closes).
  Stream ThrottleFirst(double seconds, TimeMode mode = TimeMode::Scaled) const {
    return Stream([source = _open, seconds, mode](Context& context, Sink sink) {
      struct Window {
        bool open = false;
        double start = 0;
      };
      auto window = std::make_shared<Window>();
      World* world = &context.world;  // the subscription ends before its world does
      (*source)(context, [window, world, seconds, mode, sink](const T& value) {
        const Time& time = world->time();
        const double now = mode == TimeMode::Scaled ? time.time() : time.unscaledTime();
        if (window->open && now + kTimeEpsilon < window->start + seconds) return;
        window->open = true;
        window->start = now;
        sink(value);
      });
    });
  }

  // Only the values the predicate accepts.
  Stream Where(std::function<bool(const T&)> accept) const {
    return Stream([source = _open, accept = std::move(accept)](Context& context, Sink sink) {
      (*source)(context, [accept, sink](const T& value) {
        if (accept(value)) sink(value);
      });
    });
  }

 private:
  std::shared_ptr<const Opener> _open;
};

}  // namespace engine
