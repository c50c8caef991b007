// The state of an attribute row: not bought yet, being raised, or at its top level.
#pragma once

namespace ui {

enum class ChefItemState { Lock = 0, Upgrade = 1, Full = 2 };

}  // namespace ui
