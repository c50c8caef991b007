#include "game/ClientPop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Owner.h"
#include "engine/core/World.h"
#include "engine/rx/TimerRunner.h"

namespace game {

// A bubble shown before it was first awake (its customer was hidden) stays shown.
void ClientPop::Awake() {
  if (!_everShown) Hide();
}

void ClientPop::Show(const engine::Sprite& mood) {
  _everShown = true;
  if (childRender) childRender->SetSprite(mood);
  gameObject().SetActive(true);
  // Straight on the timer runner: a stream would make its recipe and parts for every bubble.
  _hideTimer = engine::TimerRunner::Of(world()).AddTimer(engine::Owner(*this).life(), kShowSeconds, -1,
                                                         engine::TimeMode::Scaled, [this] { Hide(); });
}

void ClientPop::Hide() {
  _hideTimer.Unsubscribe();
  gameObject().SetActive(false);
}

}  // namespace game
