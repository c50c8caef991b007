// The fixed draw layers, back to front: "Default", "TableFood", "HumanFood", then the interface.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

class SortingLayers {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kTableFood = 1;
  static constexpr int kHumanFood = 2;
  static constexpr int kUI = 3;       // screen-space panels and widgets
  static constexpr int kOverlay = 4;  // popups, tips and effects above every panel

  // The layer names in draw order; the index of a name is its layer id.
  static std::span<const std::string_view> Names();
  static int Count();
  // The id of a layer name, or -1 when there is no such layer.
  static int IdOf(std::string_view name);
  // The name of an id; "Default" for ids outside the table.
  static std::string_view NameOf(int id);
};

}  // namespace engine
