/*
 * Opens dialogs as overlays on the world's menu and closes them again.
 */
#include "ui/controller/Dialogs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UIModule.h"
#include "ui/ModMenu.h"

namespace ui {

engine::GameObject* Dialogs::Open(engine::World& world, std::string_view path) {
  engine::UIModule& menu = ModMenu::Of(world);
  // Tested before Overlay, so an unknown path adds nothing and the caller gets null.
  if (!world.prefabs().Contains(path)) {
    engine::Log::Error("no dialog template \"", path, "\"");
    return nullptr;
  }
  menu.Overlay({std::string(path)});
  return menu.Top();
}

void Dialogs::Close(engine::GameObject& dialog) {
  engine::UIModule& menu = ModMenu::Of(dialog.world());
  // Back is used only for the top dialog; one lower down is just deactivated.
  if (menu.Top() == &dialog) {
    menu.Back(true);
    return;
  }
  dialog.SetActive(false);
}

}  // namespace ui
