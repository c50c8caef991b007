/*
 * Counts idle time for the drop-down list on the same object and closes it through TryClose.
 * Opening the list, touching it or pressing a key with the focus on it sets the timer back to
 * zero; a touch elsewhere closes it at once.
 */
#include "ui/panels/DownListInactiveClose.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Gesture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEventSystem.h"
#include "ui/panels/UpgradeDownList.h"

namespace ui {

using namespace engine;

void DownListInactiveClose::Awake() {
  _downList = gameObject().GetComponent<UpgradeDownList>();
  // The timer also runs while the list is closed, so without this reset a list opened after a long
  // pause would close on the next Update.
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
  _key = InputSystem::Of(world()).OnAnyKey().Subscribe([this](Key) {
    if (FocusOnList()) SetActive();
  });
}

bool DownListInactiveClose::FocusOnList() const {
  const Selectable* focused = UIEventSystem::Of(world()).focus().focused();
  const UpgradeDownList* list = _downList.get();
  if (!focused || !list) return false;
  const GameObject& on = focused->gameObject();
  const Button* handle = list->handle.get();
  return &on == &gameObject() || on.IsChildOf(gameObject()) || (handle && focused == handle) ||
         (list->body && on.IsChildOf(*list->body));
}

void DownListInactiveClose::OnDestroy() {
  // The callbacks capture a bare this, so their subscriptions are dropped with the component.
  _opened = {};
  _touch = {};
  _key = {};
}

void DownListInactiveClose::TryClose() {
  UpgradeDownList* list = _downList.get();
  // The touch callback can arrive while the component is disabled, hence the enabled test here.
  if (list && list->IsOpen() && enabled()) list->Close();
}

void DownListInactiveClose::Update() {
  _timer += world().time().deltaTime();
  if (_timer > kIdleSeconds) TryClose();
}

}  // namespace ui
