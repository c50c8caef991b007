/*
 * Carries plates round and matches them with receivers through a dispatcher that holds both
 * queues. Init subscribes to the places, each of which is queued when it reports itself full, and
 * RequestDishArea queues the receivers. Update then turns the ring and lets the dispatcher pair
 * the two.
 */
#include "game/RingHearth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameError.h"

namespace game {

void RingHearth::Init() {
  // Cleared before subscribing, so nothing queued earlier survives a repeated Init.
  _dispatcher.Clear();
  _onFullSubscriptions.clear();
  for (const engine::Ref<DishArea>& area : dishAreas) {
    if (!area) continue;
    _onFullSubscriptions.push_back(area->OnFull().Subscribe([this, place = area] { _dispatcher.QueueFull(place); }));
  }
}

void RingHearth::RequestDishArea(engine::Ref<IDishAreaReceiver> receiver) { _dispatcher.Request(std::move(receiver)); }

void RingHearth::InitDishAreas() {
  const bool allPresent = std::all_of(dishAreas.begin(), dishAreas.end(), [](const auto& area) { return bool(area); });
  if (dishAreas.size() != kDishAreaCount || !allPresent) throw foundation::GameError("盘子的数量不是12个");
  for (std::size_t k = 0; k < kDishAreaCount; ++k) {
    // Place 0 sits at 15 degrees and place 11 at 345.
    const float degrees = 15.0f + 30.0f * static_cast<float>(k);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    engine::Transform& place = dishAreas[k]->transform();
    place.SetLocalPosition({dishRadius * std::cos(radians), dishRadius * std::sin(radians), 0});
    place.SetLocalRotation(degrees);
  }
}

void RingHearth::Update() {
  const float deltaSeconds = world().time().deltaTime();
  Turn(deltaSeconds);
  // Runs even at speed 0, and before HandOut, so a requeued place can go out in the same frame.
  _dispatcher.RequeueStranded(dishAreas);
  if (_speed > 0) _dispatcher.HandOut();  // last: a receiver that throws ends only this frame's hand-out
}

// At 3 turns a minute, half a second turns it by 9 degrees.
void RingHearth::Turn(float deltaSeconds) { transform().Rotate(deltaSeconds * _speed / 60.0f * 360.0f); }

// One full turn at an even pace: a rotate tween to 360 goes all the way round, never the
// short way back to 0. Showing it again restarts the turn.
void RingHearth::ShowFx() {
  if (!fx) return;
  // Stops the earlier turn, whose completion would hide fx midway through the new one.
  _fxTween.Kill();
  fx->SetActive(true);
  fx->transform().SetLocalRotation(0);
  engine::Ref<engine::GameObject> flourish = fx;
  _fxTween = engine::Tweens::LocalRotateTo(fx->transform(), 360, kFxSeconds)
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([flourish] {
                   if (!flourish) return;
                   flourish->transform().SetLocalRotation(0);
                   flourish->SetActive(false);
                 });
}

}  // namespace game
