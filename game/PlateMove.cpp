/*
 * Runs the move as a task started on the plate, interpolating its local position from where it
 * stood when the task first ran.
 */
#include "game/PlateMove.h"

#include <algorithm>
#include <utility>

#include "engine/async/NextFrame.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"

namespace game {
namespace {

engine::Task Move(engine::GameObject& plate, float seconds, std::function<void()> onArrived) {
  const engine::Vec3 from = plate.transform().localPosition();
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed += plate.world().time().deltaTime();
    // The cap keeps a long last frame from overshooting.
    plate.transform().SetLocalPosition(engine::Vec3::Lerp(from, {}, std::min(elapsed / seconds, 1.0f)));
  }
  // Also covers a duration of 0, which skips the loop and would otherwise leave the plate where it
  // was.
  plate.transform().SetLocalPosition({});
  onArrived();
}

}  // namespace

void PlateMove::Start(engine::GameObject& plate, float seconds, std::function<void()> onArrived) {
  engine::StartTask(plate, Move(plate, seconds, std::move(onArrived)));
}

}  // namespace game
