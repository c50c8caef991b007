#include "game/ClientMoneyPopup.h"

#include <algorithm>

#include "engine/async/NextFrame.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void ClientMoneyPopup::SetValue(const std::string& value) {
  if (text) text->SetText(value);
}

void ClientMoneyPopup::Start() { engine::StartTask(*this, Float()); }

// One sequence on the game clock: rise, hold, fade; the label is gone at its end.
engine::Task ClientMoneyPopup::Float() {
  engine::World& here = world();
  const engine::Vec3 from = transform().localPosition();
  const engine::Vec3 to = from + engine::Vec3(0, kRise, 0);
  const double begin = here.time().time();
  const auto elapsed = [&here, begin] { return static_cast<float>(here.time().time() - begin); };
  constexpr float kFadeBegins = kRiseSeconds + kHoldSeconds;
  constexpr float kEnds = kFadeBegins + kFadeSeconds;
  for (float t = 0; t < kEnds; t = elapsed()) {
    transform().SetLocalPosition(engine::Vec3::Lerp(from, to, std::min(t / kRiseSeconds, 1.0f)));
    if (t >= kFadeBegins) SetAlpha(1 - (t - kFadeBegins) / kFadeSeconds);
    co_await engine::NextFrame();
  }
  transform().SetLocalPosition(to);
  SetAlpha(0);
  gameObject().Destroy();
}

void ClientMoneyPopup::SetAlpha(float alpha) {
  if (icon) icon->SetColor(icon->color().WithAlpha(alpha));
  if (text) text->SetColor(text->color().WithAlpha(alpha));
}

}  // namespace game
