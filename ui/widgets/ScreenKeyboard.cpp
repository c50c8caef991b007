#include "ui/widgets/ScreenKeyboard.h"

#include <cctype>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "ui/ModMenu.h"
#include "ui/widgets/MenuBackBtn.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"

namespace ui {

using namespace engine;

namespace {

// Ten keys to a row, this far apart; the last row's keys span two or four columns.
constexpr float kPitchX = 100;
constexpr float kPitchY = 118;
constexpr Vec2 kKey{90, 104};
constexpr float kFirstRowY = 175;
constexpr Color kPlaceholder{0.55f, 0.5f, 0.45f, 1};

float ColumnX(float column) { return -4.5f * kPitchX + column * kPitchX; }

}  // namespace

class ScreenKeyboard::Builder {
 public:
  explicit Builder(ScreenKeyboard& keyboard) : _keyboard(keyboard) {}

  void Build(GameObject& root) {
    root.AddComponent<RectTransform>().SetStretch();
    UIStyle::Backdrop(root, {0, 0, 0, 0.35f});  // lighter: the form being filled shows through
    // Low on the screen, under the form's fields, and clear of a banner along the bottom.
    GameObject& panel = UIStyle::Panel(root, "Panel", {0, 0}, {1040, 800});
    panel.GetComponent<RectTransform>()->SetPlaced({0.5f, 0}, {0, 600}, {1040, 800});
    panel.AddComponent<UITweener>(UITweener::Kind::Pop);

    GameObject& box = UIStyle::Place(panel, "Preview", {0.5f, 0.5f}, {0, 310}, {960, 110}).gameObject();
    UIStyle::Sliced(box, "UI/Panel", Color::White(), 24).SetRaycastTarget(false);
    _keyboard._preview = &UIStyle::Label(box, "Text", "", 48, UIStyle::kInk, {0, 0}, {920, 100});
    _keyboard._preview->SetBestFit(28);

    for (std::size_t row = 0; row < std::size(kRows); ++row)
      for (std::size_t column = 0; column < kRows[row].size(); ++column) CharacterKey(panel, kRows[row][column], row, column);
    const float lastY = kFirstRowY - static_cast<float>(std::size(kRows)) * kPitchY;
    // Spans of 2, 3, 2 and 3 columns keep each key's neighbour along the row nearer than
    // the keys above it, so left and right walk the last row.
    Icon(Key(panel, "Shift", {ColumnX(0.5f), lastY}, 2, UIStyle::kOrange, &ScreenKeyboard::Shift), "UI/Arrow", 90);
    Key(panel, "Space", {ColumnX(3), lastY}, 3, UIStyle::kBlue, [](ScreenKeyboard& k) { k.Type(' '); });
    Icon(Key(panel, "Backspace", {ColumnX(5.5f), lastY}, 2, UIStyle::kOrange, &ScreenKeyboard::Backspace), "UI/Arrow", 180);
    // Done is the keyboard's back control: the Back key does the same.
    Button& done = Key(panel, "Done", {ColumnX(8), lastY}, 3, UIStyle::kGreen, nullptr);
    Icon(done, "UI/Check", 0);
    done.gameObject().AddComponent<MenuBackBtn>();
  }

 private:
  template <typename Action>
  Button& Key(GameObject& panel, const std::string& name, Vec2 at, int columns, Color tint, Action action) {
    const Vec2 size{kKey.x + kPitchX * static_cast<float>(columns - 1), kKey.y};
    Button& button = UIStyle::Button(panel, name, "", at, size, tint);
    if constexpr (!std::is_same_v<Action, std::nullptr_t>) {
      Ref<ScreenKeyboard> self(&_keyboard);
      _keyboard._clicks.push_back(button.OnClick().Subscribe([self, action] {
        if (ScreenKeyboard* keyboard = self.get()) std::invoke(action, *keyboard);
      }));
    }
    return button;
  }

