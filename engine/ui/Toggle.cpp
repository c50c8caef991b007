/*
 * Holds the on/off state of toggles and the rule that ties a group together. Clicks and Submit
 * pass through Flip to SetIsOn, which asks the group first, changes the state, then lets the group
 * switch the others off. The group writes their state directly and raises their events itself.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == _isOn) return;
  if (ToggleGroup* g = _group.get(); g && !g->Allows(*this, on)) return;
  _isOn = on;
  ShowGraphic();
  if (on)
    if (ToggleGroup* g = _group.get()) g->TurnedOn(*this);
  // Comes after the group's work, so the others' events are raised before this one; notify
  // silences this toggle's event only.
  if (notify) _changed.Invoke(on);
}

void Toggle::SetGraphic(GameObject* check) {
  _graphic = check;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (GameObject* g = _graphic.get()) g->SetActive(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving first means that setting the same group again does not list the toggle twice.
  if (ToggleGroup* old = _group.get()) old->Remove(*this);
  _group = group;
  if (group) {
    group->Add(*this);
    if (_isOn) group->TurnedOn(*this);
  }
}

void Toggle::Flip() {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) { Flip(); }
void Toggle::Submit() { Flip(); }

void Toggle::OnDestroy() {
  if (ToggleGroup* g = _group.get()) g->Remove(*this);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (const auto& t : _toggles)
    if (t && t->isOn()) return t.get();
  return nullptr;
}

void ToggleGroup::Add(Toggle& toggle) { _toggles.emplace_back(&toggle); }

void ToggleGroup::Remove(Toggle& toggle) {
  // Also sweeps out references whose toggle is gone.
  std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

bool ToggleGroup::Allows(const Toggle& toggle, bool on) const {
  // Refuses one case: turning off the active toggle while switching off is not allowed.
  return on || _allowSwitchOff || ActiveToggle() != &toggle;
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
  for (const auto& t : _toggles)
    if (t && t.get() != &toggle && t->isOn()) {
      Toggle& other = *t;
      other._isOn = false;  // the group's own switch-off, past its refusal of the last one
      other.ShowGraphic();
      other._changed.Invoke(false);
    }
}

}  // namespace engine
