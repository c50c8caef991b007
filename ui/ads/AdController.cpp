/*
 * Adds up frame time while there is no input and, past the threshold, makes one random draw for an
 * interstitial whose callbacks mute and restore the music through AudioManager. The key
 * subscription made in Start only sets a flag, which Update reads and clears.
 */
#include "ui/ads/AdController.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "ui/audio/AudioManager.h"

namespace ui {

bool AdController::ChanceInterstitial(float rate, const ShowInterstitial& show) {
  // The comparison is strict, so a rate of 0 shows nothing even on a draw of 0.
  if (!show || !(static_cast<float>(engine::Random::Value()) < rate)) return false;
  show(
      [] {
        // The manager is looked up when the callback runs, since the one from the time of the draw
        // may be gone.
        if (AudioManager* audio = AudioManager::Ins()) audio->VideoPlayStart();
      },
      [] {
        if (AudioManager* audio = AudioManager::Ins()) audio->VideoPlayCancel();
      });
  return true;
}

void AdController::Start() {
  if (noTouchTimer) time = noTouchTimer();
  if (noTouchRate) rate = noTouchRate();
  _key = engine::InputSystem::Of(world()).OnAnyKey().Subscribe([this](engine::Key) { _keyThisFrame = true; });
}

void AdController::Update() {
  _timer += world().time().deltaTime();
  const engine::InputSystem& input = engine::InputSystem::Of(world());
  // A tap pressed and let go between two frames leaves no touch to see, only its count.
  if (_keyThisFrame || input.touching() || input.presses() != _presses) _timer = 0;
  _presses = input.presses();
  _keyThisFrame = false;
  if (_timer > time) {
    // Counts idle periods that ran out, whether or not the draw led to an ad.
    ++_offers;
    ChanceInterstitial(rate, showInterstitial);
    _timer = 0;
  }
}

}  // namespace ui