  void CharacterKey(GameObject& panel, char c, std::size_t row, std::size_t column) {
    const Vec2 at{ColumnX(static_cast<float>(column)), kFirstRowY - static_cast<float>(row) * kPitchY};
    Button& key = Key(panel, std::string(1, c), at, 1, UIStyle::kBlue, [c](ScreenKeyboard& k) {
      k.Type(k.shifted() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
    });
    UIText* caption = key.gameObject().Find("Label")->GetComponent<UIText>();
    caption->SetText(std::string(1, c));
    if (std::isalpha(static_cast<unsigned char>(c))) _keyboard._letterCaptions.emplace_back(caption);
  }

  static void Icon(Button& key, const char* sprite, float degrees) {
    GameObject& icon = UIStyle::Place(key.gameObject(), "Icon", {0.5f, 0.5f}, {0, 4}, {64, 64}).gameObject();
    icon.AddComponent<UIImage>(sprite).SetRaycastTarget(false);
    icon.transform().SetLocalRotation(degrees);
  }

  ScreenKeyboard& _keyboard;
};

void ScreenKeyboard::Build(GameObject& root) {
  auto& keyboard = root.AddComponent<ScreenKeyboard>();
  Builder(keyboard).Build(root);
}

void ScreenKeyboard::Open(World& world, InputField& field) {
  if (!world.prefabs().Contains(kPath)) world.prefabs().Register(kPath, &ScreenKeyboard::Build);
  UIModule& menu = ModMenu::Of(world);
  if (ScreenKeyboard* open = Of(world)) {  // one at a time: the open one moves to this field
    open->OnShow(UIArgs(Ref<InputField>(&field)));
    return;
  }
  menu.Overlay({kPath}, UIArgs(Ref<InputField>(&field)));
}

ScreenKeyboard* ScreenKeyboard::Of(World& world) {
  UIModule& menu = ModMenu::Of(world);
  GameObject* open = menu.Find(kPath);
  return open && menu.IsShown(*open) ? open->GetComponent<ScreenKeyboard>() : nullptr;
}

void ScreenKeyboard::OnShow(const UIArgs& args) {
  const auto* field = std::any_cast<Ref<InputField>>(&args);
  _field = field ? *field : Ref<InputField>();
  if (!_field) Log::Warning("the on-screen keyboard was opened with no text field; its keys do nothing");
  _shifted = false;
  Refresh();
}

void ScreenKeyboard::Type(char c) {
  InputField* field = _field.get();
  if (!field) return;
  // SetText checks the whole text as the field would check it typed, and logs a refusal.
  if (field->SetText(field->text() + c)) Refresh();
}

void ScreenKeyboard::Backspace() {
  InputField* field = _field.get();
  if (!field || field->text().empty()) return;
  std::vector<char32_t> chars = Utf8::Decode(field->text());
  chars.pop_back();
  field->SetText(Utf8::Encode(std::u32string_view(chars.data(), chars.size())));
  Refresh();
}

void ScreenKeyboard::Shift() {
  _shifted = !_shifted;
  Refresh();
}

void ScreenKeyboard::Done() { ModMenu::Of(world()).Back(true); }

void ScreenKeyboard::Refresh() {
  for (const Ref<UIText>& caption : _letterCaptions)
    if (UIText* text = caption.get()) {
      const char c = text->content().empty() ? ' ' : text->content()[0];
      text->SetText(std::string(1, static_cast<char>(_shifted ? std::toupper(c) : std::tolower(c))));
    }
  UIText* preview = _preview.get();
  if (!preview) return;
  const InputField* field = _field.get();
  const bool empty = !field || field->text().empty();
  // What the field shows (a password as dots), else its placeholder as the hint.
  const UIText* placeholder = field ? field->placeholder() : nullptr;
  preview->SetText(empty ? (placeholder ? placeholder->content() : std::string()) : field->ShownText() + "|");
  preview->SetColor(empty ? kPlaceholder : UIStyle::kInk);
}

}  // namespace ui
