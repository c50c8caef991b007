// Opening a dialog template on the game's interface stack and closing it again, for the
// popups that are shown and closed by their own buttons (the cost, offline and money
// popups): a dialog closed while on top goes back one level of the stack, so the stack
// never keeps a hidden dialog as its top.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ui {

class Dialogs {
 public:
  // The dialog made from path, shown over the top one; null when there is no template.
  static engine::GameObject* Open(engine::World& world, std::string_view path);
  static void Close(engine::GameObject& dialog);
};

}  // namespace ui
