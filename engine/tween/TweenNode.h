// The state of one tween or sequence inside the world's TweenRunner (handles hold only
// its slot and generation). Not for use outside engine/tween.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TimeMode.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Ease.h"

namespace engine {

class IFadeTarget;
class Transform;

enum class LoopType { Restart, Yoyo };

namespace detail {

enum class TweenKind : std::uint8_t {
  LocalPosition,
  Position,
  LocalRotation,
  Rotation,
  LocalScale,
  Alpha,
  Value,
  Jump,
  Sequence,
  Callback,  // a point of a sequence's timeline
};

// Up to four channels: a float, a Vec3 or a Color.
struct TweenValues {
  float v[4] = {0, 0, 0, 0};
};

// A value tween's setter, kept in the caller's own type so that a small capture stays
// inside the std::function (wrapping it in another would cost an allocation per tween).
using ValueSetter = std::variant<std::function<void(float)>, std::function<void(Vec3)>, std::function<void(Color)>>;

struct TweenNode;

struct SequenceItem {
  std::uint32_t node;
  double start;
  bool done = false;  // passed in the current forward pass
  TweenNode* child = nullptr;  // the node in that slot (the runner's slots never move)
};

inline constexpr std::uint32_t kNoNode = UINT32_MAX;

struct TweenNode {
  // --- identity (the slot pool keeps the generation)
  std::uint32_t parent = kNoNode;  // the sequence it is part of
  std::uint32_t activeIndex = kNoNode;  // its place in the runner's run order, while top-level
  TweenKind kind = TweenKind::Value;
  bool killed = false;   // ended (completed or killed); freed at the end of the tween phase
  bool playing = true;
  bool started = false;  // start values captured (after the delay)
  bool relative = false; // `to` holds a change, made absolute at the start

  // --- timing
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  TimeMode mode = TimeMode::Scaled;
  int loops = 1;  // -1: forever
  double delay = 0;
  double duration = 0;  // one cycle; a sequence's is its timeline's length
  double elapsed = 0;   // since the tween began, delay included (top-level tweens)

  // --- a sequence's walk
  double position = 0;   // within the current cycle
  bool backward = false;  // in the second half of a yoyo cycle
  int cyclesDone = 0;
  double lastStart = 0;  // where the last appended item began (for Join)
  std::vector<SequenceItem> items;  // ordered by start

  // --- the target
  std::shared_ptr<detail::LifeToken> life;  // the tween dies with it
  Object* owner = nullptr;                  // for log lines
  Transform* transform = nullptr;
  IFadeTarget* fade = nullptr;
  TweenValues from;
  TweenValues to;
  float jumpPower = 0;
  int jumpCount = 0;
  ValueSetter setter;

  std::function<void()> onComplete;  // for a Callback item: the callback itself
  std::function<void()> onUpdate;

  // The time from the start of the delay to the end of the last loop (forever: no end).
  bool endless() const { return loops < 0; }
  double total() const { return delay + duration * (loops < 0 ? 1 : loops); }
};

}  // namespace detail
}  // namespace engine
