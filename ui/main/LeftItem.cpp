/*
 * Start fills in what stays fixed, the flag and the name, while Update polls the restaurant for
 * its rate and its lock. Both are compared with the last shown values, which start at -1 so that
 * the first pass sets them. The highlight comes from outside through SetCurrent and tints only the
 * face, whereas the lock tints only the flag, so neither undoes the other.
 */
#include "ui/main/LeftItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/Restaurant.h"
#include "game/data/money/CurrencyTool.h"
#include "ui/camera/CameraMove.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

void LeftItem::Start() {
  if (auto* button = gameObject().GetComponent<engine::Button>())
    _click = button->OnClick().Subscribe([this] { OnPointerClick(); });
  if (!restaurant) return;
  if (flag) flag->SetSprite(restaurant->icon);
  if (nameText) nameText->SetText(restaurant->Name());
  // Called by hand so that the rate and the lock are right before the first regular update.
  Update();
}

void LeftItem::Update() {
  if (!restaurant) return;
  // Only a changed figure is formatted again: quiet frames build no text.
  const double rate = restaurant->SecondRate();
  if (rateText && rate != _shownRate) {
    _shownRate = rate;
    rateText->SetText(game::CurrencyTool::CurrencyFormat(rate, "F1", true) + "/s");
  }
  const int locked = restaurant->IsLock() ? 1 : 0;
  if (locked != _shownLock) ShowLock(locked == 1);
}

void LeftItem::ShowLock(bool locked) {
  _shownLock = locked ? 1 : 0;
  if (lockMark) lockMark->SetActive(locked);
  if (flag) flag->SetColor(locked ? engine::Color{0.55f, 0.55f, 0.55f, 1} : engine::Color::White());
  // The rate gives way to the lock mark; in the portrait list both sit at the same spot.
  if (rateText) rateText->gameObject().SetActive(!locked);
}

void LeftItem::SetCurrent(bool current) {
  _current = current;
  if (face) face->SetColor(current ? UIStyle::kOrange : engine::Color{0.24f, 0.16f, 0.1f, 0.72f});
}

void LeftItem::OnPointerClick() {
  if (!camera || !restaurant) return;
  camera->MoveTo(restaurant->transform().position().y, kMoveSeconds);
}

}  // namespace ui
