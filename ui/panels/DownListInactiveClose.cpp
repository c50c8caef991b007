#include "ui/panels/DownListInactiveClose.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Gesture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/UpgradeDownList.h"

namespace ui {

using namespace engine;

void DownListInactiveClose::Awake() {
  _downList = gameObject().GetComponent<UpgradeDownList>();
  if (UpgradeDownList* list = _downList.get()) _opened = list->OnOpen().Subscribe([this] { _timer = 0; });
  _touch = InputSystem::Of(world()).OnTouchStart().Subscribe([this](const Gesture& touch) {
    // A touch on the list itself (its buttons, its handle) keeps it open.
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (rect && rect->rect().Contains(rect->ScreenToLocal(touch.position))) {
      SetActive();
      return;
    }
    TryClose();
  });
}

void DownListInactiveClose::OnDestroy() {
  _opened = {};
  _touch = {};
}

void DownListInactiveClose::TryClose() {
  UpgradeDownList* list = _downList.get();
  if (list && list->IsOpen() && enabled()) list->Close();
}

void DownListInactiveClose::Update() {
  _timer += world().time().deltaTime();
  if (_timer > kIdleSeconds) TryClose();
}

}  // namespace ui
