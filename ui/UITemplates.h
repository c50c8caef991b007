// The one place the shared interface templates are registered under their resource
// paths, each with the one builder function that makes it:
//   "UI/CommonTip"    CommonTip::Build      "UI/WaitTip"   WaitTip::Build
//   "UI/Black"        Black::Build          "UI/CommonPopup" CommonPopup::Build
// Screens register their own templates the same way, in one place per screen
// (SettingsTemplates: the settings panel and the language board), called from here.
#pragma once

namespace engine {
class World;
}

namespace ui {

class UITemplates {
 public:
  // Registers them in the world unless done already.
  static void Register(engine::World& world);
};

}  // namespace ui
