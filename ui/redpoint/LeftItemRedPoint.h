// The red point of one restaurant's entry in the restaurant list: shown while that
// restaurant has something to buy (its unlock, while it is locked).
#pragma once

#include <string_view>

#include "ui/redpoint/RedPointMarker.h"

namespace ui {

class LeftItemRedPoint : public RedPointMarker {
 public:
  static LeftItemRedPoint& Attach(engine::GameObject& item, RedPointController& pointController,
                                  std::string_view restaurantID);
};

}  // namespace ui
