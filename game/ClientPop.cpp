#include "game/ClientPop.h"

#include "engine/core/GameObject.h"
#include "engine/rx/Streams.h"

namespace game {

// A bubble shown before it was first awake (its customer was hidden) stays shown.
void ClientPop::Awake() {
  if (!_everShown) Hide();
}

void ClientPop::Show(const engine::Sprite& mood) {
  _everShown = true;
  if (childRender) childRender->SetSprite(mood);
  gameObject().SetActive(true);
  _hideTimer = engine::Streams::Timer(kShowSeconds).Subscribe(*this, [this] { Hide(); });
}

void ClientPop::Hide() {
  _hideTimer.Unsubscribe();
  gameObject().SetActive(false);
}

}  // namespace game
