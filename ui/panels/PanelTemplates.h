// The upgrade panels' templates, registered under their resource paths with the builder
// that makes each ("UI/FoodPopup", "UI/ChefPopup", "UI/BarManPopup", "UI/WinePopup"),
// and the step every panel's Show begins with: its dialog spawned (or the one kept),
// ready to be given its restaurant before it is shown.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/UIModule.h"
#include "ui/ModMenu.h"

namespace engine {
class World;
}

namespace ui {

class PanelTemplates {
 public:
  // Registers them (and the shared templates) unless done already.
  static void Register(engine::World& world);

  // The panel component of the dialog of path on the game's interface stack, spawned
  // hidden when there is none yet; null when the template is missing.
  template <typename Panel>
  static Panel* Prepare(engine::World& world, const char* path) {
    Register(world);
    engine::UIModule& menu = ModMenu::Of(world);
    engine::GameObject* dialog = menu.Find(path);
    if (!dialog) dialog = menu.Spawn(path);
    return dialog ? dialog->GetComponent<Panel>() : nullptr;
  }
  // Shows the prepared dialog of path over the top one.
  static void Show(engine::World& world, const char* path) { ModMenu::Of(world).Overlay({path}); }
};

}  // namespace ui
