// A set of toggles of which at most one is on (exactly one unless allowSwitchOff): the
// one turned on turns the others off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }
  // The toggle that is on, or null.
  Toggle* ActiveToggle() const;

 private:
  friend class Toggle;
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  // A member is about to change: false when the group refuses (the last one turning off).
  bool Allows(const Toggle& toggle, bool on) const;
  void TurnedOn(Toggle& toggle);
  std::vector<Ref<Toggle>> _toggles;
  bool _allowSwitchOff = false;
};

}  // namespace engine
