/*
 * Moves one plate's lid and counts its opening on the board. Reset must come first in each round,
 * since it records the resting position from which Init and OnMoveClick measure their lift.
 */
#include "ui/board/PlateItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/board/GameBoard.h"

namespace ui {

void PlateItem::Start() {
  if (Button) _click = Button->OnClick().Subscribe([this] { OnMoveClick(); });
}

void PlateItem::Reset() {
  if (_tween.IsActive()) _tween.Kill();
  if (Lid && Food) {
    // Aligned in world space, then kept as a local position, which the lift tweens work in.
    Lid->transform().SetPosition(Food->transform().position());
    _lidRest = Lid->transform().localPosition();
  }
  if (Food) Food->SetActive(false);
  if (Button) Button->SetInteractable(false);
}

void PlateItem::Init() {
  if (!Lid) return;
  if (_tween.IsActive()) _tween.Kill();
  engine::Vec3 up = _lidRest;
  // kLiftY is added to the rest height: a rest of 15 gives 215.
  up.y = kLiftY + _lidRest.y;
  _tween = engine::Tweens::LocalMoveTo(Lid->transform(), up, Duration).OnComplete([this] { myFunction(); });
}

void PlateItem::myFunction() {
  if (Lid) Lid->transform().SetLocalPosition(_lidRest);
}

void PlateItem::OnMoveClick() {
  if (Lid) {
    if (_tween.IsActive()) _tween.Kill();
    engine::Vec3 up = _lidRest;
    up.y = kLiftY + _lidRest.y;
    _tween = engine::Tweens::LocalMoveTo(Lid->transform(), up, Duration);
  }
  if (board && foodShown()) ++board->Reward;
  if (Button) Button->SetInteractable(false);
  if (board) ++board->OpenCount;
}

bool PlateItem::foodShown() const { return Food && Food->activeSelf(); }

// Up means more than 1 unit above rest, so a tiny offset doesn't count.
bool PlateItem::lidUp() const { return Lid && Lid->transform().localPosition().y > _lidRest.y + 1; }

}  // namespace ui
