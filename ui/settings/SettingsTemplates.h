// The templates of the settings screens, registered in one place:
//   "UI/SettingPopup"        SettingPopup::Build
//   "UI/LocalizationBoard"   LocalizationBoard::Build
#pragma once

namespace engine {
class World;
}

namespace ui {

class SettingsTemplates {
 public:
  // Registers them in the world unless done already.
  static void Register(engine::World& world);
};

}  // namespace ui
