// A panel on one of the bars beside a viewport narrower than the window (television mode):
// its middle on the middle of the bar, its rectangle as built (its design size, in the
// canvas's units), scaled down to leave a margin either side on a bar narrower than it is
// meant for, and to nothing where there is no bar. Its vertical place is its own. It is
// drawn past the viewport's edges (BeyondViewport); the pointer does not reach it.
#pragma once

#include "engine/render/BeyondViewport.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

class BesideViewport : public BeyondViewport, public ILayoutSelfController {
 public:
  enum class Side { Left, Right };
  Side side = Side::Left;
  float margin = 62;  // canvas units kept free either side on the bar

  // The bar's width in canvas units (0 without one).
  float BarWidth() const;
  void FitSelf(RectTransform& self, const Rect& parentRect) override;
};

}  // namespace engine
