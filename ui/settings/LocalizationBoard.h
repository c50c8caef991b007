// The language board: the fourteen languages, each named in its own tongue, the current
// one marked. A choice switches the language at once (LanguageSwitch), so this board and
// every screen under it change their texts while the board stays open. It is the template
// "UI/LocalizationBoard", shown as a page covering the settings panel; its back control
// goes back one level and destroys it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "foundation/localization/LanguageEnum.h"

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace ui {

class LocalizationBoard : public engine::Component {
 public:
  static constexpr const char* kPath = "UI/LocalizationBoard";

  // The languages in the order they are offered.
  static const std::array<foundation::LanguageEnum, 14>& Languages();
  // The language's name in its own tongue ("Deutsch", "日本語"); its code for any other.
  static std::string_view NativeName(foundation::LanguageEnum language);

  static void Show(engine::World& world);
  static void Build(engine::GameObject& root);

  // The button that chooses the language (null for one not offered).
  engine::Button* ButtonOf(foundation::LanguageEnum language) const;
  void Choose(foundation::LanguageEnum language);

 protected:
  void Awake() override;

 private:
  struct Choice {
    foundation::LanguageEnum language;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> mark;  // shown on the current language
  };
  void ShowCurrent();

  std::vector<Choice> _choices;
  engine::Subscription _switch;
};

}  // namespace ui
