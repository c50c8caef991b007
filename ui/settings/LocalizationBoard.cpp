/*
 * Builds a two-column page of language buttons and keeps the mark on the current one. A press goes
 * through Choose to LanguageSwitch, whose event comes back to ShowCurrent. The mark therefore
 * follows the language actually set, also when the switch was started elsewhere.
 */
#include "ui/settings/LocalizationBoard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/Localization.h"
#include "ui/ModMenu.h"
#include "ui/settings/AutoAudioBtn.h"
#include "ui/settings/LanguageSwitch.h"
#include "ui/settings/SettingsLook.h"
#include "ui/widgets/MenuBackBtn.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"

namespace ui {

using engine::Button;
using engine::GameObject;
using engine::Vec2;
using foundation::LanguageEnum;

namespace {

constexpr Vec2 kButtonSize{420, 132};
constexpr float kColumnX = 225;
constexpr float kTopRowY = 400;
// With buttons 132 high this leaves 16 between rows; the columns, 450 apart with buttons 420 wide,
// leave 30.
constexpr float kRowStep = 148;

}  // namespace

// The position in this array decides the place in the grid: even indices go left, odd ones right.
// The array is static, so the reference stays valid for the whole run.
const std::array<LanguageEnum, 14>& LocalizationBoard::Languages() {
  static constexpr std::array<LanguageEnum, 14> languages = {
      LanguageEnum::en, LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::jp, LanguageEnum::kr,
      LanguageEnum::fr, LanguageEnum::de, LanguageEnum::es,  LanguageEnum::pt, LanguageEnum::it,
      LanguageEnum::nl, LanguageEnum::ru, LanguageEnum::vi,  LanguageEnum::th,
  };
  return languages;
}

// The names are literals, so the returned view never dangles. They are not translated, so players
// can find their own language whatever the current one is.
std::string_view LocalizationBoard::NativeName(LanguageEnum language) {
  switch (language) {
    case LanguageEnum::zh: return "简体中文";
    case LanguageEnum::zht: return "繁體中文";
    case LanguageEnum::en: return "English";
    case LanguageEnum::fr: return "Français";
    case LanguageEnum::vi: return "Tiếng Việt";
    case LanguageEnum::jp: return "日本語";
    case LanguageEnum::kr: return "한국어";
    case LanguageEnum::de: return "Deutsch";
    case LanguageEnum::ru: return "Русский";
    case LanguageEnum::pt: return "Português";
    case LanguageEnum::es: return "Español";
    case LanguageEnum::it: return "Italiano";
    case LanguageEnum::nl: return "Nederlands";
    case LanguageEnum::th: return "ไทย";
    case LanguageEnum::unkonwn: break;
  }
  return "unkonwn";
}

void LocalizationBoard::Show(engine::World& world) { ModMenu::Of(world).Cover({kPath}); }

void LocalizationBoard::Build(GameObject& root) {
  root.AddComponent<engine::RectTransform>().SetStretch();
  UIStyle::Backdrop(root, SettingsLook::kPageBackground);
  GameObject& panel = UIStyle::Panel(root, "Panel", {0, 20}, {980, 1240});
  panel.AddComponent<UITweener>(UITweener::Kind::Pop);
  SettingsLook::Ribbon(panel, "Title", "🌐", {0, 600}).SetFontSize(84);
  SettingsLook::CloseButton(panel).gameObject().AddComponent<MenuBackBtn>();  // destroys the board

  auto& board = root.AddComponent<LocalizationBoard>();
  const auto& languages = Languages();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const LanguageEnum language = languages[i];
    // Whole-number division gives two buttons the same row: index 5 (fr) lands at x 225, y 400 -
    // 148 x 2 = 104. The fourteenth sits at y -488, its lower edge 66 above the panel's bottom;
    // another row of 148 would not fit.
    const Vec2 at{i % 2 == 0 ? -kColumnX : kColumnX, kTopRowY - kRowStep * static_cast<float>(i / 2)};
    Button& button = UIStyle::Button(panel, "Language " + foundation::ToString(language), std::string(NativeName(language)),
                                     at, kButtonSize, UIStyle::kBlue);
    // The mark is a green face over the whole blue button. It is added after the caption and would
    // cover it if it were not moved to the front of the sibling order.
    GameObject& mark = UIStyle::Stretch(button.gameObject(), "Chosen").gameObject();
    UIStyle::Sliced(mark, "UI/Button", UIStyle::kGreen).SetRaycastTarget(false);
    mark.SetSiblingIndex(0);  // under the caption
    GameObject& check = UIStyle::Place(mark, "Check", {1, 0.5f}, {-48, 0}, {56, 56}).gameObject();
    check.AddComponent<engine::UIImage>("UI/Check").SetRaycastTarget(false);
    button.gameObject().AddComponent<AutoAudioBtn>();
    // The language is captured by value because the loop variable ends with each pass; the board
    // sits on the root above its buttons, so the reference serves as long as they do.
    button.OnClick().AddListener([&board, language] { board.Choose(language); });
    board._choices.push_back({language, &button, &mark});
  }
  // Needed here because Awake only subscribes; until the first switch nothing else would set the
  // marks.
  board.ShowCurrent();
}

void LocalizationBoard::Awake() {
  _switch = LanguageSwitch::OnTextsChanged().Subscribe([this] { ShowCurrent(); });
}

Button* LocalizationBoard::ButtonOf(LanguageEnum language) const {
  for (const Choice& c : _choices)
    if (c.language == language) return c.button.get();
  return nullptr;
}

// Choosing the current language again stops here, which spares reloading the tables and rewriting
// the file.
void LocalizationBoard::Choose(LanguageEnum language) {
  if (language == foundation::Localization::Language()) return;
  LanguageSwitch::Switch(language);
}

// Sets every mark, not just the new one, so the former choice is cleared in the same pass; a
// current language that is not offered leaves all of them hidden.
void LocalizationBoard::ShowCurrent() {
  const LanguageEnum current = foundation::Localization::Language();
  for (const Choice& c : _choices)
    if (GameObject* mark = c.mark.get()) mark->SetActive(c.language == current);
}

}  // namespace ui
