// The money labels of one restaurant that have played out, kept hidden to be shown again:
// a busy room raises a label for every item eaten, and showing a kept one again costs a
// fraction of building one from its template.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace game {

class ClientMoneyPopup;

class ClientMoneyPopupPool {
 public:
  // A kept label shown again at position, as a new one would be; null when none is kept.
  ClientMoneyPopup* Take(engine::Vec3 position);
  // Hides a label that has played out and keeps it.
  void Keep(ClientMoneyPopup& popup);

  std::size_t KeptCount() const { return _kept.size(); }

 private:
  std::vector<engine::Ref<ClientMoneyPopup>> _kept;
};

}  // namespace game
